// The checker's command line. The argument vector is joined with single blanks into one command
// text, and a parameter is a maximal run of bytes above 32 in it: no quoting, no escapes, empty
// arguments vanish and an argument holding a blank or a control byte becomes several parameters.
// Parameter 0 is the program's invocation path as the argument vector gives it.
#pragma once

#include <string_view>

void SetCommandLine(int argc, const char* const* argv);

int ParamCount();

// Parameter n, or the empty string beyond the last one.
std::string_view ParamStr(int n);
