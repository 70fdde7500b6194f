// The conventions that take the files' names as given, blanks and all (checker-icpc,
// checker-testlib): their arguments as the C runtime splits them, and the checks that every such
// convention makes at start-up, before it opens or writes any file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

// Takes the arguments (Convention::takeArguments); the only one where there is exactly one.
std::string_view TakeGivenArguments(int argc, char** argv);

// A first "--" ends the options, as it conventionally does, and is dropped; any other first
// parameter that begins with "-" and names no existing file is a mistyped option, not a file
// name, and the run must end with the usage failure.
struct GivenParameters {
  std::vector<std::string> names;
  bool startsWithOption = false;
};
GivenParameters ParametersAfterProgramPath();

// The files that the names lead to, each looked at once: nullopt where a name leads to none.
using NamedFiles = std::vector<std::optional<FileFacts>>;
NamedFiles LookAtNamedFiles(const std::vector<std::string>& names);

// Whether two of the names lead to the same file (files: what they lead to, from
// LookAtNamedFiles), or are the same name (for a file that does not exist yet).
bool NameTheSameFile(const std::vector<std::string>& names, const NamedFiles& files);
