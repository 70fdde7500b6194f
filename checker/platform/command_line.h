// The command line as the platform hands it to the checker: the program's path, which is
// parameter 0, the command text that follows the program's name, split into parameters by the
// checker itself, and the arguments as the system split them before.
#pragma once

#include "long_string.h"

struct CommandLine {
  LongString programPath;
  LongString text;
  LongString words;  // the arguments after the program's, each followed by a zero byte
};

// argc and argv as main receives them, on platforms that pass the arguments as a vector: the
// arguments are joined with single blanks into the command text.
CommandLine ReadCommandLine(int argc, const char* const* argv);
