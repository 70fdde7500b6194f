// Finish on its own, for every kind of result code, in child processes: the verdict text, the
// result file and the exit code.

#include <gtest/gtest.h>

#include <string>

#include "check_streams.h"
#include "child_process.h"
#include "conventions/classic/report.h"
#include "platform/console.h"
#include "platform/files.h"
#include "verdict.h"

namespace {

struct FinishRun {
  ChildResult child;
  bool result_written = false;
  std::string result;  // UTF-8
};

// Finish with code and comment, on the console or, with a result file, into "res". The contestant's
// output is an empty file, so that an acceptance stays one.
FinishRun RunFinish(ResultCode code, const std::string& comment, bool with_result_file) {
  TemporaryDirectory directory;
  directory.Write("out", "");
  FinishRun run;
  run.child = RunDetached([&] {
    SetUpConsole();
    OpenStream(outputStream, directory.path() + "/out", roleOutput);
    if (with_result_file) ResultFileName = directory.path() + "/res";
    Finish(code, ShortString(comment));
  });
  std::string bytes;
  run.result_written = directory.Read("res", bytes);
  run.result = Cp866ToUtf8(bytes);
  return run;
}

struct CodeCase {
  ResultCode code;
  int console_exit_code;
  std::string console;
  std::string result_number;  // empty: a failure, which never reaches the result file
  std::string description;
};

void PrintTo(const CodeCase& code_case, std::ostream* out) {
  *out << int{code_case.code};
}

class FinishCode : public testing::TestWithParam<CodeCase> {};

TEST_P(FinishCode, OnTheConsole) {
  const CodeCase& c = GetParam();
  const FinishRun run = RunFinish(c.code, "note", false);
  EXPECT_EQ(run.child.exit_code, c.console_exit_code);
  EXPECT_EQ(run.child.console, c.console);
  EXPECT_FALSE(run.result_written);
}

TEST_P(FinishCode, IntoTheResultFile) {
  const CodeCase& c = GetParam();
  const FinishRun run = RunFinish(c.code, "note", true);
  if (c.result_number.empty()) {
    EXPECT_EQ(run.child.exit_code, 5);
    EXPECT_EQ(run.child.console, c.console);
    EXPECT_FALSE(run.result_written);
  } else {
    EXPECT_EQ(run.child.exit_code, 0);
    EXPECT_EQ(run.child.console, "");
    ASSERT_TRUE(run.result_written);
    EXPECT_EQ(run.result, ".Result Number = " + c.result_number + "\r\n.Result Description = " +
                              c.description + "\r\n.Check Comments = note\r\n");
  }
}

const std::string kPartial = " Частично верный ответ";

INSTANTIATE_TEST_SUITE_P(
    Codes, FinishCode,
    testing::Values(
        CodeCase{0, 0, "ok note \r\n", "0", "ok"},
        CodeCase{2, 2, "PE Неверный формат вывода note \r\n", "2", "PE Неверный формат вывода"},
        CodeCase{3, 5, "ОШИБКА Неверный код результата проверки \r\n", "", ""},
        CodeCase{4, 5, "ОШИБКА Неверный код результата проверки \r\n", "", ""},
        CodeCase{5, 5, "ОШИБКА note \r\n", "", ""},
        CodeCase{6, 6, "PC" + kPartial + " note \r\n", "6", "PC" + kPartial},
        CodeCase{7, 7, "PC1" + kPartial + " note \r\n", "7", "PC1" + kPartial},
        CodeCase{127, 127, "PC121" + kPartial + " note \r\n", "127", "PC121" + kPartial},
        CodeCase{-1, 255, "PC-7" + kPartial + " note \r\n", "-1", "PC-7" + kPartial},
        CodeCase{-128, 128, "PC-134" + kPartial + " note \r\n", "-128", "PC-134" + kPartial}),
    [](const testing::TestParamInfo<CodeCase>& code_case) {
      const int code = code_case.param.code;
      return code < 0 ? "minus_" + std::to_string(-code) : "code_" + std::to_string(code);
    });

TEST(FinishComment, OfTheFullLengthIsCutOnTheConsoleOnly) {
  std::string comment;
  for (int i = 0; i < 255; ++i) comment += static_cast<char>('a' + i % 26);

  const FinishRun console = RunFinish(rcWrongAnswer, comment, false);
  EXPECT_EQ(console.child.exit_code, 1);
  EXPECT_EQ(console.child.console, "WA Неверный ответ " + comment.substr(0, 254));

  const FinishRun file = RunFinish(rcWrongAnswer, comment, true);
  EXPECT_EQ(file.child.exit_code, 0);
  EXPECT_EQ(file.result,
            ".Result Number = 1\r\n.Result Description = WA Неверный ответ\r\n"
            ".Check Comments = " +
                comment + "\r\n");
}

}  // namespace

// A read error met while an acceptance checks the rest of the output enters Finish once more, as
// a failure that ends the run: no result file, exit code 5.
TEST(FinishAgain, ReadErrorWhileCheckingTheRestEndsAsAFailure) {
  TemporaryDirectory directory;
  const ChildResult run = RunDetached([&] {
    SetUpConsole();
    ResultFileName = directory.path() + "/res";
    outputStream.role = roleOutput;
    outputStream.isOpen = true;
    outputStream.lookahead = ' ';
    outputStream.textFile.handle = OpenForReading(directory.path());  // a read of it fails
    Finish(rcOk, ShortString());
  });
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.console, "ОШИБКА Ошибка чтения файла \r\n");
  std::string result;
  EXPECT_FALSE(directory.Read("res", result));
}
