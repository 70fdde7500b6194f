// Extended reals as decimal text, character for character as glibc's printf("%.<digits>Lg") writes
// the same ten bytes held in an x87 long double: every digit is correct, rounded once to nearest
// with ties to even from the exact binary value. Plain C++17 with the standard library only, so
// that it can be pasted into a self-contained judge source.
#pragma once

#include <string>

#include "real/extended_real.h"

// Significant digits that tell every two distinct finite extended values apart.
constexpr int kDigitsToTellApart = 21;

// x with `significantDigits` significant digits (fewer than 1 count as 1), in the style of %g:
// plain notation when the decimal exponent X of the rounded value has -4 <= X < significantDigits,
// else one digit, the fraction and "e+XX" or "e-XX" with at least two exponent digits; trailing
// zeros of the fraction and a bare point left out; "-" before every negative value, -0 too.
// Infinities give "inf" and "-inf". NaNs, and the encodings the x87 unit rejects as operands
// (unnormals, pseudo-infinities, pseudo-NaNs), give "nan" or "-nan" by their sign bit.
// A pseudo-denormal (exponent field 0, integer bit set) is written as glibc writes it: as its
// significand without the integer bit times 2^-16445, or as 2^-16382 when the rest is zero, not
// at the value the x87 unit and ExtendedReal give it, the whole significand times 2^-16445.
std::string ToDecimalText(ExtendedReal x, int significantDigits = kDigitsToTellApart);
