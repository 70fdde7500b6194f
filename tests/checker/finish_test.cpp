// Finish on its own, for every kind of result code, in child processes: the verdict text, the
// result file and the exit code.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "check_streams.h"
#include "child_process.h"
#include "classic_report.h"
#include "expected_texts.h"
#include "platform/console.h"
#include "platform/files.h"
#include "verdict.h"

namespace {

using namespace expected;

struct FinishRun {
  ProcessRun child;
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
    SetClassicReport(with_result_file ? directory.path() + "/res" : "");
    OpenStream(outputStream, directory.path() + "/out", roleOutput);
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
  std::optional<int> result_number;  // none: a failure, which never reaches the result file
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
  EXPECT_EQ(run.child.standard_error, c.console);
  EXPECT_FALSE(run.result_written);
}

TEST_P(FinishCode, IntoTheResultFile) {
  const CodeCase& c = GetParam();
  const FinishRun run = RunFinish(c.code, "note", true);
  if (!c.result_number) {
    EXPECT_EQ(run.child.exit_code, 5);
    EXPECT_EQ(run.child.standard_error, c.console);
    EXPECT_FALSE(run.result_written);
  } else {
    EXPECT_EQ(run.child.exit_code, 0);
    EXPECT_EQ(run.child.standard_error, "");
    ASSERT_TRUE(run.result_written);
    EXPECT_EQ(run.result, ResultLines(*c.result_number, c.description, "note"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FinishCode,
    testing::Values(
        CodeCase{0, 0, ConsoleLine(kAccepted, "note"), 0, kAccepted},
        CodeCase{2, 2, PresentationError("note"), 2, kPresentationError},
        CodeCase{3, 5, Failure(kInvalidCode), {}, ""},
        CodeCase{4, 5, Failure(kInvalidCode), {}, ""},  // 3 and 4 are no result codes
        CodeCase{5, 5, Failure("note"), {}, ""},
        CodeCase{6, 6, ConsoleLine("PC" + kPartial, "note"), 6, "PC" + kPartial},
        CodeCase{7, 7, ConsoleLine("PC1" + kPartial, "note"), 7, "PC1" + kPartial},
        CodeCase{127, 127, ConsoleLine("PC121" + kPartial, "note"), 127, "PC121" + kPartial},
        CodeCase{-1, 255, ConsoleLine("PC-7" + kPartial, "note"), -1, "PC-7" + kPartial},
        CodeCase{-128, 128, ConsoleLine("PC-134" + kPartial, "note"), -128, "PC-134" + kPartial}),
    [](const testing::TestParamInfo<CodeCase>& code_case) {
      const int code = code_case.param.code;
      return code < 0 ? "minus_" + std::to_string(-code) : "code_" + std::to_string(code);
    });

TEST(FinishComment, OfTheFullLengthIsCutOnTheConsoleOnly) {
  std::string comment;
  for (int i = 0; i < 255; ++i) comment += static_cast<char>('a' + i % 26);

  const FinishRun console = RunFinish(rcWrongAnswer, comment, false);
  EXPECT_EQ(console.child.exit_code, 1);
  EXPECT_EQ(console.child.standard_error, kWrongAnswer + " " + comment.substr(0, 254));

  const FinishRun file = RunFinish(rcWrongAnswer, comment, true);
  EXPECT_EQ(file.child.exit_code, 0);
  EXPECT_EQ(file.result, ResultLines(1, kWrongAnswer, comment));
}

// A read error met while an acceptance checks the rest of the output enters Finish once more, as
// a failure that ends the run: no result file, exit code 5. The output opens on a blank, read at
// once; its file is then closed under the stream, so that the next read fails.
TEST(FinishAgain, ReadErrorWhileCheckingTheRestEndsAsAFailure) {
  TemporaryDirectory directory;
  directory.Write("out", " ");
  const ProcessRun run = RunDetached([&] {
    SetUpConsole();
    SetClassicReport(directory.path() + "/res");
    OpenStream(outputStream, directory.path() + "/out", roleOutput);
    CloseFile(outputStream.textFile.handle);
    Finish(rcOk, ShortString());
  });
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.standard_error, Failure(kReadError));
  std::string result;
  EXPECT_FALSE(directory.Read("res", result));
}

}  // namespace
