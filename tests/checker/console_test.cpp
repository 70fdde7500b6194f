// The console is standard error. On a real pseudo-terminal: colours as foreground sequences unless
// the environment refuses them, the texts as UTF-8, the checker's own line ends, the bell on a
// failure and the default colour restored at the end. Anywhere else: the plain text.

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "check_streams.h"
#include "child_process.h"
#include "classic_report.h"
#include "expected_texts.h"
#include "platform/console.h"
#include "verdict.h"

namespace {

using namespace expected;

const std::string kLightGrey = "\x1b[37m";
const std::string kLightGreen = "\x1b[92m";
const std::string kLightCyan = "\x1b[96m";
const std::string kLightRed = "\x1b[91m";
const std::string kYellow = "\x1b[93m";
const std::string kDefault = "\x1b[39m";

ProcessRun RunCheckerOnTerminal(const std::string& output, const std::string& answer,
                                 const std::vector<std::string>& environment = {}) {
  TemporaryDirectory directory;
  directory.Write("in", "");
  directory.Write("out", output);
  directory.Write("ans", answer);
  return RunOnTerminal([&] {
    ExecChecker(directory.path(), "checker", {"in", "out", "ans"}, environment);
  });
}

// A verdict's line on the terminal: the verdict in its colour, the bell after a failure's, the
// comment in light grey, and the default colour at the end.
std::string TerminalLine(const std::string& colour, const std::string& verdict,
                         const std::string& comment, const std::string& bell = "") {
  return colour + verdict + bell + kLightGrey + " " + comment + " \r\n" + kDefault;
}

const std::string kMissingAnswer = kUnexpectedEnd + " (ans)";

struct VerdictCase {
  std::string name;
  std::string output;
  std::string answer;
  int exit_code;
  std::string console;
};

class TerminalVerdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(TerminalVerdict, InItsColour) {
  const VerdictCase& c = GetParam();
  const ProcessRun run = RunCheckerOnTerminal(c.output, c.answer);
  EXPECT_EQ(run.exit_code, c.exit_code);
  EXPECT_EQ(run.standard_error, c.console);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, TerminalVerdict,
    testing::Values(VerdictCase{"acceptance_in_light_green", "3 4\n", "3 4\n", 0,
                                TerminalLine(kLightGreen, kAccepted, "")},
                    VerdictCase{"downgraded_acceptance_in_light_cyan", "3 4 5", "3 4", 2,
                                TerminalLine(kLightCyan, kPresentationError, kExtraOutput)},
                    VerdictCase{"wrong_answer_in_light_red", "9 9", "5 7", 1,
                                TerminalLine(kLightRed, kWrongAnswer, kErrorInDistance)},
                    VerdictCase{"presentation_error_in_light_red", "3 x", "3 4", 2,
                                TerminalLine(kLightRed, kPresentationError, NotAReal("x"))},
                    VerdictCase{"failure_rings_the_bell", "3 4", "", 5,
                                TerminalLine(kLightRed, kFailure, kMissingAnswer, "\a")}),
    [](const testing::TestParamInfo<VerdictCase>& c) { return c.param.name; });

// NO_COLOR (when not empty) and TERM=dumb take the colour sequences away, and nothing else: the
// texts, their line breaks and the bell stay.
TEST(TerminalConsole, EnvironmentCanRefuseTheColours) {
  const std::string coloured = TerminalLine(kLightRed, kFailure, kMissingAnswer, "\a");
  const std::string plain = kFailure + "\a " + kMissingAnswer + " \r\n";
  const struct {
    std::vector<std::string> environment;
    std::string console;
  } cases[] = {
      {{"NO_COLOR=1"}, plain},   {{"TERM=dumb"}, plain},     {{"NO_COLOR=1", "TERM=xterm"}, plain},
      {{"NO_COLOR="}, coloured}, {{"TERM=xterm"}, coloured}, {{"TERM=dumber"}, coloured},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::PrintToString(row.environment));
    const ProcessRun run = RunCheckerOnTerminal("3 4", "", row.environment);
    EXPECT_EQ(run.exit_code, 5);
    EXPECT_EQ(run.standard_error, row.console);
  }
}

// The hint names the program without its folder, whichever way the path is written.
TEST(TerminalConsole, UsageTextKeepsItsLineBreak) {
  const struct {
    std::string path, inUsage, inHint;
  } calls[] = {{"C:\\JUDGE\\CHECK.EXE", "CHECK.EXE", "CHECK.EXE"},
               {"/usr/local/bin/checker", "/usr/local/bin/checker", "checker"}};
  for (const auto& call : calls) {
    TemporaryDirectory directory;
    const ProcessRun run =
        RunOnTerminal([&] { ExecChecker(directory.path(), call.path, {"A.IN"}); });
    EXPECT_EQ(run.exit_code, 5);
    EXPECT_EQ(run.standard_error,
              TerminalLine(kLightRed, kFailure, kUsageHeading + call.inUsage + kUsageTail, "\a") +
                  "The call and the verdicts in English: " + call.inHint + " --help\r\n");
  }
}

TEST(TerminalConsole, PartialVerdictInYellow) {
  const ProcessRun run = RunOnTerminal([] {
    SetUpConsole();
    SetClassicReport();
    Finish(7, ShortString("half"));
  });
  EXPECT_EQ(run.exit_code, 7);
  EXPECT_EQ(run.standard_error, TerminalLine(kYellow, "PC1" + kPartial, "half"));
}

TEST(TerminalConsole, ResultFileLeavesTheTerminalUntouched) {
  TemporaryDirectory directory;
  directory.Write("in", "");
  directory.Write("out", "9 9");
  directory.Write("ans", "3 4");
  const ProcessRun run = RunOnTerminal([&] {
    ExecChecker(directory.path(), "checker", {"in", "out", "ans", "res"});
  });
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.standard_error, "");
}

// A harness that redirects standard error gets the verdict there, and the terminal of the process
// is left alone.
TEST(TerminalConsole, RedirectedStandardErrorGetsThePlainTextInstead) {
  TemporaryDirectory directory;
  directory.Write("out", "3 4");
  const std::string log = directory.path() + "/log";
  const ProcessRun run = RunOnTerminal([&] {
    dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
    ExecChecker(directory.path(), "checker", {"in", "out", "ans"});
  });
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.standard_error, "");
  std::string logged;
  ASSERT_TRUE(directory.Read("log", logged));
  EXPECT_EQ(logged, Failure(kMissingAnswer));
}

// Standard error that is no terminal gets the same text without sequences or bell; standard output
// gets nothing.
TEST(DetachedConsole, StandardErrorGetsPlainText) {
  TemporaryDirectory directory;
  directory.Write("out", "3 4");
  const ProcessRun run = RunDetached([&] {
    ExecChecker(directory.path(), "checker", {"in", "out", "ans"});
  });
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.standard_error, Failure(kMissingAnswer));
  EXPECT_EQ(run.standard_output, "");
}

// A console nobody reads any more does not end the checker with a signal: the exit code still
// carries the verdict.
TEST(DetachedConsole, ClosedPipeLeavesTheExitCode) {
  TemporaryDirectory directory;
  directory.Write("out", "9 9");
  directory.Write("ans", "3 4");
  const ProcessRun run = RunDetached([&] {
    int closed_pipe[2];
    if (pipe(closed_pipe) != 0) _exit(114);
    close(closed_pipe[0]);
    dup2(closed_pipe[1], STDERR_FILENO);
    std::signal(SIGPIPE, SIG_DFL);
    ExecChecker(directory.path(), "checker", {"in", "out", "ans"});
  });
  EXPECT_EQ(run.exit_code, 1);
}

}  // namespace
