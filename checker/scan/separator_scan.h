// The fast scan behind skipping separators: long runs of blanks and line ends (a large output
// followed by padding) are passed over a vector of bytes at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The number of leading bytes that are separators, by the best scan this processor runs.
std::size_t CountLeadingSeparators(const std::uint8_t* bytes, std::size_t size);

// One variant of the scan: countBlocks gives the length of the leading whole blocks of kScanBlock
// bytes (scan/block_scans.h) that hold nothing but separators; the rest is left to the plain rule.
struct SeparatorScan {
  const char* name;
  std::size_t (*countBlocks)(const std::uint8_t* bytes, std::size_t size);
};

// Some of the variants, best first; begin and end let a range-based for take them.
struct SeparatorScanList {
  static constexpr std::size_t kMostScans = 4;  // the variants there are
  std::array<SeparatorScan, kMostScans> scans{};
  std::size_t count = 0;

  const SeparatorScan* begin() const { return scans.data(); }
  const SeparatorScan* end() const { return scans.data() + count; }
};

// The variants built into this program that this processor runs, the one CountLeadingSeparators
// uses first; the portable one is always among them, last.
const SeparatorScanList& UsableSeparatorScans();

std::size_t CountLeadingSeparatorsWith(const SeparatorScan& scan, const std::uint8_t* bytes,
                                       std::size_t size);
