/*
 * Starts the checker, or another build of it, in a child process whose surroundings the tests
 * choose: directory, arguments, environment, standard input, user or terminal. The runners hand a
 * set-up body to a forked child; the body prepares the process and ends in an exec. A step that
 * fails there leaves through _exit with a code of its own, and the parent gets that code in the
 * ProcessRun, where a test can tell it from a verdict. The rest decides whether a test row can run
 * on this system and makes the directory a run works in.
 */
#include "child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "posix/process.h"

ProcessRun RunDetached(const std::function<void()>& body) {
  return RunInChild(body);
}

ProcessRun RunOnTerminal(const std::function<void()>& body) {
  FlushBeforeFork();
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child < 0) throw std::runtime_error("forkpty");
  if (child == 0) {
    // Raw mode turns output processing off; otherwise the terminal would turn each "\n" into
    // "\r\n" and the text read from the master would differ from the bytes written.
    termios raw{};
    tcgetattr(STDIN_FILENO, &raw);
    cfmakeraw(&raw);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    // Standard error is the console; standard output goes elsewhere, to show that it is not used.
    const int nothing = open("/dev/null", O_WRONLY);
    dup2(nothing, STDOUT_FILENO);
    // The colours must not depend on the environment the tests were started in.
    clearenv();
    // An ignored signal stays ignored across an exec, so a test run started with SIGINT ignored
    // would pass that on to the program.
    signal(SIGINT, SIG_DFL);
    body();
    _exit(kBodyReturned);
  }
  ProcessRun result;
  // Reading comes before waiting: a child that writes more than the terminal buffers blocks until
  // someone reads, and a parent already waiting for its exit would never do so.
  result.standard_error = ReadUntilEnd(master);
  close(master);
  result.exit_code = WaitForExitCode(child);
  return result;
}

ProcessRun RunChecker(const std::string& directory, const std::string& argv0,
                       const std::vector<std::string>& arguments) {
  return RunDetached([&] { ExecChecker(directory, argv0, arguments); });
}

ProcessRun RunProgram(const std::string& program, const std::string& directory,
                       const std::vector<std::string>& arguments, const std::string& input_file,
                       const std::vector<std::string>& environment) {
  return RunDetached([&] {
    // The directory is entered first, so a relative input_file is looked up there and not where
    // the tests were started.
    if (chdir(directory.c_str()) != 0) _exit(kCannotEnterTheDirectory);
    if (!input_file.empty()) {
      const int opened = open(input_file.c_str(), O_RDONLY);
      if (opened < 0 || dup2(opened, STDIN_FILENO) < 0) _exit(115);
    }
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ExecProgram(program, argv, {}, environment);
  });
}

namespace {

bool BecomeNobody() {
  constexpr uid_t kNobody = 65534;
  // The order matters: once setuid has given up root, the process may no longer change its groups.
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace

ProcessRun RunCheckerAsNobody(const std::string& directory,
                               const std::vector<std::string>& arguments, bool drop_privileges,
                               const std::string& program_path, const std::string& input_file) {
  return RunDetached([&] {
    // Both are opened before the privileges go, since nobody may be unable to search the
    // directories above them. The permissions of the program and of the directory themselves are
    // still checked for nobody.
    const int program = open(program_path.c_str(), O_RDONLY | O_CLOEXEC);
    const int place = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (program < 0 || place < 0) _exit(kCannotOpenTheChecker);
    if (drop_privileges && !BecomeNobody()) _exit(kCannotBecomeNobody);
    if (fchdir(place) != 0) _exit(kCannotStartTheChecker);
    if (!input_file.empty()) {
      // Opened as the user the checker runs as, so that user must be able to read the file.
      const int input = open(input_file.c_str(), O_RDONLY);
      if (input < 0 || dup2(input, STDIN_FILENO) < 0) _exit(kCannotStartTheChecker);
    }
    std::vector<char*> argv = {const_cast<char*>("checker")};
    for (const std::string& name : arguments) argv.push_back(const_cast<char*>(name.c_str()));
    argv.push_back(nullptr);
    char* no_environment[] = {nullptr};
    fexecve(program, argv.data(), no_environment);
    _exit(kCannotStartTheChecker);
  });
}

namespace {

// Some rows name system files for what no ordinary file does. Each of them, with what it must do
// here for its rows to mean anything; a system without /proc or /sys, or with other rules for
// them, skips those rows.
struct SystemFile {
  std::string path;
  std::string needs;
  bool (*behaves)(const char* path);
};

bool OpensForReadingOnly(const char* path) {
  const int reading = open(path, O_RDONLY | O_CLOEXEC);
  if (reading < 0) return false;
  close(reading);
  const int writing = open(path, O_RDWR | O_CLOEXEC);
  if (writing >= 0) close(writing);
  return writing < 0;
}

// Only an error counts: at the end of an empty file read returns 0, and the answer is false.
bool OpensButFailsToRead(const char* path) {
  const int file = open(path, O_RDWR | O_CLOEXEC);
  if (file < 0) return false;
  char byte;
  const bool failed = read(file, &byte, 1) < 0;
  close(file);
  return failed;
}

bool OpensButFailsToWrite(const char* path) {
  const int file = open(path, O_WRONLY | O_CLOEXEC);
  if (file < 0) return false;
  const bool failed = write(file, "x", 1) < 0;
  close(file);
  return failed;
}

const std::vector<SystemFile> kSystemFiles = {
    {"/sys/kernel/uevent_seqnum", "to open for reading but not for writing", OpensForReadingOnly},
    {"/proc/self/mem", "to open for reading and writing and to fail a read at its start",
     OpensButFailsToRead},
    {"/dev/full", "to open for writing and to fail every write", OpensButFailsToWrite},
};

}  // namespace

// Gives the reason for the first system file that is named and misbehaves, or an empty string when
// the row can run. A path counts only when it is a whole argument.
std::string WhyNotRunnableHere(const std::vector<std::string>& arguments,
                               const std::vector<std::string>&) {
  for (const SystemFile& file : kSystemFiles) {
    const bool named = std::find(arguments.begin(), arguments.end(), file.path) != arguments.end();
    if (named && !file.behaves(file.path.c_str())) {
      return "the row needs " + file.path + " " + file.needs + ", which it does not here";
    }
  }
  return {};
}

std::string NullDevice() {
  return "/dev/null";
}

// argv0 is only the name the program sees for itself; the file executed is CheckerPath() whatever
// it says.
void ExecChecker(const std::string& directory, const std::string& argv0,
                 const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment) {
  std::vector<std::string> argv = {argv0};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  ExecProgram(CheckerPath(), argv, directory, environment);
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "checker-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so pattern then holds the real path. The
  // directory has mode 0700: a test that runs the checker as another user must widen it first.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}
