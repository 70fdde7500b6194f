/*
 * Calculates reference results with the platform's own long double, for the tests to hold the
 * software arithmetic against. Operands come in as bytes, are loaded into volatile variables, go
 * through one operation and leave as bytes; text is scanned first and then built up digit by digit
 * and power by power. Where long double has no 64-bit significand, the functions abort instead, so
 * callers must ask HardwareHasExtendedFormat first.
 */
#include "hardware_reference.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

std::string NoHardwareReference() {
  return "long double has " + std::to_string(LDBL_MANT_DIG) +
         " significand bits here, not the x87 unit's 64 rounded to nearest: no reference to "
         "compare with";
}

#if LDBL_MANT_DIG == 64

namespace {

long double FromBytes(const Bytes& bytes) {
  // A long double takes more room than its ten bytes of value, so the rest is given a defined
  // content first.
  long double value = 0;
  std::memcpy(&value, bytes.data(), bytes.size());
  return value;
}

Bytes ToBytes(long double value) {
  Bytes bytes;
  std::memcpy(bytes.data(), &value, bytes.size());
  return bytes;
}

// Decimal digits and the point, as a plain scan independent of the checker's parser.
struct ScannedWord {
  bool negative = false;
  std::string digits;
  int fraction_digits = 0;
  long long exponent = 0;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<ScannedWord> Scan(std::string_view w) {
  ScannedWord word;
  std::size_t i = 0;
  if (i < w.size() && (w[i] == '+' || w[i] == '-')) word.negative = w[i++] == '-';
  bool mantissa = false;
  for (; i < w.size() && IsDigit(w[i]); ++i, mantissa = true) word.digits += w[i];
  if (i < w.size() && w[i] == '.') {
    mantissa = true;
    for (++i; i < w.size() && IsDigit(w[i]); ++i, ++word.fraction_digits) word.digits += w[i];
  }
  if (!mantissa) return std::nullopt;
  if (i == w.size()) return word;
  if (w[i] != 'e' && w[i] != 'E') return std::nullopt;
  ++i;
  bool exponent_negative = false;
  if (i < w.size() && (w[i] == '+' || w[i] == '-')) exponent_negative = w[i++] == '-';
  const std::size_t start = i + (i < w.size() && w[i] == '$' ? 1 : 0);
  if (start > i) {
    std::uint64_t value = 0;
    for (i = start; i < w.size() && HexDigit(w[i]) >= 0; ++i) {
      value = value * 16 + static_cast<std::uint64_t>(HexDigit(w[i]));
      // Checked at each digit, so the 64-bit value can't wrap however many digits follow.
      if (value > 0xFFFFFFFF) return std::nullopt;
    }
    // The 32 bits are read as signed: FFFFFFE0 gives -32.
    word.exponent = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  } else {
    for (; i < w.size() && IsDigit(w[i]); ++i) {
      // The cap keeps a long exponent from overflowing and still lies far outside the range tested
      // below.
      word.exponent = std::min(word.exponent * 10 + (w[i] - '0'), 1000000LL);
    }
  }
  // Refuses an exponent without digits, as in 1e or 1e$, and leftover characters.
  if (i == start || i != w.size()) return std::nullopt;
  if (exponent_negative) word.exponent = -word.exponent;
  if (word.exponent < -4998 || word.exponent > 4998) return std::nullopt;
  return word;
}

}  // namespace

bool HardwareHasExtendedFormat() {
  volatile long double one = 1.0L;
  volatile long double ulp = 0x1p-63L;
  volatile long double half_ulp = 0x1p-64L;
  const long double odd = one + ulp;
  // Checks the rounding at run time: the last bit must count, and ties must go to even, once down
  // and once up. Reduced precision or another rounding mode fails.
  return one + ulp != one && one + half_ulp == one && odd + half_ulp == one + 2 * ulp;
}

Bytes HardwareArithmetic(Operation operation, const Bytes& a, const Bytes& b) {
  // Volatile makes the operation happen at run time and not while compiling.
  volatile long double x = FromBytes(a);
  volatile long double y = FromBytes(b);
  volatile long double result = 0;
  switch (operation) {
    case Operation::kAdd:
      result = x + y;
      break;
    case Operation::kSubtract:
      result = x - y;
      break;
    case Operation::kMultiply:
      result = x * y;
      break;
    case Operation::kDivide:
      result = x / y;
      break;
  }
  return ToBytes(result);
}

Bytes HardwareNegated(const Bytes& a) {
  volatile long double x = FromBytes(a);
  return ToBytes(-x);
}

Bytes HardwareAbs(const Bytes& a) {
  volatile long double x = FromBytes(a);
  return ToBytes(std::fabs(x));
}

Comparisons HardwareComparisons(const Bytes& a, const Bytes& b) {
  volatile long double x = FromBytes(a);
  volatile long double y = FromBytes(b);
  return {x == y, x<y, x <= y, x> y, x >= y};
}

std::optional<Bytes> HardwareTextToReal(std::string_view text) {
  const std::optional<ScannedWord> word = Scan(text);
  if (!word) return std::nullopt;
  static constexpr long double kLargePowers[] = {1e8L,   1e16L,  1e32L,   1e64L,   1e128L,
                                                 1e256L, 1e512L, 1e1024L, 1e2048L, 1e4096L};
  static constexpr long double kSmallPowers[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L};
  bool overflow = false;
  const auto step = [&overflow](long double value) {
    // Remembered, because an infinite power used as a divisor would leave a finite zero.
    overflow = overflow || std::isinf(value);
    return value;
  };
  volatile long double m = 0;
  for (const char digit : word->digits) {
    m = step(m * 10);
    m = step(m + (digit - '0'));
  }
  long long e = word->exponent - word->fraction_digits;
  // The step for 1e4096 is taken early, so -4200 leaves -104 for the loop.
  if (e > 4096) {
    m = step(m * kLargePowers[9]);
    e -= 4096;
  } else if (e < -4096) {
    m = step(m / kLargePowers[9]);
    e += 4096;
  }
  if (e != 0) {
    const long long p = std::llabs(e);
    // For 104 this starts at 1e0, and bits 3, 5 and 6 bring in 1e8, 1e32 and 1e64.
    volatile long double power = kSmallPowers[p % 8];
    for (int k = 3; k <= 12; ++k) {
      if ((p >> k) & 1) power = step(power * kLargePowers[k - 3]);
    }
    // Dividing by a positive power avoids the rounded value of a negative one.
    m = step(e > 0 ? m * power : m / power);
  }
  if (word->negative) m = -m;
  if (overflow) return std::nullopt;
  return ToBytes(m);
}

#else  // long double is not the 80-bit format: the tests skip before calling any of these.

bool HardwareHasExtendedFormat() {
  return false;
}
Bytes HardwareArithmetic(Operation, const Bytes&, const Bytes&) {
  std::abort();
}
Bytes HardwareNegated(const Bytes&) {
  std::abort();
}
Bytes HardwareAbs(const Bytes&) {
  std::abort();
}
Comparisons HardwareComparisons(const Bytes&, const Bytes&) {
  std::abort();
}
std::optional<Bytes> HardwareTextToReal(std::string_view) {
  std::abort();
}

#endif
