// The output-validator convention of the problem package format. The judge passes the test's
// input and the judge's answer by name, a feedback directory, and the contestant's output on
// standard input; the jury's files may be read-only, so nothing is probed for writing. The
// verdict is the exit code: 42 accepted, 43 a wrong answer or a presentation error, and 1, which
// these judges report as a judge error, for a failure of the check. Its reasons go into the
// feedback directory: judgemessage.txt, or judgeerror.txt after a failure, UTF-8 with line feeds.
#pragma once

#include "conventions/run.h"

extern const Convention kIcpcConvention;
