// The result file of the built checker when the result file name leads to one of the checked
// files: a checked file is never written over.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "check_streams.h"
#include "child_process.h"
#include "platform/console.h"
#include "verdict.h"

namespace {

namespace fs = std::filesystem;
using Files = std::vector<std::pair<std::string, std::string>>;

std::string Failure(const std::string& comment) {
  return "ОШИБКА " + comment + " \r\n";
}
std::string CannotCreate(const std::string& name) {
  return Failure("Невозможно создать файл с результатом проверки " + name);
}

ChildResult RunChecker(const TemporaryDirectory& directory,
                       const std::vector<std::string>& arguments) {
  return RunDetached([&] { ExecChecker(directory.path(), "checker", arguments); });
}

void WriteFiles(const TemporaryDirectory& directory, const Files& files) {
  for (const auto& [name, contents] : files) directory.Write(name, contents);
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

TEST_P(ResultFileIsACheckedFile, IsNotWrittenAndTheRunFails) {
  const CheckedCase& c = GetParam();
  TemporaryDirectory directory;
  WriteFiles(directory, kCheckedFiles);
  const std::string result_name = c.way.name(directory.path(), c.target);

  const ChildResult run = RunChecker(directory, {"in", "out", "ans", result_name});

  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.console, CannotCreate(result_name));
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
  WriteFiles(directory, {{"ans", "3 4"}});
  const std::string path = directory.path();
  const ChildResult run = RunDetached([&] {
    SetUpConsole();
    CheckedFileNames = {"", "", path + "/ans"};
    ResultFileName = path + "/moved";
    OpenStream(answerStream, CheckedFileNames[roleAnswer], roleAnswer);
    if (rename((path + "/ans").c_str(), ResultFileName.c_str()) != 0) _exit(114);
    Finish(rcWrongAnswer, ShortString("Error in distance"));
  });
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.console, CannotCreate(path + "/moved"));
  std::string moved;
  ASSERT_TRUE(directory.Read("moved", moved));
  EXPECT_EQ(moved, "3 4");
}

}  // namespace
