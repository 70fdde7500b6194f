#include "child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

std::string ReadAll(int descriptor) {
  std::string bytes;
  char chunk[4096];
  for (;;) {
    const ssize_t count = read(descriptor, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return bytes;  // a pseudo-terminal master reports EIO once the child is gone
    bytes.append(chunk, static_cast<std::size_t>(count));
  }
}

int WaitForExit(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The child never returns into the test framework: if body does, that is an error of its own.
[[noreturn]] void RunChildBody(const std::function<void()>& body) {
  signal(SIGINT, SIG_DFL);
  body();
  _exit(111);
}

void FlushBeforeFork() {
  std::fflush(stdout);
  std::fflush(stderr);
}

}  // namespace

ChildResult RunDetached(const std::function<void()>& body) {
  int error_pipe[2];
  int output_pipe[2];
  if (pipe(error_pipe) != 0 || pipe(output_pipe) != 0) throw std::runtime_error("pipe");
  FlushBeforeFork();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    setsid();
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    dup2(output_pipe[1], STDOUT_FILENO);
    dup2(error_pipe[1], STDERR_FILENO);
    close(error_pipe[0]);
    close(output_pipe[0]);
    RunChildBody(body);
  }
  close(error_pipe[1]);
  close(output_pipe[1]);
  ChildResult result;
  // The checker writes a few hundred bytes at most, far below a pipe's capacity, so reading one
  // pipe after the other cannot stall the child.
  result.console = ReadAll(error_pipe[0]);
  result.standard_output = ReadAll(output_pipe[0]);
  close(error_pipe[0]);
  close(output_pipe[0]);
  result.exit_code = WaitForExit(child);
  return result;
}

ChildResult RunOnTerminal(const std::function<void()>& body) {
  FlushBeforeFork();
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child < 0) throw std::runtime_error("forkpty");
  if (child == 0) {
    termios raw{};
    tcgetattr(STDIN_FILENO, &raw);
    cfmakeraw(&raw);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    // Standard error is the console; standard output goes elsewhere, to show that it is not used.
    const int nothing = open("/dev/null", O_WRONLY);
    dup2(nothing, STDOUT_FILENO);
    // The colours must not depend on the environment the tests were started in.
    clearenv();
    RunChildBody(body);
  }
  ChildResult result;
  result.console = ReadAll(master);
  close(master);
  result.exit_code = WaitForExit(child);
  return result;
}

ChildResult RunChecker(const std::string& directory, const std::string& argv0,
                       const std::vector<std::string>& arguments) {
  return RunDetached([&] { ExecChecker(directory, argv0, arguments); });
}

namespace {

bool BecomeNobody() {
  constexpr uid_t kNobody = 65534;
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace

ChildResult RunCheckerAsNobody(const std::string& directory,
                               const std::vector<std::string>& arguments, bool drop_privileges) {
  return RunDetached([&] {
    const int program = open(CHECKER_PATH, O_RDONLY | O_CLOEXEC);
    const int place = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (program < 0 || place < 0) _exit(kCannotOpenTheChecker);
    if (drop_privileges && !BecomeNobody()) _exit(kCannotBecomeNobody);
    if (fchdir(place) != 0) _exit(kCannotStartTheChecker);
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

void ExecChecker(const std::string& directory, const std::string& argv0,
                 const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment) {
  if (chdir(directory.c_str()) != 0) _exit(112);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(argv0.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  execve(CHECKER_PATH, argv.data(), envp.data());
  _exit(113);
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "checker-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}
