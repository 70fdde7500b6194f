// The checker as a POSIX process: the probe as an unprivileged user, and the keyboard interrupt.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "child_process.h"
#include "posix/process.h"
#include "expected_texts.h"

namespace {

using namespace expected;

const std::vector<std::string> kThreeFiles = {"in", "out", "ans"};

void WriteOutputAndAnswer(const TemporaryDirectory& directory) {
  directory.Write("in", "anything");
  directory.Write("out", "3 4");
  directory.Write("ans", "3 4");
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

  const ProcessRun run = RunCheckerAsNobody(directory.path(), kThreeFiles, writable >= 0);

  if (run.exit_code == kCannotBecomeNobody) {
    GTEST_SKIP() << "this user may write to read-only files and cannot become user nobody";
  }
  ASSERT_NE(run.exit_code, kCannotOpenTheChecker) << "cannot open " << CheckerPath();
  ASSERT_NE(run.exit_code, kCannotStartTheChecker) << "cannot start " << CheckerPath();
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.standard_error, Failure(kOpenError + "in"));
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

// The checker started on a FIFO as its input file, blocked in opening it, then sent a signal (0:
// none). The signal's disposition at start is the one given. With a result file, the run starts
// with an earlier run's wrong answer in it, or with none, and other data appears under its name
// while the checker waits, when appearing is given.
struct InterruptedRun {
  int status = 0;
  bool endedAtOnce = false;  // without a writer of the FIFO
  std::string standard_error;
  std::string result_file;  // what "res" holds afterwards; "(none)" when it is gone
};

const std::string kEarlierWrongAnswer =
    ".Result Number = 1\r\n.Result Description = WA \x8d\xa5\xa2\xa5\xe0\xad\xeb\xa9 "
    "\xae\xe2\xa2\xa5\xe2\r\n.Check Comments = Error in time\r\n";

InterruptedRun SignalWhileOpeningAFifo(void (*disposition)(int), int signal_number,
                                       const std::vector<std::string>& arguments,
                                       const std::string* appearing = nullptr) {
  TemporaryDirectory directory;
  directory.Write("out", "3 4");
  directory.Write("ans", "3 4");
  if (appearing == nullptr) directory.Write("res", kEarlierWrongAnswer);
  const std::string fifo = directory.path() + "/in";
  EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int error_pipe[2];
  EXPECT_EQ(pipe(error_pipe), 0);
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    if (signal_number != 0) signal(signal_number, disposition);
    dup2(error_pipe[1], STDERR_FILENO);
    close(error_pipe[0]);
    ExecChecker(directory.path(), "checker", arguments);
  }
  close(error_pipe[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!CheckerBlockedInOpen(child) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(CheckerBlockedInOpen(child)) << "not seen waiting in the open of its FIFO";
  if (appearing != nullptr) directory.Write("res", *appearing);
  if (signal_number != 0) kill(child, signal_number);
  InterruptedRun run;
  // A signal that ends the run must do so by itself, the FIFO never opened for writing: it has
  // 10 s. One that the run ignores is taken, or dropped, before the checker's open returns.
  const bool ends_the_run =
      signal_number == SIGINT || (signal_number != 0 && disposition != SIG_IGN);
  const auto patience =
      std::chrono::steady_clock::now() + std::chrono::seconds(ends_the_run ? 10 : 0);
  while (!(run.endedAtOnce = waitpid(child, &run.status, WNOHANG) == child) &&
         std::chrono::steady_clock::now() < patience) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Should the signal not end it, a writer that comes and goes lets the checker run on to a
  // verdict, so that the test fails instead of waiting forever. It comes again until the run
  // ends: under an emulator (qemu-user) even an ignored signal takes the checker out of its open
  // for a moment, and a writer that came and went in that moment is missed.
  bool ended = run.endedAtOnce;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!ended && std::chrono::steady_clock::now() < give_up) {
    const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ended = waitpid(child, &run.status, WNOHANG) == child;
  }
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &run.status, 0);
    ADD_FAILURE() << "no verdict 30 s after a writer of the FIFO came";
  }
  char chunk[256];
  for (ssize_t count; (count = read(error_pipe[0], chunk, sizeof chunk)) > 0;) {
    run.standard_error.append(chunk, static_cast<std::size_t>(count));
  }
  close(error_pipe[0]);
  if (!directory.Read("res", run.result_file)) run.result_file = "(none)";
  return run;
}

// Whatever the disposition it inherits, even ignored as in a background job, the keyboard
// interrupt ends the run at once.
TEST(CheckerRun, KeyboardInterruptEndsTheRunWith255AndNoVerdict) {
  for (void (*disposition)(int) : {SIG_DFL, SIG_IGN}) {
    const InterruptedRun run = SignalWhileOpeningAFifo(disposition, SIGINT, kThreeFiles);
    EXPECT_TRUE(run.endedAtOnce) << "still waiting for a writer 10 s after the interrupt";
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 255);
    EXPECT_EQ(run.standard_error, "");
  }
}

// A termination request or a hang-up that the checker inherits ignored, as under nohup, stays
// ignored: the run goes on to its verdict once its input comes.
TEST(CheckerRun, TerminationOrHangUpInheritedIgnoredStaysIgnored) {
  for (const int signal_number : {SIGTERM, SIGHUP}) {
    const InterruptedRun run = SignalWhileOpeningAFifo(SIG_IGN, signal_number, kThreeFiles);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << strsignal(signal_number);
    EXPECT_EQ(run.standard_error, Accepted()) << strsignal(signal_number);
  }
}

// The earlier verdict is gone before the checker reads anything, so a run that is interrupted or
// killed leaves the result file empty rather than another run's verdict in it.
TEST(CheckerRun, InterruptOrKillLeavesNoEarlierVerdict) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    const InterruptedRun run =
        SignalWhileOpeningAFifo(SIG_DFL, signal_number, {"in", "out", "ans", "res"});
    EXPECT_EQ(run.result_file, "") << strsignal(signal_number);
    if (signal_number == SIGINT) {
      EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 255);
    } else {
      EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == signal_number);
    }
  }
}

// No result file at start, and other data put under its name while the checker waits for its
// input: the data stays and the run fails.
TEST(CheckerRun, OtherDataAppearingUnderTheResultNameStays) {
  const std::string jury_data = "12.5 3.75\n";
  const InterruptedRun run =
      SignalWhileOpeningAFifo(SIG_DFL, 0, {"in", "out", "ans", "res"}, &jury_data);
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 5);
  EXPECT_EQ(run.standard_error, Failure(kCannotWriteResult + "res"));
  EXPECT_EQ(run.result_file, jury_data);
}

// A signal that is already pending when the checker starts, held back by a blocked mask the
// checker inherits, ends the run once the earlier verdict is gone: the checker holds the interrupt,
// a termination request and a hang-up back until it has emptied the result file, and no later.
TEST(CheckerRun, SignalPendingAtStartEndsTheRunAndLeavesNoEarlierVerdict) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    for (const bool earlier : {false, true}) {
      TemporaryDirectory directory;
      WriteOutputAndAnswer(directory);
      if (earlier) directory.Write("res", kEarlierWrongAnswer);
      FlushBeforeFork();
      const pid_t child = fork();
      if (child == 0) {
        sigset_t pending;
        sigemptyset(&pending);
        sigaddset(&pending, signal_number);
        if (sigprocmask(SIG_BLOCK, &pending, nullptr) != 0 || raise(signal_number) != 0) {
          _exit(114);
        }
        ExecChecker(directory.path(), "checker", {"in", "out", "ans", "res"});
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      if (signal_number == SIGINT) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255);
      } else {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number)
            << strsignal(signal_number);
      }
      std::string result;
      EXPECT_EQ(directory.Read("res", result), earlier) << strsignal(signal_number);
      EXPECT_EQ(result, "") << strsignal(signal_number);
    }
  }
}

// Runs the checker with the file size limit at limit bytes and SIGXFSZ at its default, as a judge
// that limits file sizes leaves it, its console appended to the file "log" as a judge keeps one.
ProcessRun RunWithFileSizeLimit(const TemporaryDirectory& directory, rlim_t limit,
                                 const std::vector<std::string>& arguments) {
  return RunDetached([&] {
    const std::string log = directory.path() + "/log";
    const int console = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const rlimit size{limit, limit};
    if (console < 0 || dup2(console, STDERR_FILENO) < 0 || setrlimit(RLIMIT_FSIZE, &size) != 0) {
      _exit(114);
    }
    signal(SIGXFSZ, SIG_DFL);
    ExecChecker(directory.path(), "checker", arguments);
  });
}

// A console log past the limit loses the text, not the verdict.
TEST(CheckerRun, ConsolePastTheFileSizeLimitLeavesTheVerdict) {
  TemporaryDirectory directory;
  directory.Write("out", "9 9");
  directory.Write("ans", "3 4");
  const ProcessRun run = RunWithFileSizeLimit(directory, 1, kThreeFiles);
  EXPECT_EQ(run.exit_code, 1);
}

// Runs the checker with at most limit open descriptors: the three standard ones and limit - 3 more,
// none of which it inherits open.
ProcessRun RunWithOpenFileLimit(const TemporaryDirectory& directory, rlim_t limit,
                                 const std::vector<std::string>& arguments) {
  return RunDetached([&] {
    for (int descriptor = 3; descriptor < 1024; ++descriptor) close(descriptor);
    const rlimit files{limit, limit};
    if (setrlimit(RLIMIT_NOFILE, &files) != 0) _exit(114);
    ExecChecker(directory.path(), "checker", arguments);
  });
}

// An output that the checker cannot open for want of descriptors is there all the same: the
// failure is the judge's set-up, not a presentation error that a result file would carry as a
// verdict. No descriptor is left for the files (an earlier result file, emptied at start-up, takes
// the last one); the input, which is never read, passes unnoticed as a missing one does.
TEST(CheckerRun, OutputBeyondTheOpenFileLimitIsAFailure) {
  if (const std::string why = WhyDescriptorsAreNotTheProgramsOwn(); !why.empty()) GTEST_SKIP() << why;
  if (IsLinkedDynamically(CheckerPath())) {
    GTEST_SKIP() << CheckerPath() << " is linked dynamically: its loader needs descriptors too";
  }
  for (const bool earlier : {false, true}) {
    TemporaryDirectory directory;
    WriteOutputAndAnswer(directory);
    if (earlier) directory.Write("res", kEarlierWrongAnswer);
    const ProcessRun run = RunWithOpenFileLimit(directory, earlier ? 4 : 3,
                                                 {"in", "out", "ans", "res"});
    EXPECT_EQ(run.exit_code, 5);
    EXPECT_EQ(run.standard_error, Failure(kOpenError + "out"));
    std::string result;
    EXPECT_EQ(directory.Read("res", result), earlier);
    EXPECT_EQ(result, "");
  }
}

// With standard input closed, the earlier result file, the first file opened, takes descriptor 0:
// a descriptor like any other, emptied at start-up and given the verdict at the end.
TEST(CheckerRun, ResultFileOnDescriptorZeroGetsTheVerdict) {
  if (const std::string why = WhyDescriptorsAreNotTheProgramsOwn(); !why.empty()) GTEST_SKIP() << why;
  TemporaryDirectory directory;
  WriteOutputAndAnswer(directory);
  directory.Write("res", kEarlierWrongAnswer);

  const ProcessRun run = RunDetached([&] {
    close(STDIN_FILENO);
    ExecChecker(directory.path(), "checker", {"in", "out", "ans", "res"});
  });

  EXPECT_EQ(run.exit_code, 0);
  std::string result;
  EXPECT_TRUE(directory.Read("res", result));
  EXPECT_EQ(result, ResultLines(0, kAccepted, ""));
}

// A result file that the checker makes may be read and written by everyone, as far as the umask
// lets it: the judge that reads the verdict may run as another user.
TEST(CheckerRun, MadeResultFileTakesTheModeTheUmaskLeaves) {
  TemporaryDirectory directory;
  WriteOutputAndAnswer(directory);

  const ProcessRun run = RunDetached([&] {
    umask(0);
    ExecChecker(directory.path(), "checker", {"in", "out", "ans", "res"});
  });

  EXPECT_EQ(run.exit_code, 0);
  struct stat made {};
  ASSERT_EQ(stat((directory.path() + "/res").c_str(), &made), 0);
  EXPECT_EQ(made.st_mode & 07777, 0666u);
}

// The jury's files are read-only in the judges of the other conventions, and the checker runs
// unprivileged there: without the probe, reading them is all it needs.
TEST(ConventionRun, ReadsReadOnlyJuryFilesAsAnUnprivilegedUser) {
  TemporaryDirectory directory;
  WriteOutputAndAnswer(directory);
  directory.Write("feedback/.made", "");
  std::filesystem::remove(directory.path() + "/feedback/.made");
  ASSERT_EQ(chmod(directory.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod((directory.path() + "/feedback").c_str(), 0777), 0);
  for (const char* name : {"in", "out", "ans"}) {
    ASSERT_EQ(chmod((directory.path() + "/" + name).c_str(), 0444), 0);
  }
  const bool root = geteuid() == 0;

  const ProcessRun icpc =
      RunCheckerAsNobody(directory.path(), {"in", "ans", "feedback/"}, root,
                         ProgramPath("CHECKER_ICPC_PATH", CHECKER_ICPC_PATH), "out");
  if (icpc.exit_code == kCannotBecomeNobody) GTEST_SKIP() << "cannot become user nobody";
  const ProcessRun testlib =
      RunCheckerAsNobody(directory.path(), kThreeFiles, root,
                         ProgramPath("CHECKER_TESTLIB_PATH", CHECKER_TESTLIB_PATH));

  EXPECT_EQ(icpc.exit_code, 42) << icpc.standard_error;
  EXPECT_EQ(testlib.exit_code, 0) << testlib.standard_error;
}

// The contestant's output on standard input may be a pipe.
TEST(ConventionRun, ValidatorReadsTheOutputFromAPipe) {
  TemporaryDirectory directory;
  WriteOutputAndAnswer(directory);
  directory.Write("feedback/.made", "");
  const std::string program = ProgramPath("CHECKER_ICPC_PATH", CHECKER_ICPC_PATH);
  const ProcessRun run = RunDetached([&] {
    int output[2];
    if (pipe(output) != 0 || write(output[1], "3  4\n", 5) != 5) _exit(114);
    close(output[1]);
    dup2(output[0], STDIN_FILENO);
    if (chdir(directory.path().c_str()) != 0) _exit(114);
    execl(program.c_str(), program.c_str(), "in", "ans", "feedback", static_cast<char*>(nullptr));
    _exit(115);
  });
  EXPECT_EQ(run.exit_code, 42) << run.standard_error;
}

}  // namespace
