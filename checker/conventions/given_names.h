// The conventions that take the files' names as given, blanks and all (checker-icpc,
// checker-testlib): their arguments as the C runtime splits them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Takes the arguments (Convention::takeArguments); the only one where there is exactly one.
std::string_view TakeGivenArguments(int argc, char** argv);

// The program's path, then the parameters, as taken.
const std::vector<std::string>& GivenArguments();
