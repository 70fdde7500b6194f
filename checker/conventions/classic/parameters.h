// The checker's parameters: a parameter is a maximal run of bytes above 32 in the command text; no
// quoting, no escapes, so empty arguments vanish and an argument holding a blank or a control byte
// becomes several parameters. Parameter 0 is the program's path.
#pragma once

#include <string_view>

#include "platform/command_line.h"

void SetCommandLine(CommandLine commandLine);

int ParamCount();

// Parameter n, or the empty string beyond the last one.
std::string_view ParamStr(int n);

// An argument, as the system split the command line, that is not exactly one parameter: empty,
// only separators, or several parameters. Where the system hands over two or more arguments, each
// must be one parameter, or the parameters would shift unseen; a single argument is the whole
// command text.
struct MisfitArgument {
  int number;             // from 1; 0 when every argument is one parameter
  std::string_view word;  // as the system handed it over
};
MisfitArgument FirstMisfitArgument();
