// The convention of testlib-style judges. The three files come by name and may be read-only, so
// nothing is probed for writing. The verdict is the exit code, 0 accepted, 1 wrong answer, 2
// presentation error, 3 failure of the check, and one line on standard error ("ok ...", "wrong
// answer ...", "wrong output format ...", "FAIL ..."). A result file, when named, gets the
// message, or with -appes the verdict as XML; it is written after a failure too, except when it
// is one of the checked files, has more than one name or holds other data than a result of this
// program (testlib_result.h), which then stays untouched.
#pragma once

#include "conventions/run.h"

extern const Convention kTestlibConvention;
