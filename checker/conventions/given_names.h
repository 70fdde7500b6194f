// The conventions that take the files' names as given, blanks and all (checker-icpc,
// checker-testlib, checker-cms): their arguments as the C runtime splits them, and the checks that
// every such convention makes at start-up, before it opens or writes any file.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "long_string.h"
#include "platform/files.h"

// Takes the arguments (Convention::takeArguments); the only one where there is exactly one.
std::string_view TakeGivenArguments(int argc, char** argv);

// A first "--" ends the options, as it conventionally does, and is dropped; any other first
// parameter that begins with "-" and names no existing file is a mistyped option, not a file
// name, and the run must end with the usage failure. No convention looks past the first
// kMostNames parameters, only at their count.
struct GivenParameters {
  static constexpr std::size_t kMostNames = 6;
  std::array<LongString, kMostNames> names;  // the first ones; empty beyond count
  std::size_t count = 0;
  bool startsWithOption = false;
};
GivenParameters ParametersAfterProgramPath();

// Three names, and the files they lead to, each looked at once: nullopt where a name leads to none.
using ThreeNames = std::array<LongString, 3>;
using ThreeFiles = std::array<std::optional<FileStatus>, 3>;
ThreeFiles LookAtThreeFiles(const ThreeNames& names);

// Whether two of the names lead to the same file (files: what they lead to, from
// LookAtThreeFiles), or are the same name (for a file that does not exist yet).
bool NameTheSameFile(const ThreeNames& names, const ThreeFiles& files);
