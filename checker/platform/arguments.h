// The arguments as the C runtime splits them, for the conventions that take names as given,
// blanks and all (the checker's own convention splits the command text itself: command_line.h).
#pragma once

#include <string>
#include <vector>

// The program's path first. Names are UTF-8.
std::vector<std::string> ReadArguments(int argc, const char* const* argv);
