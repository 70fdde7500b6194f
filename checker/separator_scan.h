// The fast scan behind skipping separators: long runs of blanks and line ends (a large output
// followed by padding) are passed over a vector of bytes at a time.
#pragma once

#include <cstddef>
#include <cstdint>

// The number of leading bytes that are 9, 10, 13 or 32.
std::size_t CountLeadingSeparators(const std::uint8_t* bytes, std::size_t size);
