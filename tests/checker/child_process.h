// Running the checker, or a piece of it, in a child process and collecting what it showed.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "process_run.h"


// The checker that the runs start: CHECKER_PATH from the environment when it is set and not empty
// (a build from the judge source, say), else the one this build made.
const char* CheckerPath();

// Runs body in a child process whose console is standard error, which is no terminal there;
// body must end the process. Standard output is collected too. On POSIX the child is forked, in a
// session of its own; on Windows it is this test program started again to run only the current
// test, up to this call.
ProcessRun RunDetached(const std::function<void()>& body);

// Runs the built checker in directory with the given argv[0] and arguments, its console being
// standard error, with an empty environment.
ProcessRun RunChecker(const std::string& directory, const std::string& argv0,
                       const std::vector<std::string>& arguments);

// The path of a built program: the environment variable's value where it is set (a copy built from
// the judge-ready sources, say), else the path the build gave.
std::string ProgramPath(const char* variable, const char* built);

// Runs a built program in directory with the arguments, taken as given, and an environment that
// holds the given "NAME=value" entries and nothing else; its standard input is the file input_file
// of the directory, or nothing when that is empty.
ProcessRun RunProgram(const std::string& program, const std::string& directory,
                       const std::vector<std::string>& arguments, const std::string& input_file,
                       const std::vector<std::string>& environment = {});

// Why a checker run with these arguments and files cannot be made on this platform, or empty: an
// argument names a file that only Linux has, or a file's name is one that the platform forbids.
std::string WhyNotRunnableHere(const std::vector<std::string>& arguments,
                               const std::vector<std::string>& file_names);

// The platform's null device: "/dev/null" or "NUL".
std::string NullDevice();

// Where CHECKER_RUN_TRANSCRIPT names a file, appends to it the row's name, exit code, result file
// (nullptr: none) and console, the bytes in hexadecimal, so that runs on different platforms can
// be compared bit for bit.
void RecordInTranscript(const std::string& row, const ProcessRun& run,
                        const std::string* result_file);

// POSIX only: pseudo-terminals and exec.

// Runs body in a forked child whose controlling terminal and standard error are a new
// pseudo-terminal in raw mode (standard output goes nowhere), with an empty environment, and
// collects every byte the terminal received.
ProcessRun RunOnTerminal(const std::function<void()>& body);

// Replaces the process image with the built checker, started with the given argv[0] and
// arguments, after changing to directory. Its environment holds the given "NAME=value" entries
// and nothing else.
[[noreturn]] void ExecChecker(const std::string& directory, const std::string& argv0,
                              const std::vector<std::string>& arguments,
                              const std::vector<std::string>& environment = {});

// How a run as user nobody (RunCheckerAsNobody) can end before the checker starts.
inline constexpr int kCannotOpenTheChecker = 120;
inline constexpr int kCannotBecomeNobody = 121;
inline constexpr int kCannotStartTheChecker = 122;

// Runs the built program (the checker unless another is named) in directory with the arguments
// and an empty environment, as user nobody when drop_privileges is set. The build tree and the
// directory may lie where nobody cannot go (under /root, mode 700), so both are opened first and
// reached through their descriptors. Standard input is the directory's file input_file, if named.
ProcessRun RunCheckerAsNobody(const std::string& directory,
                               const std::vector<std::string>& arguments, bool drop_privileges,
                               const std::string& program = CheckerPath(),
                               const std::string& input_file = "");

// The text of a code page 866 byte string in UTF-8: letters and signs above 127 become their
// Unicode characters, ASCII stays as it is.
std::string Cp866ToUtf8(const std::string& bytes);

// Files by name, relative to a directory, with their contents.
using Files = std::vector<std::pair<std::string, std::string>>;

// A fresh directory for one test's files, removed with everything in it at destruction.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::string& path() const { return path_; }
  // Writes a file under the directory, making the directories in its relative name. Names are
  // UTF-8.
  void Write(const std::string& name, const std::string& contents) const;
  void Write(const Files& files) const;
  // The file's bytes, or false when there is no such file.
  bool Read(const std::string& name, std::string& contents) const;

 private:
  std::string path_;
};
