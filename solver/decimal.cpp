#include "decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// The digits of the magnitude, most significant first.
template <typename Magnitude>
void append_digits(std::string& text, Magnitude magnitude) {
  std::array<char, 40> digits{};
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  while (count > 0) text += digits[--count];
}

}  // namespace

void append_decimal(std::string& text, area_t value) {
  __extension__ typedef unsigned __int128 magnitude_t;
  const auto bits = static_cast<magnitude_t>(value);
  const magnitude_t magnitude = value < 0 ? -bits : bits;
  if (value < 0) text += '-';
  // 64-bit divisions are far cheaper than 128-bit ones.
  if (magnitude <= UINT64_MAX) {
    append_digits(text, static_cast<std::uint64_t>(magnitude));
  } else {
    append_digits(text, magnitude);
  }
}
