// Reading a word of a check file as a real number: the accepted syntax and the fixed sequence of
// rounded extended operations that gives its value.
#pragma once

#include <string_view>

#include "real/extended_real.h"

struct RealReading {
  ExtendedReal value;
  bool ok;  // false: the word is not a real (syntax, exponent range or overflow); value unused
};

// word: 1 to 255 bytes, none of them 9, 10, 13, 32 or 26.
RealReading TextToReal(std::string_view word);

// The extended value nearest to 10^(2^k), for k = 3 to 12 and no other k (not checked).
ExtendedReal LargePowerOfTen(int k);
