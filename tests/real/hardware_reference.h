// The x87 unit as the reference for the software extended arithmetic: each operation, and the
// conversion of a word to a real, done with long double where long double is the 80-bit format.
// Only HardwareHasExtendedFormat may be called where it is not.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "real/extended_real.h"
#include "test_support.h"

using Bytes = ExtendedReal::Bytes;

// True when long double is the 80-bit format and the unit rounds to nearest even at 64 bits.
bool HardwareHasExtendedFormat();

// Why the comparisons with the x87 unit are skipped where HardwareHasExtendedFormat is false.
std::string NoHardwareReference();

Bytes HardwareArithmetic(Operation operation, const Bytes& a, const Bytes& b);

// A table row's result as the unit gives it, in the notation of Hex.
inline std::string HardwareResult(const OperationCase& c) {
  return Hex(HardwareArithmetic(c.operation, BytesFromHex(c.a), BytesFromHex(c.b)));
}

Bytes HardwareNegated(const Bytes& a);
Bytes HardwareAbs(const Bytes& a);

struct Comparisons {
  bool equal, less, less_equal, greater, greater_equal;
  friend bool operator==(const Comparisons&, const Comparisons&) = default;
};

Comparisons HardwareComparisons(const Bytes& a, const Bytes& b);

// A word read as a real by its own syntax check and the fixed sequence of rounded steps in long
// double; nullopt when the word is not a real.
std::optional<Bytes> HardwareTextToReal(std::string_view word);
