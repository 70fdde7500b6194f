// The convention of testlib-style judges. The three files come by name and may be read-only, so
// nothing is probed for writing. The verdict is the exit code, 0 accepted, 1 wrong answer, 2
// presentation error, 3 failure of the check, and one line on standard error ("ok ...", "wrong
// answer ...", "wrong output format ...", "FAIL ..."). A result file, when named, gets the
// message, or with -appes the verdict as XML; it is written after a failure too, except when it
// is one of the checked files, has more than one name or holds other data than a result of this
// program (testlib_result.h), which then stays untouched.
#pragma once

#include <string>
#include <vector>

#include "conventions/given_names.h"

extern const ProgramInformation kTestlibCheckerInformation;

// arguments: the program's path, then the parameters. Takes the result file and opens the three
// streams, or ends the run with the usage failure (a mistyped option first among them), or with
// the failure to create the result file where it holds other data than a result of its own.
void StartTestlibChecker(const std::vector<std::string>& arguments);
