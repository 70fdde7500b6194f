// The checker asked for its usage or its version instead of a check: standard output, exit code 0.
// Every other parameter list is a check, or the usage failure.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "expected_texts.h"

namespace {

using namespace expected;

ProcessRun RunCheckerWith(const std::vector<std::string>& arguments) {
  TemporaryDirectory directory;
  return RunChecker(directory.path(), "checker", arguments);
}

TEST(CheckerInformation, HelpGivesTheCallFormAndEveryExitCode) {
  const ProcessRun run = RunCheckerWith({"--help"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.standard_error, "");
  const std::string& help = run.standard_output;
  EXPECT_TRUE(help.starts_with(
      "Usage: checker [--] <input file> <output file> <answer file> [<result file>]\n"))
      << help;
  for (const std::string code : {"0", "1", "2", "5", "255"}) {
    EXPECT_NE(help.find("\n  " + code + " "), std::string::npos) << "exit code " << code;
  }
  for (const std::string option : {"--help", "--version", "--"}) {
    EXPECT_NE(help.find("\n  " + option + " "), std::string::npos) << option;
  }
  EXPECT_TRUE(
      help.ends_with("\nThe manual is checker(1): man checker, or doc/checker.1.html in the "
                     "Windows release.\n"))
      << help;
}

TEST(CheckerInformation, VersionIsTheProjectVersion) {
  const ProcessRun run = RunCheckerWith({"--version"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.standard_error, "");
  EXPECT_EQ(run.standard_output, "checker " JUDGE_VERSION "\n");
}

// The request is judged on the parameters as the checker splits them: blanks around the word and
// empty arguments do not count.
TEST(CheckerInformation, RequestIsTheOnlyParameterAsSplit) {
  const ProcessRun run = RunCheckerWith({"  --version\t"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.standard_output, "checker " JUDGE_VERSION "\n");
}

TEST(CheckerInformation, AnythingElseIsTheUsageFailure) {
  const std::vector<std::string> cases[] = {
      {"--help", "out"},
      {"--version", "--help"},
      {"--HELP"},
      {"-h"},
      {"--help=all"},
      {"help"},
      {"-V"},
      {"--vers"},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const ProcessRun run = RunCheckerWith(arguments);
    EXPECT_EQ(run.exit_code, 5);
    EXPECT_TRUE(run.standard_error.starts_with(kFailure + " " + kUsageHeading)) << run.standard_error;
    EXPECT_EQ(run.standard_output, "");
  }
}

// Three parameters are a check even when one of them looks like a request.
TEST(CheckerInformation, RequestAmongFileNamesIsAFileName) {
  TemporaryDirectory directory;
  directory.Write("--help", "3 4");
  directory.Write("ans", "3 4");
  const ProcessRun run = RunChecker(directory.path(), "checker", {"in", "--help", "ans"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.standard_error, Accepted());
  EXPECT_EQ(run.standard_output, "");
}

}  // namespace
