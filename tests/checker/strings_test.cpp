// The checker's two strings of its own: LongString, which holds names of any length (inline while
// they are short, on the heap beyond), and DecimalText, which writes the numbers of its texts.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

#include "long_string.h"
#include "short_string.h"

namespace {

// A text of the given length, each byte telling its position, so that a lost or moved byte shows.
std::string Pattern(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

// A string must hold its bytes and the zero after them whatever the system later reads.
void ExpectHolds(const LongString& string, const std::string& expected) {
  EXPECT_EQ(std::string(string.View()), expected);
  EXPECT_EQ(string.Size(), expected.size());
  EXPECT_EQ(std::string(string.CString()), expected);
}

// Lengths about the end of the inline room and far beyond it.
const std::size_t kLengths[] = {0,
                                1,
                                LongString::kInlineCapacity - 1,
                                LongString::kInlineCapacity,
                                LongString::kInlineCapacity + 1,
                                4 * LongString::kInlineCapacity + 3,
                                70000};

TEST(LongString, HoldsTextsOfEveryLengthThroughCopiesAndMoves) {
  for (const std::size_t length : kLengths) {
    SCOPED_TRACE(length);
    const std::string text = Pattern(length);
    const LongString original(text);
    ExpectHolds(original, text);
    LongString copy(original);
    ExpectHolds(copy, text);
    LongString moved(std::move(copy));
    ExpectHolds(moved, text);
    ExpectHolds(copy, "");  // NOLINT(bugprone-use-after-move): a moved-from string is empty
    LongString assigned("x");
    assigned = moved;
    ExpectHolds(assigned, text);
    LongString moveAssigned(Pattern(3 * LongString::kInlineCapacity));
    moveAssigned = std::move(assigned);
    ExpectHolds(moveAssigned, text);
    moveAssigned.Clear();
    ExpectHolds(moveAssigned, "");
  }
}

TEST(LongString, AppendsByteByByteAndInPiecesAcrossTheInlineRoom) {
  const std::string text = Pattern(3 * LongString::kInlineCapacity + 7);
  LongString byBytes;
  for (const char c : text) byBytes += c;
  ExpectHolds(byBytes, text);
  LongString inPieces;
  for (std::size_t start = 0; start < text.size(); start += 40) {
    inPieces += std::string_view(text).substr(start, 40);
  }
  ExpectHolds(inPieces, text);
  LongString reserved;
  reserved.Reserve(text.size());
  ExpectHolds(reserved, "");
  ExpectHolds(reserved + text, text);
}

// Appending a string to itself reads the bytes that growing the string gives up.
TEST(LongString, AppendsItsOwnBytes) {
  for (const std::size_t length : kLengths) {
    SCOPED_TRACE(length);
    const std::string text = Pattern(length);
    LongString string(text);
    string.Append(string.View());
    ExpectHolds(string, text + text);
  }
}

TEST(DecimalText, WritesNumbersAsTheirDecimalDigits) {
  for (const int value : {0, 7, 10, 42, 127, -1, -5, -128, INT_MAX, INT_MIN}) {
    EXPECT_EQ(std::string(DecimalText(value).View()), std::to_string(value));
  }
}

}  // namespace
