// What the checker prints instead of a check when its only parameter is exactly "--help" or
// "--version".
#pragma once

#include <string_view>

// The usage text for "--help", the name and version line for "--version", and the empty string
// for every other parameter list, which is checked as usual (three or four file names, or the
// usage failure).
std::string_view RequestedInformation();

// Writes the requested text to standard output; the exit code: 0, or 5 with a message on the
// console when standard output cannot take it.
int AnswerRequest(std::string_view information);
