// What quadrect prints instead of its search when its only argument is exactly "--help" or
// "--version".
#pragma once

#include <string_view>

#include "search.h"

// The usage text for "--help", the name and version line for "--version", and the empty string
// for every other argument list, which the program ignores.
std::string_view requested_information(int argc, const char* const* argv);

// Writes the requested text to standard output; the exit status: 0, or 1 with a message on
// standard error when standard output cannot take it.
int answer_request(std::string_view information);

// The picture forms when the only argument is exactly "--svg" or "--svg=patterns", else the text.
answer_form requested_form(int argc, const char* const* argv);
