/*
 * Feeds texts to read_data through a byte_fill callback and compares the eight integers it leaves
 * in the shared array a. The cases pin the stopping rule: the first number that is malformed or
 * outside 32 bits ends the reading, and it and those after it stay zero. One suite serves each
 * text in pieces of three sizes; the other watches the requests and fails when the reader asks for
 * input it does not need.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fresh_state.h"
#include "reading.h"

namespace {

using eight = std::array<std::int32_t, 8>;

eight read_values() {
  // Pairs are flattened in input order: a[1].x goes to index 2 and a[1].y to index 3. The array a
  // may hold at most four pairs, or the writes would pass the end of values.
  eight values{};
  for (std::size_t i = 0; i < a.size(); ++i) {
    values[2 * i] = a[i].x;
    values[2 * i + 1] = a[i].y;
  }
  return values;
}

// Serves the text in pieces of at most `piece` bytes, so that numbers can straddle refills.
byte_fill serve(std::string_view text, std::size_t piece) {
  // The lambda keeps its own view of the remaining text, so each call continues where the last one
  // stopped, and a count of 0 reports the end. Only the view is captured: the characters must
  // outlive the lambda. With piece 3, "2147483647" arrives as "214", "748", "364" and "7".
  return [text, piece](char* buffer, std::size_t capacity) mutable {
    const std::size_t count = std::min({piece, capacity, text.size()});
    std::memcpy(buffer, text.data(), count);
    text.remove_prefix(count);
    return count;
  };
}

struct reading_case {
  // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::string_view input;
  // Elements left out are zero: {} expects eight zeros.
  eight expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in place of its raw
// bytes.
void PrintTo(const reading_case& c, std::ostream* out) {
  *out << c.name;
}

constexpr std::int32_t max32 = 2147483647;
// Written as a difference because 2147483648 does not fit a 32-bit int: the literal would take a
// wider type before the minus applied.
constexpr std::int32_t min32 = -max32 - 1;

const reading_case reading_cases[] = {
    {"empty", "", {}},
    {"blanks_only", " \t\n\v\f\r", {}},
    {"four_lines", "1 2\n3 4\n5 6\n7 8\n", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"every_blank_separates", "\t1\n2\v3\f4\r5 6\r\n7   8", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"short_input", "3 4 5", {3, 4, 5, 0, 0, 0, 0, 0}},
    {"letter_fails_the_rest", "7 x 1 1 1 1 1 1", {7, 0, 0, 0, 0, 0, 0, 0}},
    {"digits_then_letters", "12ab 3 4 5 6 7 8 9", {12, 0, 0, 0, 0, 0, 0, 0}},
    {"point_stops_a_number", "1.5 2 3 4 5 6 7 8", {1, 0, 0, 0, 0, 0, 0, 0}},
    {"comma_stops_a_number", "1,2 3 4 5 6 7 8", {1, 0, 0, 0, 0, 0, 0, 0}},
    {"above_range_first", "4294967296 1 1 1 1 1 1 1", {}},
    {"above_range_later_is_not_clamped", "1 2147483648 1 1 1 1 1 1", {1, 0, 0, 0, 0, 0, 0, 0}},
    {"below_range_is_not_clamped", "-2147483649 1 1 1 1 1 1 1", {}},
    {"many_digits", "123456789012345678901234567890 1 1 1 1 1 1 1", {}},
    {"range_ends", "2147483647 -2147483648 +2147483647 0 0 0 0 0", {max32, min32, max32}},
    {"leading_zeros", "0000000000002147483647 007 1 1 1 1 1 1", {max32, 7, 1, 1, 1, 1, 1, 1}},
    {"signs", "+5 -5 -0 +0 5 5 5 5", {5, -5, 0, 0, 5, 5, 5, 5}},
    {"sign_then_blank", "- 5 1 1 1 1 1 1", {}},
    {"two_signs", "+-5 1 1 1 1 1 1 1", {}},
    {"sign_at_end", "1 2 +", {1, 2, 0, 0, 0, 0, 0, 0}},
    {"hex_prefix_reads_zero", "5 0x10 1 1 1 1 1 1", {5, 0, 0, 0, 0, 0, 0, 0}},
    {"no_final_line_feed", "1 2 3 4 5 6 7 8", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"text_after_the_eighth", "1 2 3 4 5 6 7 8x 9 ?", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"range_after_the_eighth", "1 2 3 4 5 6 7 8 99999999999", {1, 2, 3, 4, 5, 6, 7, 8}},
};

class reading : public fresh_state, public testing::WithParamInterface<reading_case> {};

TEST_P(reading, ReadsAsFormattedExtraction) {
  for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
    SCOPED_TRACE(testing::Message() << "served in pieces of " << piece);
    // Clears the values of the previous piece size, which could otherwise pass for newly read
    // ones.
    a = {};
    read_data(serve(GetParam().input, piece));
    EXPECT_EQ(read_values(), GetParam().expected);
  }
}

INSTANTIATE_TEST_SUITE_P(cases, reading, testing::ValuesIn(reading_cases),
                         [](const auto& test) { return std::string(test.param.name); });

// At a terminal the input comes a line at a time and a read waits for the next one, so the
// reader must not ask for more than it needs.
class reading_on_demand : public fresh_state {
 protected:
  // Serves the text, then reports its end at most `ends` times; a further request fails the test.
  static byte_fill strict(std::string_view text, int ends) {
    return [rest = serve(text, 4096), ends](char* buffer, std::size_t capacity) mutable {
      const std::size_t count = rest(buffer, capacity);
      // The countdown moves only on an empty answer: with ends 0 the first one fails the test,
      // with ends 1 the second does.
      if (count == 0 && ends-- == 0) ADD_FAILURE() << "input requested after its end";
      return count;
    };
  }
};

TEST_F(reading_on_demand, StopsAfterTheEighthInteger) {
  // The line feed already served closes the eighth integer, so not even one request for the end is
  // allowed.
  read_data(strict("1 2 3 4 5 6 7 8\n", 0));
  EXPECT_EQ(read_values(), (eight{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(reading_on_demand, StopsAtTheFirstEndOfInput) {
  // The end arrives before any number, right after a digit, after a blank, or after a lone sign.
  // In each case one empty answer must suffice for all the values still missing.
  const std::pair<std::string_view, eight> cases[] = {
      {"", {}}, {"2 3", {2, 3}}, {"2 3\n", {2, 3}}, {"2 +", {2}}};
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    a = {};
    read_data(strict(text, 1));
    EXPECT_EQ(read_values(), expected);
  }
}

}  // namespace
