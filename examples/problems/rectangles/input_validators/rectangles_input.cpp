// Accepts (exit 42) exactly four lines "A B", each side an integer from 1 to 1000 written without
// sign or leading zeros, one blank between the two and a line feed after each line, and nothing
// else; anything different is rejected (exit 43).
#include <cstdio>
#include <optional>

namespace {

constexpr int kAccepted = 42;
constexpr int kRejected = 43;
constexpr int kRectangles = 4;
constexpr long kLargestSide = 1000;

bool take(int expected) { return std::getchar() == expected; }

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// A decimal integer from 1 to kLargestSide, its digits only, without leading zeros.
std::optional<long> side() {
  int c = std::getchar();
  if (!is_digit(c) || c == '0') return std::nullopt;
  long value = c - '0';
  while (is_digit(c = std::getchar())) {
    value = value * 10 + (c - '0');
    if (value > kLargestSide) return std::nullopt;
  }
  std::ungetc(c, stdin);
  return value;
}

bool rectangle_line() { return side() && take(' ') && side() && take('\n'); }

}  // namespace

int main() {
  for (int line = 0; line < kRectangles; ++line)
    if (!rectangle_line()) return kRejected;
  return std::getchar() == EOF ? kAccepted : kRejected;
}
