// The run that every checker program makes, whatever its judge convention: the signals set up
// first, a request for the usage or the version answered, then the checked files named, an
// earlier result emptied and the files opened, the comparison, and the verdict reported. Each
// program's main hands its convention to it.
#pragma once

#include <string_view>

#include "long_string.h"
#include "result_file.h"
#include "verdict.h"

// The files a run checks, as the convention's start-up names them from its arguments.
struct CheckedFiles {
  std::string_view input;
  std::string_view output;  // by name, unless it comes on standard input
  std::string_view answer;
  bool probe;  // each file must open for reading and writing too (the checker's own convention)
  // The result file, emptied of an earlier result before any checked file is opened; none when
  // empty. isOwnResult tells an earlier result of the program's own from other data.
  std::string_view resultFile = {};
  IsOwnResult isOwnResult = nullptr;
  bool outputOnStandardInput = false;
};

struct Convention {
  std::string_view name;     // the program's, as its messages give it
  std::string_view help;     // the text of --help
  std::string_view version;  // the text of --version
  // What standard error says when standard output refuses either, and the exit code then.
  std::string_view writeFailure;
  int failureExitCode;
  // Takes the program's arguments; the only one where there is exactly one, else empty.
  std::string_view (*takeArguments)(int argc, char** argv);
  // The files to check, from the arguments taken; or ends the run with the usage failure.
  CheckedFiles (*nameFiles)();
  // What is checked once the files are named and before any is opened, where a failure may be
  // reported into a file (none: nothing); it may end the run.
  void (*checkNamedFiles)();
  ReportVerdict report;
};

// Whether a parameter that leads a command line is a mistyped option rather than a file name: it
// begins with "-" and names no file.
bool IsMistypedOption(std::string_view parameter);

// The whole run: "--help" or "--version" alone (which judges never pass, people do) prints the
// text and ends with 0, or with the convention's failure code when standard output refuses it;
// anything else is checked, and ends in Finish.
int RunChecker(const Convention& convention, int argc, char** argv);
