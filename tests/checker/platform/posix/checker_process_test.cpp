// The checker as a POSIX process: the probe as an unprivileged user, and the keyboard interrupt.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "child_process.h"

namespace {

const std::vector<std::string> kThreeFiles = {"in", "out", "ans"};

void WriteOutputAndAnswer(const TemporaryDirectory& directory) {
  directory.Write("in", "anything");
  directory.Write("out", "3 4");
  directory.Write("ans", "3 4");
}

// How a run as another user can end before the checker starts.
constexpr int kCannotOpenTheChecker = 120;
constexpr int kCannotBecomeNobody = 121;
constexpr int kCannotStartTheChecker = 122;

bool BecomeNobody() {
  constexpr uid_t kNobody = 65534;
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// Runs the checker on the three files of directory, as user nobody when this user may write to
// read-only files (root). The build tree and the temporary directory may lie where nobody cannot
// go (under /root, mode 700), so the checker and the directory are opened first and reached
// through their descriptors.
ChildResult RunAsAnUnprivilegedUser(const TemporaryDirectory& directory, bool drop_privileges) {
  return RunDetached([&] {
    const int program = open(CheckerPath(), O_RDONLY | O_CLOEXEC);
    const int place = open(directory.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (program < 0 || place < 0) _exit(kCannotOpenTheChecker);
    if (drop_privileges && !BecomeNobody()) _exit(kCannotBecomeNobody);
    if (fchdir(place) != 0) _exit(kCannotStartTheChecker);
    std::vector<char*> argv = {const_cast<char*>("checker")};
    for (const std::string& name : kThreeFiles) argv.push_back(const_cast<char*>(name.c_str()));
    argv.push_back(nullptr);
    char* no_environment[] = {nullptr};
    fexecve(program, argv.data(), no_environment);
    _exit(kCannotStartTheChecker);
  });
}

TEST(CheckerRun, ProbeFailsOnAReadOnlyFileForAnUnprivilegedUser) {
  TemporaryDirectory directory;
  WriteOutputAndAnswer(directory);
  const std::string input = directory.path() + "/in";
  ASSERT_EQ(chmod(directory.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(input.c_str(), 0444), 0);
  ASSERT_EQ(chmod((directory.path() + "/out").c_str(), 0644), 0);
  ASSERT_EQ(chmod((directory.path() + "/ans").c_str(), 0644), 0);
  // Root, or a user allowed to override file modes, may write to a mode 0444 file; nobody may not.
  const int writable = open(input.c_str(), O_RDWR | O_CLOEXEC);
  if (writable >= 0) close(writable);

  const ChildResult run = RunAsAnUnprivilegedUser(directory, writable >= 0);

  if (run.exit_code == kCannotBecomeNobody) {
    GTEST_SKIP() << "this user may write to read-only files and cannot become user nobody";
  }
  ASSERT_NE(run.exit_code, kCannotOpenTheChecker) << "cannot open " << CheckerPath();
  ASSERT_NE(run.exit_code, kCannotStartTheChecker) << "cannot start " << CheckerPath();
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.console, "ОШИБКА Ошибка открытия файла in \r\n");
}

// Whether the checker is blocked in the open of its FIFO input, which no one writes to. The kernel
// names that wait in /proc/PID/wchan, also when the checker runs under an emulator such as
// qemu-user (whose /proc/PID/exe is the emulator and /proc/PID/syscall the host's numbers). A
// kernel without symbol names shows 0 there; a checker that runs natively is then seen in openat.
bool CheckerBlockedInOpen(pid_t process) {
  const std::string proc = "/proc/" + std::to_string(process);
  std::string wait_channel;
  std::ifstream(proc + "/wchan") >> wait_channel;
  if (wait_channel == "wait_for_partner") return true;
  std::error_code error;
  if (std::filesystem::read_symlink(proc + "/exe", error) !=
      std::filesystem::canonical(CheckerPath())) {
    return false;
  }
  std::ifstream syscall_file(proc + "/syscall");
  long number = -1;
  syscall_file >> number;
  return number == SYS_openat;
}

// The checker started on a FIFO as its input file, blocked in opening it, interrupted from the
// keyboard. The interrupt's disposition at start is the one given.
struct InterruptedRun {
  int status = 0;
  std::string console;
};

InterruptedRun InterruptWhileOpeningAFifo(void (*disposition)(int)) {
  TemporaryDirectory directory;
  directory.Write("out", "3 4");
  directory.Write("ans", "3 4");
  const std::string fifo = directory.path() + "/in";
  EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int error_pipe[2];
  EXPECT_EQ(pipe(error_pipe), 0);
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    signal(SIGINT, disposition);
    dup2(error_pipe[1], STDERR_FILENO);
    close(error_pipe[0]);
    ExecChecker(directory.path(), "checker", kThreeFiles);
  }
  close(error_pipe[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!CheckerBlockedInOpen(child) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(CheckerBlockedInOpen(child)) << "not seen waiting in the open of its FIFO";
  kill(child, SIGINT);
  // Should the interrupt not end it, a writer that comes and goes lets the checker run on to a
  // verdict, so that the test fails instead of waiting forever.
  const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) close(writer);
  InterruptedRun run;
  EXPECT_EQ(waitpid(child, &run.status, 0), child);
  char chunk[256];
  for (ssize_t count; (count = read(error_pipe[0], chunk, sizeof chunk)) > 0;) {
    run.console.append(chunk, static_cast<std::size_t>(count));
  }
  close(error_pipe[0]);
  return run;
}

// Whatever the disposition it inherits, even ignored as in a background job, the keyboard
// interrupt ends the run at once.
TEST(CheckerRun, KeyboardInterruptEndsTheRunWith255AndNoVerdict) {
  for (void (*disposition)(int) : {SIG_DFL, SIG_IGN}) {
    const InterruptedRun run = InterruptWhileOpeningAFifo(disposition);
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 255);
    EXPECT_EQ(run.console, "");
  }
}

}  // namespace
