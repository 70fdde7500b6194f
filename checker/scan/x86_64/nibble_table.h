// The table lookup behind the shuffle scans (SSSE3 and AVX2): one shuffle and one compare tell
// sixteen bytes at a time whether they are separators.
#pragma once

#include <array>
#include <cstdint>

#include "scan/separator_bytes.h"

// Entry n of the table is the separator whose low four bits are n, or 0x80 where there is none. A
// shuffle looks up each byte's entry (0 for bytes with the top bit set), and a byte is a separator
// exactly when its entry is the byte itself.
constexpr std::array<std::uint8_t, 16> NibbleTable() {
  std::array<std::uint8_t, 16> table{};
  for (std::uint8_t& entry : table) entry = 0x80;
  for (const std::uint8_t separator : SeparatorBytes) table[separator & 15] = separator;
  return table;
}
inline constexpr std::array<std::uint8_t, 16> kNibbleTable = NibbleTable();

constexpr std::uint8_t LookUp(std::uint8_t x) {
  return (x & 0x80) != 0 ? 0 : kNibbleTable[x & 15];
}
static_assert(HoldsForSeparatorsOnly([](std::uint8_t x) { return LookUp(x) == x; }),
              "every separator needs low four bits of its own");
