// Parts of the check streams that the checker's own run cannot reach.

#include <gtest/gtest.h>

#include <string>

#include "check_streams.h"
#include "child_process.h"
#include "recorded_verdict.h"

namespace {

// Taking a byte at the end fails the check, naming the file unless it is the contestant's output
// (which the classic texts then leave out).
TEST(TakeCharAtEnd, FailsInEveryRole) {
  TemporaryDirectory directory;
  directory.Write("empty", "");
  const std::string empty = directory.path() + "/empty";
  const RecordedVerdict output = RecordVerdict([&] {
    OpenStream(outputStream, empty, roleOutput);
    TakeChar(outputStream);
  });
  EXPECT_EQ(output.code, rcFail);
  EXPECT_EQ(output.reason, Reason::kReadAfterEnd);
  EXPECT_EQ(output.role, FileRole::kOutput);

  // An answer file that did not open is empty from the start.
  const RecordedVerdict answer = RecordVerdict([] {
    OpenStream(answerStream, "no such file", roleAnswer);
    PeekOrFail(answerStream);
  });
  EXPECT_EQ(answer.code, rcFail);
  EXPECT_EQ(answer.reason, Reason::kReadAfterEnd);
  EXPECT_EQ(answer.role, FileRole::kAnswer);
  EXPECT_EQ(answer.name, "no such file");
  EXPECT_EQ(answer.state, FileState::kMissing);
}

TEST(SkipChars, StopsAtTheFirstByteOutsideTheSetAndAtEndMark) {
  TemporaryDirectory directory;
  directory.Write("f", "aab" + std::string(300000, 'a') +
                           "\x1A"
                           "a");
  const std::string name = directory.path() + "/f";
  const ProcessRun run = RunDetached([&] {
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
