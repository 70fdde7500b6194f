#include "decimal.h"

#include <array>
#include <cstddef>

void append_decimal(std::string& text, area_t value) {
  __extension__ typedef unsigned __int128 magnitude_t;
  const auto bits = static_cast<magnitude_t>(value);
  magnitude_t magnitude = value < 0 ? -bits : bits;
  std::array<char, 40> digits{};
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) text += '-';
  while (count > 0) text += digits[--count];
}
