#include "reading.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "state.h"

namespace {

constexpr int end_of_input = -1;

// The input with one byte of lookahead, fetched from the fill function only when needed. Once
// the fill function has reported the end, it is not asked again: at a terminal, one end-of-file
// keystroke ends the input.
struct input_cursor {
  const byte_fill& fill;
  std::array<char, 256> buffer{};
  std::size_t position = 0;
  std::size_t length = 0;
  bool ended = false;
};

int peek(input_cursor& in) {
  if (in.position == in.length && !in.ended) {
    in.position = 0;
    in.length = in.fill(in.buffer.data(), in.buffer.size());
    in.ended = in.length == 0;
  }
  if (in.ended) return end_of_input;
  return static_cast<unsigned char>(in.buffer[in.position]);
}

void advance(input_cursor& in) {
  ++in.position;
}

bool is_blank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// One decimal integer in the 32-bit signed range, or nothing when the read fails. The digits of a
// value out of range are consumed all the same.
std::optional<std::int32_t> read_int(input_cursor& in) {
  while (is_blank(peek(in))) advance(in);
  const bool negative = peek(in) == '-';
  if (negative || peek(in) == '+') advance(in);
  if (!is_digit(peek(in))) return std::nullopt;

  // Every magnitude above 2^31 is out of range, so the value stops growing at 2^32 and cannot
  // overflow, however many digits follow.
  constexpr std::int64_t too_large = std::int64_t{1} << 32;
  std::int64_t magnitude = 0;
  for (int c = peek(in); is_digit(c); c = peek(in)) {
    magnitude = std::min(magnitude * 10 + (c - '0'), too_large);
    advance(in);
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

void read_data(const byte_fill& fill) {
  input_cursor in{fill};
  for (pr& rectangle : a) {
    for (std::int32_t* field : {&rectangle.x, &rectangle.y}) {
      const std::optional<std::int32_t> value = read_int(in);
      // After a failure every later read fails at once, so nothing more is written.
      if (!value) return;
      *field = *value;
    }
  }
}
