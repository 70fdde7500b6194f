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
