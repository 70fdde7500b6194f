// Parts of the check streams that the checker's own run cannot reach.

#include <gtest/gtest.h>

#include <string>

#include "check_streams.h"
#include "conventions/classic/report.h"
#include "child_process.h"
#include "expected_texts.h"
#include "platform/console.h"

namespace {

using namespace expected;

// Taking a byte at the end fails the check, naming the file unless it is the contestant's output.
TEST(TakeCharAtEnd, FailsInEveryRole) {
  TemporaryDirectory directory;
  directory.Write("empty", "");
  const std::string empty = directory.path() + "/empty";
  const ChildResult output = RunDetached([&] {
    SetUpConsole();
    SetReport(ReportClassicVerdict);
    OpenStream(outputStream, empty, roleOutput);
    TakeChar(outputStream);
  });
  EXPECT_EQ(output.exit_code, 5);
  EXPECT_EQ(output.console, Failure(kReadAfterEnd));

  // An answer file that did not open is empty from the start.
  const ChildResult answer = RunDetached([] {
    SetUpConsole();
    SetReport(ReportClassicVerdict);
    OpenStream(answerStream, "no such file", roleAnswer);
    PeekOrFail(answerStream);
  });
  EXPECT_EQ(answer.exit_code, 5);
  EXPECT_EQ(answer.console, Failure(kReadAfterEnd + " (no such file)"));
}

TEST(SkipChars, StopsAtTheFirstByteOutsideTheSetAndAtEndMark) {
  TemporaryDirectory directory;
  directory.Write("f", "aab" + std::string(300000, 'a') +
                           "\x1A"
                           "a");
  const std::string name = directory.path() + "/f";
  const ChildResult run = RunDetached([&] {
    OpenStream(inputStream, name, roleInput);
    SkipChars(inputStream, ByteSet{'a'});
    if (inputStream.lookahead != 'b') _exit(1);
    TakeChar(inputStream);
    SkipChars(inputStream, ByteSet{'a', EndMark});
    _exit(AtEnd(inputStream) ? 0 : 2);
  });
  EXPECT_EQ(run.exit_code, 0);
}

}  // namespace
