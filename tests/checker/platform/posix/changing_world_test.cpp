// The result file and the verdict against a world that changes while a checker runs: another
// process that moves a file or a link over the result file's name, or writes into the result file,
// while the checker waits for its output; and a signal that comes once the verdict is being
// written. Each state is forced between two steps of the checker, not hoped for: the checker waits
// on a FIFO, or in the write of its verdict into a full pipe, while the test acts.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "expected_texts.h"
#include "posix/process.h"

namespace {

using namespace expected;
namespace fs = std::filesystem;

const std::string kEarlierWrongAnswer =
    ".Result Number = 1\r\n.Result Description = WA \x8d\xa5\xa2\xa5\xe0\xad\xeb\xa9 "
    "\xae\xe2\xa2\xa5\xe2\r\n.Check Comments = Error in time\r\n";
const std::string kNote = "a note of the judge's\n";

// A program with a result file, and what it writes there and how it fails.
struct ResultProgram {
  std::string label;
  const char* variable;  // names another build of the program to run
  const char* built;
  int failure_exit_code;
  std::string earlier_result;  // a result of the program's own, of an earlier run
};

const std::vector<ResultProgram> kResultPrograms = {
    {"checker", "CHECKER_PATH", CHECKER_PATH, 5, kEarlierWrongAnswer},
    {"testlib", "CHECKER_TESTLIB_PATH", CHECKER_TESTLIB_PATH, 3, "wrong answer Error in time"},
};

// The program on in, the FIFO out and ans, with the result file res, while a second process waits
// for the program to open its output (start-up is over then: the result file has been emptied),
// meddles, and only then writes the output. Should the program never open it, a reader that comes
// and goes lets the second process go.
ProcessRun RunWhileTheOutputWaits(const TemporaryDirectory& directory,
                                  const ResultProgram& program,
                                  const std::function<void()>& meddle) {
  const std::string fifo = directory.path() + "/out";
  EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  FlushBeforeFork();
  const pid_t meddler = fork();
  if (meddler == 0) {
    const int output = open(fifo.c_str(), O_WRONLY);
    if (output < 0) _exit(1);
    meddle();
    _exit(write(output, "3 4\n", 4) == 4 ? 0 : 1);
  }
  const ProcessRun run = RunProgram(ProgramPath(program.variable, program.built), directory.path(),
                                    {"in", "out", "ans", "res"}, "");
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  if (reader >= 0) close(reader);
  int status = 0;
  waitpid(meddler, &status, 0);
  return run;
}

// What a second process does to the result file's name while the checker waits.
struct Meddling {
  std::string label;
  void (*meddle)(const std::string& directory);
  // What the name holds afterwards, given the other file's bytes: what the meddling left there.
  std::string (*left)(const std::string& other);
};

void Replace(const std::string& directory, const std::function<int(const char*)> make) {
  const std::string made = directory + "/res.new";
  if (make(made.c_str()) != 0 || rename(made.c_str(), (directory + "/res").c_str()) != 0) {
    _exit(2);
  }
}

const std::vector<Meddling> kMeddlings = {
    {"link_to_another_result",
     [](const std::string& directory) {
       Replace(directory, [](const char* made) { return symlink("other", made); });
     },
     [](const std::string& other) { return other; }},
    {"file_moved_over",
     [](const std::string& directory) {
       Replace(directory, [](const char* made) {
         std::ofstream(made, std::ios::binary) << kNote;
         return 0;
       });
     },
     [](const std::string&) { return kNote; }},
    {"note_appended",
     [](const std::string& directory) {
       std::ofstream(directory + "/res", std::ios::binary | std::ios::app) << kNote;
     },
     [](const std::string&) { return kNote; }},
};

struct MeddledCase {
  ResultProgram program;
  Meddling meddling;
  bool earlier;  // res holds an earlier result when the run starts
};

void PrintTo(const MeddledCase& c, std::ostream* out) {
  *out << c.program.label << "_" << c.meddling.label << (c.earlier ? "_earlier" : "_none");
}

std::vector<MeddledCase> EveryMeddledCase() {
  std::vector<MeddledCase> cases;
  for (const ResultProgram& program : kResultPrograms) {
    for (const Meddling& meddling : kMeddlings) {
      for (const bool earlier : {false, true}) cases.push_back({program, meddling, earlier});
    }
  }
  return cases;
}

class ResultFileMeddledWith : public testing::TestWithParam<MeddledCase> {};

// The verdict is never written where the name has come to lead, nor over what another process
// wrote: every file stays as the meddling left it, and the run fails.
TEST_P(ResultFileMeddledWith, KeepsWhatTheMeddlingLeftAndFails) {
  const MeddledCase& c = GetParam();
  TemporaryDirectory directory;
  directory.Write({{"in", ""}, {"ans", "3 4"}, {"other", c.program.earlier_result}});
  if (c.earlier) directory.Write("res", c.program.earlier_result);

  const ProcessRun run = RunWhileTheOutputWaits(
      directory, c.program, [&] { c.meddling.meddle(directory.path()); });

  EXPECT_EQ(run.exit_code, c.program.failure_exit_code);
  std::string other;
  std::string result;
  ASSERT_TRUE(directory.Read("other", other));
  EXPECT_EQ(other, c.program.earlier_result);
  ASSERT_TRUE(directory.Read("res", result));
  EXPECT_EQ(result, c.meddling.left(other));
  if (c.program.label == "checker") {
    EXPECT_EQ(run.standard_error, Failure(kCannotWriteResult + "res"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultFileMeddledWith, testing::ValuesIn(EveryMeddledCase()),
                         [](const testing::TestParamInfo<MeddledCase>& c) {
                           std::ostringstream name;
                           PrintTo(c.param, &name);
                           return name.str();
                         });

// Where a verdict goes: a FIFO as the result file, or the program's standard output or error.
enum class Outlet { kResultFifo, kStandardOutput, kStandardError };

// A run whose verdict's write waits in a full pipe, and the signal sent while it waits.
struct SlowedVerdict {
  std::string label;
  const char* variable;
  const char* built;
  std::vector<std::string> arguments;
  Outlet outlet;
  int exit_code;        // the verdict's
  std::string verdict;  // what the outlet gets, from its start
};

const std::vector<SlowedVerdict> kSlowedVerdicts = {
    {"checker_result_fifo", "CHECKER_PATH", CHECKER_PATH, {"in", "out", "ans", "res"},
     Outlet::kResultFifo, 0, ResultLines(0, kAccepted, "")},
    {"checker_console", "CHECKER_PATH", CHECKER_PATH, {"in", "out", "ans"},
     Outlet::kStandardError, 0, "ok"},
    {"testlib_result_fifo", "CHECKER_TESTLIB_PATH", CHECKER_TESTLIB_PATH,
     {"in", "out", "ans", "res"}, Outlet::kResultFifo, 0, "accepted"},
    {"testlib_console", "CHECKER_TESTLIB_PATH", CHECKER_TESTLIB_PATH, {"in", "out", "ans"},
     Outlet::kStandardError, 0, "ok "},
    {"cms_outcome", "CHECKER_CMS_PATH", CHECKER_CMS_PATH, {"in", "ans", "out"},
     Outlet::kStandardOutput, 0, "1.0\n"},
};

void PrintTo(const SlowedVerdict& c, std::ostream* out) {
  *out << c.label;
}

// Whether the process waits in a write into a full pipe. The kernel names that wait in
// /proc/PID/wchan, also under an emulator such as qemu-user; a kernel without symbol names shows
// 0 there, and a program that runs natively is then seen in write.
bool WaitsInAPipeWrite(pid_t process, const std::string& program) {
  const std::string proc = "/proc/" + std::to_string(process);
  std::string wait_channel;
  std::ifstream(proc + "/wchan") >> wait_channel;
  if (wait_channel.find("pipe_write") != std::string::npos) return true;
  std::error_code error;
  if (fs::read_symlink(proc + "/exe", error) != fs::canonical(program)) return false;
  long number = -1;
  std::ifstream(proc + "/syscall") >> number;
  return number == SYS_write;
}

// Whether the signal waits to be taken by the process: its bit in the masks of the signals pending
// for the thread or for the whole process.
bool SignalPending(pid_t process, int signal_number) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  const std::uint64_t bit = std::uint64_t{1} << (signal_number - 1);
  for (std::string line; std::getline(status, line);) {
    const bool mask = line.rfind("SigPnd:", 0) == 0 || line.rfind("ShdPnd:", 0) == 0;
    if (mask && (std::stoull(line.substr(7), nullptr, 16) & bit) != 0) return true;
  }
  return false;
}

// Fills the pipe until a write would wait: the count of bytes it took.
std::size_t FillPipe(int descriptor) {
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);
  const std::string block(4096, 'x');
  std::size_t filled = 0;
  for (ssize_t written; (written = write(descriptor, block.data(), block.size())) > 0;) {
    filled += static_cast<std::size_t>(written);
  }
  return filled;
}

// Reads count bytes, waiting for each.
void Drain(int descriptor, std::size_t count) {
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  std::string chunk(4096, '\0');
  while (count > 0) {
    const ssize_t read_now = read(descriptor, chunk.data(), std::min(count, chunk.size()));
    if (read_now <= 0) return;
    count -= static_cast<std::size_t>(read_now);
  }
}

std::string ReadWhatIsThere(int descriptor) {
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);
  std::string bytes;
  std::string chunk(4096, '\0');
  for (ssize_t count; (count = read(descriptor, chunk.data(), chunk.size())) > 0;) {
    bytes.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

struct SignalledRun {
  int status = 0;
  std::string outlet;  // what the verdict's outlet got
};

// The run, its outlet a pipe filled to the brim; the signal once it waits in the verdict's write,
// then the pipe drained so that the write can end. The drain waits until the signal has been taken
// and the program waits in a write again: the signal has cut the write short, and the program
// must write on.
SignalledRun SignalWhileTheVerdictIsWritten(const SlowedVerdict& c, int signal_number) {
  TemporaryDirectory directory;
  directory.Write({{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}});
  int ends[2] = {-1, -1};  // the pipe's reading end, and its writing end for the program
  if (c.outlet == Outlet::kResultFifo) {
    const std::string fifo = directory.path() + "/res";
    EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ends[0] = open(fifo.c_str(), O_RDWR);
  } else {
    EXPECT_EQ(pipe(ends), 0);
  }
  const std::size_t filled = FillPipe(ends[c.outlet == Outlet::kResultFifo ? 0 : 1]);
  if (ends[1] >= 0) fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) & ~O_NONBLOCK);
  const std::string program = ProgramPath(c.variable, c.built);
  FlushBeforeFork();
  const pid_t child = fork();
  if (child == 0) {
    const int nothing = open("/dev/null", O_WRONLY);
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    if (c.outlet == Outlet::kStandardOutput) dup2(ends[1], STDOUT_FILENO);
    if (c.outlet == Outlet::kStandardError) dup2(ends[1], STDERR_FILENO);
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    ExecProgram(program, argv, directory.path());
  }
  if (ends[1] >= 0) close(ends[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  SignalledRun run;
  while (!WaitsInAPipeWrite(child, program) && std::chrono::steady_clock::now() < deadline &&
         waitpid(child, &run.status, WNOHANG) == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const bool waits = WaitsInAPipeWrite(child, program);
  EXPECT_TRUE(waits) << "not seen waiting in the write of its verdict";
  if (waits) {
    kill(child, signal_number);
    bool ended = false;
    while (!ended && (SignalPending(child, signal_number) || !WaitsInAPipeWrite(child, program)) &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      ended = waitpid(child, &run.status, WNOHANG) == child;
    }
    Drain(ends[0], filled);
    if (!ended) {
      EXPECT_EQ(waitpid(child, &run.status, 0), child);
    }
  }
  run.outlet = ReadWhatIsThere(ends[0]);
  close(ends[0]);
  return run;
}

class VerdictBeingWritten : public testing::TestWithParam<SlowedVerdict> {};

// Once the verdict is being written, an interrupt, a termination request or a hang-up no longer
// ends the run: it ends with the verdict, whole, and the verdict's status.
TEST_P(VerdictBeingWritten, EndsWithTheVerdictWhateverSignalComes) {
  const SlowedVerdict& c = GetParam();
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    const SignalledRun run = SignalWhileTheVerdictIsWritten(c, signal_number);
    ASSERT_TRUE(WIFEXITED(run.status)) << strsignal(signal_number);
    EXPECT_EQ(WEXITSTATUS(run.status), c.exit_code) << strsignal(signal_number);
    EXPECT_EQ(run.outlet.substr(0, c.verdict.size()), c.verdict) << strsignal(signal_number);
  }
}

INSTANTIATE_TEST_SUITE_P(Outlets, VerdictBeingWritten, testing::ValuesIn(kSlowedVerdicts),
                         [](const testing::TestParamInfo<SlowedVerdict>& c) {
                           return c.param.label;
                         });

}  // namespace
