// Parts of the check streams that the checker's own run cannot reach, and the fast separator scan
// against the plain byte-by-byte rule.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "check_streams.h"
#include "child_process.h"
#include "platform/console.h"
#include "separator_scan.h"

namespace {

// Taking a byte at the end fails the check, naming the file unless it is the contestant's output.
TEST(TakeCharAtEnd, FailsInEveryRole) {
  TemporaryDirectory directory;
  directory.Write("empty", "");
  const std::string empty = directory.path() + "/empty";
  const ChildResult output = RunDetached([&] {
    SetUpConsole();
    OpenStream(outputStream, empty, roleOutput);
    TakeChar(outputStream);
  });
  EXPECT_EQ(output.exit_code, 5);
  EXPECT_EQ(output.console, "ОШИБКА Чтение после конца файла \r\n");

  // An answer file that did not open is empty from the start.
  const ChildResult answer = RunDetached([] {
    SetUpConsole();
    OpenStream(answerStream, "no such file", roleAnswer);
    PeekOrFail(answerStream);
  });
  EXPECT_EQ(answer.exit_code, 5);
  EXPECT_EQ(answer.console, "ОШИБКА Чтение после конца файла (no such file) \r\n");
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

std::size_t CountByRule(const std::vector<std::uint8_t>& bytes, std::size_t start) {
  std::size_t count = 0;
  while (start + count < bytes.size() && SeparatorChars.Contains(bytes[start + count])) ++count;
  return count;
}

// Runs of separators of every length up to a few vectors, ended by every byte value, at every
// alignment.
TEST(CountLeadingSeparators, AgreesWithTheRule) {
  std::mt19937 random(26);
  const std::uint8_t separators[] = {9, 10, 13, 32};
  std::vector<std::uint8_t> bytes(600);
  for (int stop = 0; stop < 256; ++stop) {
    for (std::size_t length = 0; length < 300; length += 1 + length / 16) {
      for (auto& byte : bytes) byte = separators[random() % 4];
      const std::size_t start = random() % 64;
      bytes[start + length] = static_cast<std::uint8_t>(stop);
      EXPECT_EQ(CountLeadingSeparators(bytes.data() + start, bytes.size() - start),
                CountByRule(bytes, start))
          << "stop " << stop << ", run " << length;
    }
  }
  for (auto& byte : bytes) byte = ' ';
  EXPECT_EQ(CountLeadingSeparators(bytes.data(), bytes.size()), bytes.size());
  EXPECT_EQ(CountLeadingSeparators(bytes.data(), 0), 0u);
}

}  // namespace
