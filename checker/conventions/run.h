// The run that every checker program makes, whatever its judge convention: the signals set up
// first, a request for the usage or the version answered, then the checked files named, an
// earlier result emptied and the files opened, the comparison, and the verdict reported. Each
// program's main hands its convention to it.
#pragma once

#include <string_view>

#include "long_string.h"
#include "result_file.h"
#include "verdict.h"

// Whether the checked files must open for writing too (the checker's own convention), or only
// for reading, as judges that hand a checker read-only files need.
enum class Probe : bool { kNone, kForWriting };

// Where the contestant's output is read from.
enum class OutputSource : bool { kNamedFile, kStandardInput };

// The files a run checks, as the convention's start-up names them from its arguments; the names
// are its own, whole, for the whole run.
struct CheckedFiles {
  LongString input;
  LongString output;  // empty when the output comes on standard input
  LongString answer;
  Probe probe = Probe::kNone;
  OutputSource outputSource = OutputSource::kNamedFile;
  // The result file, emptied of an earlier result before any checked file is opened; none when
  // empty. isOwnResult tells an earlier result of the program's own from other data.
  LongString resultFile;
  OwnResultRecogniser isOwnResult = nullptr;
};

// How the convention reports a verdict: it hands the result file that start-up found (none
// named where there is no result file) back to WriteResultFile or DiscardResultFile, and ends the
// process, with EndProcess.
using ReportToConvention = void (*)(const Verdict& verdict, ResultFile&& resultFile);

// A program's convention. Each is made field by field in a constexpr function of its own, so
// that every field is named where it is set.
struct Convention {
  std::string_view help;     // the text of --help
  std::string_view version;  // the text of --version
  // What standard error says when standard output refuses either, and the exit code then.
  std::string_view writeFailure;
  int failureExitCode = 0;
  // Takes the program's arguments; the only one where there is exactly one, else empty.
  std::string_view (*takeArguments)(int argc, char** argv) = nullptr;
  // The files to check, from the arguments taken; or ends the run with the usage failure.
  CheckedFiles (*nameFiles)() = nullptr;
  // What is checked once the files are named and before any is opened, where a failure may be
  // reported into a file (none: nothing); it may end the run.
  void (*checkNamedFiles)() = nullptr;
  ReportToConvention report = nullptr;
};

// Whether a parameter that leads a command line is a mistyped option rather than a file name: it
// begins with "-" and names no file.
bool IsMistypedOption(std::string_view parameter);

// The whole run: "--help" or "--version" alone (which judges never pass, people do) prints the
// text and ends with 0, or with the convention's failure code when standard output refuses it;
// anything else is checked, and ends in Finish.
int RunChecker(const Convention& convention, int argc, char** argv);
