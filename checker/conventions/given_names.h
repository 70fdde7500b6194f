// The programs of the conventions that take the files' names as given, blanks and all
// (checker-icpc, checker-testlib): one main for both, over the convention's start-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ProgramInformation {
  std::string_view name;  // the program's name, as its messages give it
  std::string_view help;
  std::string_view version;
  int failureExitCode;  // when standard output refuses the text
};

// arguments: the program's path, then the parameters, as the C runtime splits them.
using StartUpWithNames = void (*)(const std::vector<std::string>& arguments);

// The whole run: "--help" or "--version" alone (which judges never pass, people do) prints the
// text and ends with 0, or with the program's failure code when standard output refuses it;
// anything else is the convention's start-up, then the comparison, which ends in Finish.
int RunWithGivenNames(int argc, char** argv, const ProgramInformation& program,
                      StartUpWithNames startUp);

// The checks that every such convention makes at start-up, before it opens or writes any file.

// The parameters after the program's path. A first "--" ends the options, as it conventionally
// does, and is dropped; any other first parameter that begins with "-" and names no existing file
// is a mistyped option, not a file name, and the run must end with the usage failure.
struct GivenParameters {
  std::vector<std::string> names;
  bool startsWithOption = false;
};
GivenParameters ParametersOf(const std::vector<std::string>& arguments);

// Whether two of the names lead to the same file, or are the same name (for a file that does not
// exist yet).
bool NameTheSameFile(const std::vector<std::string>& names);

// Whether the name leads to an existing regular file, as a jury file does and a folder never.
bool NamesRegularFile(const std::string& name);
