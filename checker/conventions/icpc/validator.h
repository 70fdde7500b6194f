// The output-validator convention of the problem package format. The judge passes the test's
// input and the judge's answer by name, a feedback directory, and the contestant's output on
// standard input; the jury's files may be read-only, so nothing is probed for writing. The
// verdict is the exit code: 42 accepted, 43 a wrong answer or a presentation error, and 1, which
// these judges report as a judge error, for a failure of the check. Its reasons go into the
// feedback directory: judgemessage.txt, or judgeerror.txt after a failure, UTF-8 with line feeds.
#pragma once

#include <string>
#include <vector>

#include "conventions/given_names.h"

extern const ProgramInformation kValidatorInformation;

// arguments: the program's path, then the parameters. Names the jury files, checks the parameters
// (a refusal writes nothing), takes the feedback directory and opens the three streams. A closed
// standard input is a failure; no flag is defined, and any is a failure too.
void StartValidator(const std::vector<std::string>& arguments);
