// The bytes that separate the words of the checker's files, defined once: the check streams' set
// and every variant of the fast scan derive from this list.
#pragma once

#include <array>
#include <cstdint>

// Tab, line feed, carriage return and blank; form feed, vertical tab, 0 and 26 are not among them.
inline constexpr std::array<std::uint8_t, 4> SeparatorBytes{9, 10, 13, 32};

constexpr bool IsSeparatorByte(std::uint8_t byte) {
  for (const std::uint8_t separator : SeparatorBytes) {
    if (separator == byte) return true;
  }
  return false;
}

// Whether rule holds for the separators and for no other byte: a scan that tests bytes in a
// shortcut of its own asserts with this that the shortcut stands for the same set.
template <typename Rule>
constexpr bool HoldsForSeparatorsOnly(Rule rule) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto value = static_cast<std::uint8_t>(byte);
    if (rule(value) != IsSeparatorByte(value)) return false;
  }
  return true;
}
