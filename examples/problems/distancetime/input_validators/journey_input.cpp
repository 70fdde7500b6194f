// Accepts (exit 42) a line with the number of legs n (1 to 10), then n lines "v m": the speed in
// km/h (0 to 120) and the duration in minutes (1 to 600). Integers are written without sign or
// leading zeros, with one blank between the two of a line and a line feed after every line, and
// nothing follows. Anything different is rejected (exit 43).
#include <cstdio>
#include <optional>

namespace {

constexpr int kAccepted = 42;
constexpr int kRejected = 43;

bool take(int expected) { return std::getchar() == expected; }

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// A decimal integer from low to high, its digits only, without leading zeros.
std::optional<long> integer(long low, long high) {
  int c = std::getchar();
  if (!is_digit(c)) return std::nullopt;
  long value = c - '0';
  if (value == 0) {
    if (is_digit(c = std::getchar())) return std::nullopt;
  } else {
    while (is_digit(c = std::getchar())) {
      value = value * 10 + (c - '0');
      if (value > high) return std::nullopt;
    }
  }
  std::ungetc(c, stdin);
  if (value < low || value > high) return std::nullopt;
  return value;
}

bool leg_line() { return integer(0, 120) && take(' ') && integer(1, 600) && take('\n'); }

}  // namespace

int main() {
  const std::optional<long> legs = integer(1, 10);
  if (!legs || !take('\n')) return kRejected;
  for (long leg = 0; leg < *legs; ++leg)
    if (!leg_line()) return kRejected;
  return std::getchar() == EOF ? kAccepted : kRejected;
}
