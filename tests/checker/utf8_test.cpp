// The one rule of well-formed UTF-8, at the edges of every lead byte's range.

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "utf8.h"

namespace {

// Checks the utf8 functions on byte sequences that sit at the borders of validity. Each table row
// is measured twice by CharacterLength, once with the text's end taken as final and once with the
// end allowed to cut a character, and CodePoint is asked only about rows that hold a whole
// character. Further tests cover positions past the start of a text and IsWellFormed on whole
// strings. A length of 0 means that no valid character starts at that position.
struct CharacterCase {
  std::string_view name;
  std::string_view text;
  std::size_t whole;  // CharacterLength at 0 of the whole text
  std::size_t cut;    // the same where the end may cut a character
  char32_t code_point;  // of the first whole bytes, where there are any
};

// The two lengths differ only for a valid beginning: E2 82 gives 0 and 2, since a third byte could
// complete it. E0 9F gives 0 both ways, because its second byte already makes it overlong. The nul
// row states its length, as a string_view made from the bare literal would be empty.
constexpr CharacterCase kCharacters[] = {
    {"nul", {"\0", 1}, 1, 1, 0x00},
    {"ascii_last", "\x7F", 1, 1, 0x7F},
    {"continuation_alone", "\x80\x80", 0, 0, 0},
    {"continuation_last", "\xBF", 0, 0, 0},
    {"overlong_two_c0", "\xC0\xAF", 0, 0, 0},
    {"overlong_two_c1", "\xC1\xBF", 0, 0, 0},
    {"two_lowest", "\xC2\x80", 2, 2, 0x80},
    {"two_highest", "\xDF\xBF", 2, 2, 0x7FF},
    {"two_without_continuation", "\xC3(", 0, 0, 0},
    {"two_cut", "\xC3", 0, 1, 0},
    {"overlong_three", "\xE0\x9F\xBF", 0, 0, 0},
    {"overlong_three_cut", "\xE0\x9F", 0, 0, 0},
    {"three_lowest", "\xE0\xA0\x80", 3, 3, 0x800},
    {"three_before_surrogates", "\xED\x9F\xBF", 3, 3, 0xD7FF},
    {"surrogate_first", "\xED\xA0\x80", 0, 0, 0},
    {"surrogate_last", "\xED\xBF\xBF", 0, 0, 0},
    {"surrogate_cut", "\xED\xA0", 0, 0, 0},
    {"three_after_surrogates", "\xEE\x80\x80", 3, 3, 0xE000},
    {"three_highest", "\xEF\xBF\xBF", 3, 3, 0xFFFF},
    {"three_third_byte_ascii", "\xE2\x82z", 0, 0, 0},
    {"three_cut_after_two", "\xE2\x82", 0, 2, 0},
    {"three_cut_after_lead", "\xE2", 0, 1, 0},
    {"overlong_four", "\xF0\x8F\xBF\xBF", 0, 0, 0},
    {"four_lowest", "\xF0\x90\x80\x80", 4, 4, 0x10000},
    {"four_highest", "\xF4\x8F\xBF\xBF", 4, 4, 0x10FFFF},
    {"above_highest", "\xF4\x90\x80\x80", 0, 0, 0},
    {"above_highest_cut", "\xF4\x90", 0, 0, 0},
    {"lead_above_f4", "\xF5\x80\x80\x80", 0, 0, 0},
    {"lead_f8", "\xF8\x88\x80\x80\x80", 0, 0, 0},
    {"lead_ff", "\xFF", 0, 0, 0},
    {"four_fourth_byte_lead", "\xF0\x9F\x99\xC2", 0, 0, 0},
    {"four_cut_after_three", "\xF0\x9F\x99", 0, 3, 0},
    {"only_the_first_counts", "a\xFF", 1, 1, 'a'},
};

TEST(Utf8, CharacterLengthAndCodePoint) {
  for (const CharacterCase& c : kCharacters) {
    EXPECT_EQ(utf8::CharacterLength(c.text, 0), c.whole) << c.name;
    EXPECT_EQ(utf8::CharacterLength(c.text, 0, utf8::TextEnd::kMayCutACharacter), c.cut)
        << c.name;
    if (c.whole != 0) {
      // CodePoint gets exactly one character, so "a\xFF" is trimmed to "a" first. For DF BF the
      // value is 0x1F * 64 + 0x3F = 0x7FF.
      EXPECT_EQ(utf8::CodePoint(c.text.substr(0, c.whole)), c.code_point) << c.name;
    }
  }
}

// A position inside the text: the end that cuts a character is the text's, not the character's.
TEST(Utf8, CharacterLengthAtAPosition) {
  // Offsets: "a" at 0, a two-byte character at 1 and 2, and the first two bytes of a three-byte
  // character at 3 and 4. Position 2 is thus a continuation byte, where no character can start.
  constexpr std::string_view kText = "a\xD0\x96\xE2\x82";
  EXPECT_EQ(utf8::CharacterLength(kText, 1), 2u);
  EXPECT_EQ(utf8::CharacterLength(kText, 2), 0u);
  EXPECT_EQ(utf8::CharacterLength(kText, 3), 0u);
  EXPECT_EQ(utf8::CharacterLength(kText, 3, utf8::TextEnd::kMayCutACharacter), 2u);
}

TEST(Utf8, IsWellFormed) {
  struct TextCase {
    std::string_view text;
    bool well_formed;
  };
  // A character cut by the end makes the text ill-formed here: E9 calls for two more bytes and D0
  // for one, and neither has them.
  constexpr TextCase kTexts[] = {
      {"", true},
      {"plain", true},
      {"ответ \xF0\x9F\x99\x82", true},
      {"latin1\xE9", false},
      {"cut at the end \xD0", false},
      {"\xED\xA0\x80 a surrogate", false},
      {"a stray \x80 continuation", false},
  };
  for (const TextCase& c : kTexts) EXPECT_EQ(utf8::IsWellFormed(c.text), c.well_formed) << c.text;
}

}  // namespace
