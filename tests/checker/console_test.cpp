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
#include "conventions/classic/report.h"
#include "platform/console.h"
#include "verdict.h"

namespace {

const std::string kLightGrey = "\x1b[37m";
const std::string kLightGreen = "\x1b[92m";
const std::string kLightCyan = "\x1b[96m";
const std::string kLightRed = "\x1b[91m";
const std::string kYellow = "\x1b[93m";
const std::string kDefault = "\x1b[39m";

ChildResult RunCheckerOnTerminal(const std::string& output, const std::string& answer,
                                 const std::vector<std::string>& environment = {}) {
  TemporaryDirectory directory;
  directory.Write("in", "");
  directory.Write("out", output);
  directory.Write("ans", answer);
  return RunOnTerminal([&] {
    ExecChecker(directory.path(), "checker", {"in", "out", "ans"}, environment);
  });
}

const std::string kMissingAnswer =
    " Неожиданный конец файла, ожидалось вещественное число (ans) \r\n";

TEST(TerminalConsole, AcceptanceInLightGreen) {
  const ChildResult run = RunCheckerOnTerminal("3 4\n", "3 4\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.console, kLightGreen + "ok" + kLightGrey + "  \r\n" + kDefault);
}

TEST(TerminalConsole, DowngradedAcceptanceInLightCyan) {
  const ChildResult run = RunCheckerOnTerminal("3 4 5", "3 4");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.console, kLightCyan + "PE Неверный формат вывода" + kLightGrey +
                             " Лишняя информация в выходном файле \r\n" + kDefault);
}

TEST(TerminalConsole, WrongAnswerAndPresentationErrorInLightRed) {
  const ChildResult wrong = RunCheckerOnTerminal("9 9", "5 7");
  EXPECT_EQ(wrong.exit_code, 1);
  EXPECT_EQ(wrong.console,
            kLightRed + "WA Неверный ответ" + kLightGrey + " Error in distance \r\n" + kDefault);

  const ChildResult malformed = RunCheckerOnTerminal("3 x", "3 4");
  EXPECT_EQ(malformed.exit_code, 2);
  EXPECT_EQ(malformed.console, kLightRed + "PE Неверный формат вывода" + kLightGrey +
                                   " Вместо \"x\" ожидалось вещественное число \r\n" + kDefault);
}

TEST(TerminalConsole, FailureRingsTheBell) {
  const ChildResult run = RunCheckerOnTerminal("3 4", "");
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.console, kLightRed + "ОШИБКА" + "\a" + kLightGrey + kMissingAnswer + kDefault);
}

// NO_COLOR (when not empty) and TERM=dumb take the colour sequences away, and nothing else: the
// texts, their line breaks and the bell stay.
TEST(TerminalConsole, EnvironmentCanRefuseTheColours) {
  const std::string coloured = kLightRed + "ОШИБКА\a" + kLightGrey + kMissingAnswer + kDefault;
  const std::string plain = "ОШИБКА\a" + kMissingAnswer;
  const struct {
    std::vector<std::string> environment;
    std::string console;
  } cases[] = {
      {{"NO_COLOR=1"}, plain},   {{"TERM=dumb"}, plain},     {{"NO_COLOR=1", "TERM=xterm"}, plain},
      {{"NO_COLOR="}, coloured}, {{"TERM=xterm"}, coloured}, {{"TERM=dumber"}, coloured},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::PrintToString(row.environment));
    const ChildResult run = RunCheckerOnTerminal("3 4", "", row.environment);
    EXPECT_EQ(run.exit_code, 5);
    EXPECT_EQ(run.console, row.console);
  }
}

TEST(TerminalConsole, UsageTextKeepsItsLineBreak) {
  TemporaryDirectory directory;
  const ChildResult run =
      RunOnTerminal([&] { ExecChecker(directory.path(), "C:\\JUDGE\\CHECK.EXE", {"A.IN"}); });
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.console, kLightRed + "ОШИБКА\a" + kLightGrey +
                             " Тестирующая программа должна вызываться со следующими "
                             "параметрами:\r\nCHECK.EXE <input file> <output file> <answer file> "
                             "[<result file>] \r\n" +
                             kDefault);
}

TEST(TerminalConsole, PartialVerdictInYellow) {
  const ChildResult run = RunOnTerminal([] {
    SetUpConsole();
    Finish(7, ShortString("half"));
  });
  EXPECT_EQ(run.exit_code, 7);
  EXPECT_EQ(run.console,
            kYellow + "PC1 Частично верный ответ" + kLightGrey + " half \r\n" + kDefault);
}

TEST(TerminalConsole, ResultFileLeavesTheTerminalUntouched) {
  TemporaryDirectory directory;
  directory.Write("in", "");
  directory.Write("out", "9 9");
  directory.Write("ans", "3 4");
  const ChildResult run = RunOnTerminal([&] {
    ExecChecker(directory.path(), "checker", {"in", "out", "ans", "res"});
  });
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.console, "");
}

// A harness that redirects standard error gets the verdict there, and the terminal of the process
// is left alone.
TEST(TerminalConsole, RedirectedStandardErrorGetsThePlainTextInstead) {
  TemporaryDirectory directory;
  directory.Write("out", "3 4");
  const std::string log = directory.path() + "/log";
  const ChildResult run = RunOnTerminal([&] {
    dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
    ExecChecker(directory.path(), "checker", {"in", "out", "ans"});
  });
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.console, "");
  std::string logged;
  ASSERT_TRUE(directory.Read("log", logged));
  EXPECT_EQ(logged, "ОШИБКА" + kMissingAnswer);
}

// Standard error that is no terminal gets the same text without sequences or bell; standard output
// gets nothing.
TEST(DetachedConsole, StandardErrorGetsPlainText) {
  TemporaryDirectory directory;
  directory.Write("out", "3 4");
  const ChildResult run = RunDetached([&] {
    ExecChecker(directory.path(), "checker", {"in", "out", "ans"});
  });
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.console, "ОШИБКА" + kMissingAnswer);
  EXPECT_EQ(run.standard_output, "");
}

// A console nobody reads any more does not end the checker with a signal: the exit code still
// carries the verdict.
TEST(DetachedConsole, ClosedPipeLeavesTheExitCode) {
  TemporaryDirectory directory;
  directory.Write("out", "9 9");
  directory.Write("ans", "3 4");
  const ChildResult run = RunDetached([&] {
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
