// The result file of the built checker when a run fails or when the result file name leads to one
// of the checked files: a failure leaves nothing under that name that reads as a verdict, and a
// checked file is never written over or removed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "check_streams.h"
#include "child_process.h"
#include "classic_report.h"
#include "expected_texts.h"
#include "platform/console.h"
#include "result_file.h"
#include "verdict.h"

namespace {

using namespace expected;
namespace fs = std::filesystem;

// An accepted run's result file: ASCII, so the same in code page 866.
const std::string kAcceptedResult = ResultLines(0, kAccepted, "");
const std::string kUsage = kUsageHeading + "checker" + kUsageTail;

std::string CannotCreate(const std::string& name) {
  return Failure(kCannotWriteResult + name);
}

ProcessRun RunCheckerIn(const TemporaryDirectory& directory,
                       const std::vector<std::string>& arguments) {
  return RunDetached([&] { ExecChecker(directory.path(), "checker", arguments); });
}

// The classic result lines, whole or their start, are the program's own, whatever the code's sign;
// a code of more digits than a result's is other data.
TEST(ClassicResult, TellsItsOwnLinesFromOtherData) {
  const struct {
    const char* name;
    std::string start;
    bool own;
  } cases[] = {
      {"accepted", kAcceptedResult, true},
      {"cut_short", kAcceptedResult.substr(0, 25), true},
      {"negative_code", ResultLines(-7, "PC", ""), true},
      {"code_of_four_digits", ResultLines(1000, "PC", ""), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsClassicResult(c.start, c.start.size()), c.own) << c.name;
  }
}

// The checked files of an accepted run, each of which the result file name below leads to.
const Files kCheckedFiles = {{"in", "anything"}, {"out", "3 4\n"}, {"ans", "3.00 4.00\n"}};

// How a result file name leads to a checked file: the name itself, other paths, and links made
// before the run. name makes what the way needs in the directory and gives the result file name.
struct Way {
  std::string label;
  std::function<std::string(const fs::path& directory, const std::string& target)> name;
};

const std::vector<Way> kWays = {
    {"same_name", [](const fs::path&, const std::string& target) { return target; }},
    {"dot_slash", [](const fs::path&, const std::string& target) { return "./" + target; }},
    {"up_from_subdirectory",
     [](const fs::path& directory, const std::string& target) {
       fs::create_directory(directory / "sub");
       return "sub/../" + target;
     }},
    {"absolute_path", [](const fs::path& directory,
                         const std::string& target) { return (directory / target).string(); }},
    {"hard_link",
     [](const fs::path& directory, const std::string& target) {
       fs::create_hard_link(directory / target, directory / "link");
       return std::string("link");
     }},
    {"symbolic_link",
     [](const fs::path& directory, const std::string& target) {
       fs::create_symlink(target, directory / "link");
       return std::string("link");
     }},
};

struct CheckedCase {
  std::string target;  // in, out or ans
  Way way;
};

std::string CaseName(const CheckedCase& c) {
  return c.target + "_by_" + c.way.label;
}

void PrintTo(const CheckedCase& c, std::ostream* out) {
  *out << CaseName(c);
}

class ResultFileIsACheckedFile : public testing::TestWithParam<CheckedCase> {};

TEST_P(ResultFileIsACheckedFile, IsNotWritten) {
  const CheckedCase& c = GetParam();
  TemporaryDirectory directory;
  directory.Write(kCheckedFiles);
  const std::string result_name = c.way.name(directory.path(), c.target);

  const ProcessRun run = RunCheckerIn(directory, {"in", "out", "ans", result_name});

  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.standard_error, CannotCreate(result_name));
  for (const auto& [name, contents] : kCheckedFiles) {
    std::string now;
    ASSERT_TRUE(directory.Read(name, now)) << name;
    EXPECT_EQ(now, contents) << name;
  }
}

std::vector<CheckedCase> EveryCheckedCase() {
  std::vector<CheckedCase> cases;
  for (const char* target : {"in", "out", "ans"}) {
    for (const Way& way : kWays) cases.push_back({target, way});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Ways, ResultFileIsACheckedFile, testing::ValuesIn(EveryCheckedCase()),
                         [](const testing::TestParamInfo<CheckedCase>& c) {
                           return CaseName(c.param);
                         });

// What counts is the file that a stream has open, not the one its name leads to by the time the
// verdict is written.
TEST(ResultFileIsAnOpenCheckedFile, IsNotWrittenAfterItsNameHasMoved) {
  TemporaryDirectory directory;
  directory.Write({{"ans", "3 4"}});
  const std::string path = directory.path();
  const ProcessRun run = RunDetached([&] {
    SetUpConsole();
    SetClassicReport(path + "/moved");
    OpenStream(answerStream, path + "/ans", roleAnswer);
    if (rename((path + "/ans").c_str(), (path + "/moved").c_str()) != 0) _exit(114);
    Finish(rcWrongAnswer, ShortString("Error in distance"));
  });
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.standard_error, CannotCreate(path + "/moved"));
  std::string moved;
  ASSERT_TRUE(directory.Read("moved", moved));
  EXPECT_EQ(moved, "3 4");
}

// What the name is now, without following a link.
fs::file_type TypeOf(const TemporaryDirectory& directory, const std::string& name) {
  return fs::symlink_status(fs::path(directory.path()) / name).type();
}

// An accepted run into "res", as a judge's earlier run would leave it.
void LeaveAcceptedResult(const TemporaryDirectory& directory) {
  directory.Write({{"earlier.in", ""}, {"earlier.out", "3 4"}, {"earlier.ans", "3 4"}});
  const ProcessRun earlier =
      RunCheckerIn(directory, {"earlier.in", "earlier.out", "earlier.ans", "res"});
  ASSERT_EQ(earlier.exit_code, 0);
  std::string result;
  ASSERT_TRUE(directory.Read("res", result));
  ASSERT_EQ(result, kAcceptedResult);
}

struct FailureCase {
  std::string name;
  Files files;
  std::vector<std::string> arguments;  // the fourth is always "res"
  std::string console;
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
  *out << failure.name;
}

class FailureAfterAnAcceptedRun : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureAfterAnAcceptedRun, LeavesTheResultFileEmpty) {
  const FailureCase& c = GetParam();
  TemporaryDirectory directory;
  ASSERT_NO_FATAL_FAILURE(LeaveAcceptedResult(directory));
  directory.Write(c.files);

  const ProcessRun run = RunCheckerIn(directory, c.arguments);

  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.standard_error, c.console);
  std::string result;
  ASSERT_TRUE(directory.Read("res", result));
  EXPECT_EQ(result, "");
}

INSTANTIATE_TEST_SUITE_P(Failures, FailureAfterAnAcceptedRun,
                         testing::Values(FailureCase{"answer_missing",
                                                     {{"in", ""}, {"out", "9 9"}},
                                                     {"in", "out", "missing", "res"},
                                                     Failure(kUnexpectedEnd + " (missing)")},
                                         FailureCase{"answer_not_a_real",
                                                     {{"in", ""}, {"out", "3 4"}, {"ans", "x 4"}},
                                                     {"in", "out", "ans", "res"},
                                                     Failure(NotAReal("x") + " (ans)")},
                                         FailureCase{
                                             "input_fails_the_probe",
                                             {{"in/file", ""}, {"out", "3 4"}, {"ans", "3 4"}},
                                             {"in", "out", "ans", "res"},
                                             Failure(kOpenError + "in")},
                                         FailureCase{"output_fails_the_probe",
                                                     {{"in", ""}, {"out/file", ""}, {"ans", "3 4"}},
                                                     {"in", "out", "ans", "res"},
                                                     Failure(kOpenError + "out")},
                                         FailureCase{"output_read_fails",
                                                     {{"in", ""}, {"ans", "3 4"}},
                                                     {"in", "/proc/self/mem", "ans", "res"},
                                                     Failure(kReadError)}),
                         [](const testing::TestParamInfo<FailureCase>& c) { return c.param.name; });

// A result file whose writing fails partway is removed, even when its first line is complete. The
// file size limit makes the write fail with the first line on disk. SIGXFSZ is left at its default,
// as a judge that limits file sizes leaves it: the failed write must still be a failure of the
// check rather than end the process.
TEST(PartlyWrittenResultFile, IsRemoved) {
  TemporaryDirectory directory;
  directory.Write({{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}});
  const rlim_t kFirstLine = kAcceptedResult.find('\n') + 1;

  const ProcessRun run = RunDetached([&] {
    const rlimit limit{kFirstLine, kFirstLine};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(114);
    signal(SIGXFSZ, SIG_DFL);
    ExecChecker(directory.path(), "checker", {"in", "out", "ans", "res"});
  });

  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.standard_error, CannotCreate("res"));
  EXPECT_EQ(TypeOf(directory, "res"), fs::file_type::not_found);
}

// A result file name that leads to something other than a regular file is left as it is after a
// failure. make creates it under the given path, or returns false when this machine cannot.
struct NonRegularCase {
  std::string name;
  std::function<bool(const std::string&)> make;
  fs::file_type type;
};

void PrintTo(const NonRegularCase& c, std::ostream* out) {
  *out << c.name;
}

class NonRegularResultFile : public testing::TestWithParam<NonRegularCase> {};

TEST_P(NonRegularResultFile, StaysAfterAFailure) {
  const NonRegularCase& c = GetParam();
  TemporaryDirectory directory;
  directory.Write({{"in", ""}, {"out", "3 4"}});
  if (!c.make(directory.path() + "/res")) GTEST_SKIP() << "cannot make " << c.name << " here";

  const ProcessRun run = RunCheckerIn(directory, {"in", "out", "missing", "res"});

  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.standard_error, Failure(kUnexpectedEnd + " (missing)"));
  EXPECT_EQ(TypeOf(directory, "res"), c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NonRegularResultFile,
    testing::Values(
        NonRegularCase{"fifo",
                       [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; },
                       fs::file_type::fifo},
        // The numbers of /dev/null; making a device node takes privilege.
        NonRegularCase{"device",
                       [](const std::string& path) {
                         return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
                       },
                       fs::file_type::character},
        NonRegularCase{
            "link_to_a_device",
            [](const std::string& path) { return symlink("/dev/null", path.c_str()) == 0; },
            fs::file_type::symlink},
        NonRegularCase{"directory",
                       [](const std::string& path) { return mkdir(path.c_str(), 0700) == 0; },
                       fs::file_type::directory}),
    [](const testing::TestParamInfo<NonRegularCase>& c) { return c.param.name; });

// A link to a regular file is a name that reads as a verdict: its target, which the verdict would
// be written into, is emptied at start-up, and after a failure both stay, the target empty.
TEST(ResultFileLinkToARegularFile, EmptiesTheTargetAndKeepsTheLinkAfterAFailure) {
  TemporaryDirectory directory;
  directory.Write({{"in", ""}, {"out", "3 4"}, {"earlier", kAcceptedResult}});
  ASSERT_EQ(symlink("earlier", (directory.path() + "/res").c_str()), 0);

  const ProcessRun run = RunCheckerIn(directory, {"in", "out", "missing", "res"});

  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(TypeOf(directory, "res"), fs::file_type::symlink);
  std::string earlier;
  ASSERT_TRUE(directory.Read("earlier", earlier));
  EXPECT_EQ(earlier, "");
}

// A regular file with a second name may be a checked file by a path the checker cannot follow: it
// is neither emptied nor written, and the run fails.
TEST(ResultFileWithTwoNames, IsNotTouchedAndTheRunFails) {
  TemporaryDirectory directory;
  directory.Write({{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"other", kAcceptedResult}});
  fs::create_hard_link(fs::path(directory.path()) / "other", fs::path(directory.path()) / "res");

  const ProcessRun run = RunCheckerIn(directory, {"in", "out", "ans", "res"});

  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.standard_error, CannotCreate("res"));
  std::string result;
  ASSERT_TRUE(directory.Read("res", result));
  EXPECT_EQ(result, kAcceptedResult);
}

// A checked file named as the result file stays whole whenever the run ends, also when the run
// ends before that file's stream is opened.
struct EarlyEndCase {
  std::string name;
  Files files;
  std::vector<std::string> arguments;
  std::string console;
  std::string kept;  // the checked file that the result file name leads to
};

void PrintTo(const EarlyEndCase& c, std::ostream* out) {
  *out << c.name;
}

class CheckedFileAsResultFile : public testing::TestWithParam<EarlyEndCase> {};

TEST_P(CheckedFileAsResultFile, StaysWhole) {
  const EarlyEndCase& c = GetParam();
  TemporaryDirectory directory;
  directory.Write(c.files);
  std::string before;
  ASSERT_TRUE(directory.Read(c.kept, before));

  const ProcessRun run = RunCheckerIn(directory, c.arguments);

  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.standard_error, c.console);
  std::string after;
  ASSERT_TRUE(directory.Read(c.kept, after));
  EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CheckedFileAsResultFile,
    testing::Values(
        // The probe of the input fails before the output and the answer are opened.
        EarlyEndCase{"output_before_it_is_opened",
                     {{"in/file", ""}, {"out", "3 4"}, {"ans", "3 4"}},
                     {"in", "out", "ans", "out"},
                     Failure(kOpenError + "in"),
                     "out"},
        EarlyEndCase{"answer_before_it_is_opened",
                     {{"in/file", ""}, {"out", "3 4"}, {"ans", "3 4"}},
                     {"in", "out", "ans", "./ans"},
                     Failure(kOpenError + "in"),
                     "ans"},
        // A missing output is a presentation error, which would go into the unopened answer.
        EarlyEndCase{"answer_after_a_missing_output",
                     {{"in", ""}, {"ans", "3 4"}},
                     {"in", "out", "ans", "ans"},
                     CannotCreate("ans"),
                     "ans"},
        // Failures met while reading, with the named file open.
        EarlyEndCase{"answer_that_is_not_a_real",
                     {{"in", ""}, {"out", "3 4"}, {"ans", "x 4"}},
                     {"in", "out", "ans", "ans"},
                     Failure(NotAReal("x") + " (ans)"),
                     "ans"},
        EarlyEndCase{"input_when_the_answer_is_missing",
                     {{"in", "anything"}, {"out", "3 4"}},
                     {"in", "out", "missing", "in"},
                     Failure(kUnexpectedEnd + " (missing)"),
                     "in"},
        // A mistyped option before the files leaves the would-be result file alone.
        EarlyEndCase{"answer_after_a_mistyped_option",
                     {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}},
                     {"-x", "in", "out", "ans"},
                     Failure(kUsage),
                     "ans"},
        // A trailing slash makes a checked file fail to open, yet its name still guards it.
        EarlyEndCase{"input_named_with_a_trailing_slash",
                     {{"in", "anything"}, {"out", "3 4"}, {"ans", "3 4"}},
                     {"in/", "out", "ans", "in"},
                     CannotCreate("in"),
                     "in"},
        EarlyEndCase{"output_named_with_a_trailing_slash",
                     {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}},
                     {"in", "out/", "ans", "out"},
                     CannotCreate("out"),
                     "out"},
        EarlyEndCase{"answer_named_with_trailing_slashes",
                     {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}},
                     {"in", "out", "ans//", "ans"},
                     Failure(kUnexpectedEnd + " (ans//)"),
                     "ans"}),
    [](const testing::TestParamInfo<EarlyEndCase>& c) { return c.param.name; });

// A result file name that leads where a missing checked file would be: the checker does not create
// that file, which a rerun would then find.
TEST(MissingCheckedFileAsResultFile, IsNotCreated) {
  struct Run {
    std::vector<std::string> arguments;
    std::string missing;  // the checked file that is not there
  };
  const std::vector<Run> runs = {
      {{"in", "out", "ans", "out"}, "out"},
      {{"in", "out/", "ans", "out"}, "out"},
      {{"in/", "out", "ans", "in"}, "in"},
      // A link that leads to where the missing output would be.
      {{"in", "out", "ans", "link"}, "out"},
  };
  for (const Run& r : runs) {
    TemporaryDirectory directory;
    directory.Write({{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}});
    fs::remove(fs::path(directory.path()) / r.missing);
    fs::create_directory(fs::path(directory.path()) / "sub");
    fs::create_symlink("sub/../out", fs::path(directory.path()) / "link");

    const ProcessRun run = RunCheckerIn(directory, r.arguments);

    EXPECT_EQ(run.exit_code, 5) << r.arguments[3];
    EXPECT_EQ(run.standard_error, CannotCreate(r.arguments[3]));
    EXPECT_EQ(TypeOf(directory, r.missing), fs::file_type::not_found) << r.arguments[3];
  }
}

// A result file name that is a link to no file yet is no place for a new file: a verdict is only
// ever made where nothing is under the name, so that no link, made before the run or swapped in
// during it, can lead it elsewhere. A relative target is taken from the link's own folder.
TEST(ResultFileLinkToNoFile, IsAFailureAndMakesNothing) {
  for (const auto& [link, target] :
       {std::pair{"link", "verdicts/res"}, std::pair{"verdicts/link", "res"}}) {
    TemporaryDirectory directory;
    directory.Write({{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}});
    fs::create_directory(fs::path(directory.path()) / "verdicts");
    ASSERT_EQ(symlink(target, (directory.path() + "/" + link).c_str()), 0);

    const ProcessRun run = RunCheckerIn(directory, {"in", "out", "ans", link});

    EXPECT_EQ(run.exit_code, 5) << link;
    EXPECT_EQ(run.standard_error, CannotCreate(link));
    EXPECT_EQ(TypeOf(directory, "verdicts/res"), fs::file_type::not_found) << link;
    EXPECT_EQ(TypeOf(directory, link), fs::file_type::symlink);
  }
}

// Runs as user nobody where this is root, who could write anywhere.
ProcessRun RunUnprivileged(const TemporaryDirectory& directory,
                            const std::vector<std::string>& arguments) {
  const ProcessRun run = RunCheckerAsNobody(directory.path(), arguments, geteuid() == 0);
  EXPECT_NE(run.exit_code, kCannotOpenTheChecker);
  EXPECT_NE(run.exit_code, kCannotStartTheChecker);
  return run;
}

void SetMode(const TemporaryDirectory& directory, const std::string& name, mode_t mode) {
  ASSERT_EQ(chmod((directory.path() + "/" + name).c_str(), mode), 0) << name;
}

// A result file in a directory where it cannot be removed is emptied instead: an earlier verdict
// after a failed run, and a verdict whose writing failed partway under the file size limit. The
// limit, lowered for the test's own process while the run starts, passes to the run as user nobody.
TEST(ResultFileInALockedDirectory, IsLeftEmpty) {
  const struct {
    std::string answer;
    rlim_t sizeLimit;
    std::string console;
  } runs[] = {{"x 4", RLIM_INFINITY, Failure(NotAReal("x") + " (ans)")},
              {"3 4", kAcceptedResult.find('\n') + 1, CannotCreate("ro/r")}};
  for (const auto& c : runs) {
    TemporaryDirectory directory;
    directory.Write({{"in", ""}, {"out", "3 4"}, {"ans", c.answer}, {"ro/r", kAcceptedResult}});
    for (const char* name : {"in", "out", "ans", "ro/r"}) SetMode(directory, name, 0666);
    SetMode(directory, "ro", 0555);
    SetMode(directory, ".", 0755);
    rlimit own{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &own), 0);
    const rlimit limited{std::min(c.sizeLimit, own.rlim_cur), own.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const ProcessRun run = RunUnprivileged(directory, {"in", "out", "ans", "ro/r"});
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &own), 0);
    if (run.exit_code == kCannotBecomeNobody) GTEST_SKIP() << "cannot become user nobody";

    EXPECT_EQ(run.exit_code, 5);
    EXPECT_EQ(run.standard_error, c.console);
    std::string result;
    ASSERT_TRUE(directory.Read("ro/r", result));
    EXPECT_EQ(result, "");
    SetMode(directory, "ro", 0755);
  }
}

// A result file that is the input by a hard link, the input lying in a directory that the checker
// may not search: the checker cannot open the input nor tell the two apart, and writes neither.
TEST(ResultFileLinkedToAnUnreachableInput, IsNotWritten) {
  TemporaryDirectory directory;
  directory.Write({{"priv/in", "the test"}, {"pub/out", "3 4"}, {"pub/ans", "3 4"}});
  fs::create_hard_link(fs::path(directory.path()) / "priv/in",
                       fs::path(directory.path()) / "pub/r");
  for (const char* name : {"priv/in", "pub/out", "pub/ans"}) SetMode(directory, name, 0666);
  SetMode(directory, "pub", 0777);
  SetMode(directory, "priv", 0700);
  SetMode(directory, ".", 0755);

  const ProcessRun run = RunUnprivileged(directory, {"priv/in", "pub/out", "pub/ans", "pub/r"});
  if (run.exit_code == kCannotBecomeNobody) GTEST_SKIP() << "cannot become user nobody";

  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.standard_error, CannotCreate("pub/r"));
  std::string input;
  ASSERT_TRUE(directory.Read("priv/in", input));
  EXPECT_EQ(input, "the test");
}

}  // namespace
