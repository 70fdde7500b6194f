// What quadrect prints instead of its search when its only argument is exactly "--help" or
// "--version".
#pragma once

#include <string_view>

// The usage text for "--help", the name and version line for "--version", and the empty string
// for every other argument list, which the program ignores.
std::string_view requested_information(int argc, const char* const* argv);
