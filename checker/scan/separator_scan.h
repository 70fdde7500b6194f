// The fast scan behind skipping separators: long runs of blanks and line ends (a large output
// followed by padding) are passed over a vector of bytes at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The number of leading bytes that are separators, by the best scan this processor runs.
std::size_t CountLeadingSeparators(const std::uint8_t* bytes, std::size_t size);

// One variant of the scan: countBlocks gives the length of the leading whole blocks of kScanBlock
// bytes (scan/block_scans.h) that hold nothing but separators; the rest is left to the plain rule.
struct SeparatorScan {
  const char* name;
  std::size_t (*countBlocks)(const std::uint8_t* bytes, std::size_t size);
};

// The variants built into this program that this processor runs, the one CountLeadingSeparators
// uses first; the portable one is always among them.
const std::vector<SeparatorScan>& UsableSeparatorScans();

std::size_t CountLeadingSeparatorsWith(const SeparatorScan& scan, const std::uint8_t* bytes,
                                       std::size_t size);
