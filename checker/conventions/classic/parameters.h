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
