// checker-icpc as a POSIX process set up badly by its judge: no standard input at all, a
// feedback directory that takes no more bytes, and one that holds a link, a pipe or a file under
// a message file's name.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "posix/process.h"

namespace {

const std::vector<std::string> kIcpcArguments = {"checker-icpc", "in", "ans", "feedback"};

// A directory with the input, the answer and an empty feedback directory; the input holds the
// answer, so that a run that took it for the contestant's output would accept.
void WriteJuryFiles(const TemporaryDirectory& directory) {
  directory.Write("in", "3 4\n");
  directory.Write("ans", "3 4\n");
  directory.Write("out", "3 4\n");
  directory.Write("feedback/.made", "");
  std::filesystem::remove(std::filesystem::path(directory.path()) / "feedback" / ".made");
}

// checker-icpc on the directory's files, its standard input "out", after set_up has run in the
// child.
ProcessRun RunIcpc(const TemporaryDirectory& directory, const std::function<void()>& set_up) {
  const std::string program = ProgramPath("CHECKER_ICPC_PATH", CHECKER_ICPC_PATH);
  return RunDetached([&] {
    if (chdir(directory.path().c_str()) != 0) _exit(kCannotEnterTheDirectory);
    set_up();
    ExecProgram(program, kIcpcArguments);
  });
}

std::map<std::string, std::string> FeedbackFiles(const TemporaryDirectory& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(directory.path()) / "feedback")) {
    const std::string name = entry.path().filename().string();
    directory.Read("feedback/" + name, files[name]);
  }
  return files;
}

// With standard input closed, the first file the validator opens would take its descriptor and be
// read as the contestant's output.
TEST(ValidatorSetUp, ClosedStandardInputIsAJudgeError) {
  if (const std::string why = WhyDescriptorsAreNotTheProgramsOwn(); !why.empty()) GTEST_SKIP() << why;
  TemporaryDirectory directory;
  WriteJuryFiles(directory);

  const ProcessRun run = RunIcpc(directory, [] { close(STDIN_FILENO); });

  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.standard_error, "");
  const std::map<std::string, std::string> expected = {
      {"judgeerror.txt", "standard input, the contestant's output, is closed\n"}};
  EXPECT_EQ(FeedbackFiles(directory), expected);
}

// A feedback directory where no byte can be written (the file size limit at 0, its signal
// ignored, as a full disk refuses them): the message files that could not be written are gone
// again, and the reason is on standard error.
TEST(ValidatorSetUp, UnwritableFeedbackLeavesNoEmptyMessageFile) {
  TemporaryDirectory directory;
  WriteJuryFiles(directory);

  const ProcessRun run = RunIcpc(directory, [] {
    const int opened = open("out", O_RDONLY);
    if (opened < 0 || dup2(opened, STDIN_FILENO) < 0) _exit(kCannotStartTheProgram);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(kCannotStartTheProgram);
  });

  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.standard_error, "cannot write feedback/judgemessage.txt\n");
  EXPECT_EQ(FeedbackFiles(directory), (std::map<std::string, std::string>{}));
}

// A small file system of its own on a folder, filled up to its last byte, unmounted at the end.
class FullFileSystem {
 public:
  explicit FullFileSystem(std::string path) : path_(std::move(path)) {
    if (mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=16k") != 0) {
      refusal_ = std::strerror(errno);
      return;
    }
    const int filler = open((path_ + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(4096, 'x');
    while (filler >= 0 && write(filler, block.data(), block.size()) > 0) {
    }
    if (filler >= 0) close(filler);
    unlink((path_ + "/filler").c_str());
    // What the filler freed is taken again by a file that stays, byte by byte to the end.
    const int rest = open((path_ + "/.rest").c_str(), O_WRONLY | O_CREAT, 0644);
    while (rest >= 0 && write(rest, "x", 1) > 0) {
    }
    if (rest >= 0) close(rest);
  }
  ~FullFileSystem() {
    if (refusal_.empty()) umount(path_.c_str());
  }
  FullFileSystem(const FullFileSystem&) = delete;
  FullFileSystem& operator=(const FullFileSystem&) = delete;

  // Why the file system could not be made, or empty.
  const std::string& refusal() const { return refusal_; }

 private:
  std::string path_;
  std::string refusal_;
};

// A full disk under the feedback directory: message files may be created there, but take no byte.
TEST(ValidatorSetUp, FullFeedbackDirectoryLeavesNoEmptyMessageFile) {
  TemporaryDirectory directory;
  WriteJuryFiles(directory);
  const FullFileSystem full(directory.path() + "/feedback");
  if (!full.refusal().empty()) GTEST_SKIP() << "no file system can be mounted: " << full.refusal();

  const ProcessRun run = RunIcpc(directory, [] {
    const int opened = open("out", O_RDONLY);
    if (opened < 0 || dup2(opened, STDIN_FILENO) < 0) _exit(kCannotStartTheProgram);
  });

  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.standard_error, "cannot write feedback/judgemessage.txt\n");
  EXPECT_EQ(FeedbackFiles(directory).count("judgemessage.txt"), 0u);
  EXPECT_EQ(FeedbackFiles(directory).count("judgeerror.txt"), 0u);
}

// What the feedback directory holds under judgemessage.txt before the run, and how the run must
// treat it: a regular file of its own is replaced, anything else refused with nothing written
// through it (a judge error, reported in judgeerror.txt).
struct FeedbackEntry {
  std::string label;
  // Makes the entry at path in the directory, 0 when it could.
  std::function<int(const std::string& directory, const std::string& path)> make;
  bool replaced;
};

void PrintTo(const FeedbackEntry& c, std::ostream* out) {
  *out << c.label;
}

const std::vector<FeedbackEntry> kFeedbackEntries = {
    {"link_to_a_file", [](const std::string&, const std::string& path) { return symlink("../other", path.c_str()); },
     false},
    {"link_to_nothing", [](const std::string&, const std::string& path) { return symlink("../made", path.c_str()); },
     false},
    {"fifo", [](const std::string&, const std::string& path) { return mkfifo(path.c_str(), 0600); }, false},
    {"second_name_of_a_file",
     [](const std::string& directory, const std::string& path) {
       return link((directory + "/other").c_str(), path.c_str());
     },
     false},
    {"regular_file",
     [](const std::string&, const std::string& path) {
       std::ofstream(path, std::ios::binary) << "an earlier message\n";
       return 0;
     },
     true},
};

class FeedbackFileOfTheName : public testing::TestWithParam<FeedbackEntry> {};

TEST_P(FeedbackFileOfTheName, IsReplacedOnlyWhenARegularFile) {
  const FeedbackEntry& c = GetParam();
  TemporaryDirectory directory;
  WriteJuryFiles(directory);
  directory.Write("other", "another file\n");
  const std::string message = directory.path() + "/feedback/judgemessage.txt";
  if (c.make(directory.path(), message) != 0) GTEST_SKIP() << "cannot make " << c.label << " here";
  const std::filesystem::file_type made = std::filesystem::symlink_status(message).type();

  const ProcessRun run = RunIcpc(directory, [] {
    const int opened = open("out", O_RDONLY);
    if (opened < 0 || dup2(opened, STDIN_FILENO) < 0) _exit(kCannotStartTheProgram);
  });

  std::string other;
  ASSERT_TRUE(directory.Read("other", other));
  EXPECT_EQ(other, "another file\n");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(directory.path()) / "made"));
  std::string written;
  if (c.replaced) {
    EXPECT_EQ(run.exit_code, 42);
    ASSERT_TRUE(directory.Read("feedback/judgemessage.txt", written));
    EXPECT_EQ(written, "ok (accepted)\n");
    return;
  }
  EXPECT_EQ(run.exit_code, 1);
  ASSERT_TRUE(directory.Read("feedback/judgeerror.txt", written));
  EXPECT_EQ(written, "cannot write feedback/judgemessage.txt\n");
  EXPECT_EQ(std::filesystem::symlink_status(message).type(), made);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FeedbackFileOfTheName, testing::ValuesIn(kFeedbackEntries),
                         [](const testing::TestParamInfo<FeedbackEntry>& c) {
                           return c.param.label;
                         });

}  // namespace
