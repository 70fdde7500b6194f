// Extended reals as decimal text, character for character as glibc's printf("%.<digits>Lg") writes
// the same ten bytes held in an x87 long double: every digit is correct, rounded once to nearest
// with ties to even from the exact binary value. Plain C++17 with the standard library's headers
// only, and no allocation, so that it can be pasted into a self-contained judge source.
#pragma once

#include <cstddef>
#include <string_view>

#include "real/extended_real.h"

// Significant digits that tell every two distinct finite extended values apart.
constexpr int kDigitsToTellApart = 21;

// No finite value has more significant digits: each is below 2^64 × 5^16445 / 10^16445, and
// 2^64 × 5^16445 < 10^11514. Digits asked for beyond these are zeros, and so left out.
constexpr int kMostSignificantDigits = 11514;

// The longest text of a value: "-", every digit, the point and "e-4951".
constexpr std::size_t kLongestValueText = 1 + kMostSignificantDigits + 1 + 6;

// A value's text, held in place: about 11.5 KiB, so a caller keeps it only while it copies it.
class ValueText {
 public:
  operator std::string_view() const { return {chars_, size_}; }

 private:
  friend ValueText ToDecimalText(ExtendedReal x, int significantDigits);

  // The digits are worked out right-aligned in the same buffer and then moved left into place:
  // room for the four guard digits and the six characters that may stand before the first digit.
  static constexpr std::size_t kCapacity = 6 + kMostSignificantDigits + 4;
  static_assert(kCapacity >= kLongestValueText);

  char chars_[kCapacity];
  std::size_t size_ = 0;
};

// x with `significantDigits` significant digits (fewer than 1 count as 1), in the style of %g:
// plain notation when the decimal exponent X of the rounded value has -4 <= X < significantDigits,
// else one digit, the fraction and "e+XX" or "e-XX" with at least two exponent digits; trailing
// zeros of the fraction and a bare point left out; "-" before every negative value, -0 too.
// Every count gives the whole text: none is longer than kLongestValueText.
// Infinities give "inf" and "-inf". NaNs, and the encodings the x87 unit rejects as operands
// (unnormals, pseudo-infinities, pseudo-NaNs), give "nan" or "-nan" by their sign bit.
// A pseudo-denormal (exponent field 0, integer bit set) is written as glibc writes it: as its
// significand without the integer bit times 2^-16445, or as 2^-16382 when the rest is zero, not
// at the value the x87 unit and ExtendedReal give it, the whole significand times 2^-16445.
ValueText ToDecimalText(ExtendedReal x, int significantDigits = kDigitsToTellApart);
