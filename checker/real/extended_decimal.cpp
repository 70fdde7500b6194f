#include "real/extended_decimal.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace {

constexpr int kLimbBits = 32;
constexpr std::uint64_t kLimbMask = 0xFFFFFFFF;
constexpr int kSignificandBits = 64;

// floor(log10(2^binaryExponent)) or up to two less, never more: 78913 / 2^18 falls short of
// log10(2) by 3e-8, which over the exponents of the format moves the product by under 0.001.
constexpr int DecimalExponentEstimate(int binaryExponent) {
  constexpr long long kScale = 1 << 18;
  const long long product = binaryExponent * 78913LL;
  const long long floor = (product - (product < 0 ? kScale - 1 : 0)) / kScale;
  return static_cast<int>(floor) - 1;
}

// The weight of the lowest significand bit of the denormals, and of the highest bit of the
// largest values.
constexpr int kLowestBitExponent = 1 - ExtendedReal::kExponentBias - (kSignificandBits - 1);
constexpr int kHighestBitExponent = 0x7FFE - ExtendedReal::kExponentBias;

// The largest power of ten a value is multiplied by (see Scaled) and the largest it is divided by.
constexpr int kLargestScale = kMostSignificantDigits - DecimalExponentEstimate(kLowestBitExponent);
constexpr int kLargestDivisorScale = DecimalExponentEstimate(kHighestBitExponent) - 1;

// Bits of the numbers the conversion holds, from log2(5) < 2.3220 and log2(10) < 3.3220: a
// significand times 5^kLargestScale; a truncation of at most kMostSignificantDigits + 4 digits;
// a significand shifted to the largest binary exponent, before a division by a power of five.
constexpr int kProductBits = kSignificandBits + kLargestScale * 23220 / 10000 + 1;
constexpr int kTruncationBits = (kMostSignificantDigits + 4) * 33220 / 10000 + 1;
constexpr int kDividendBits = kHighestBitExponent + 1;
constexpr int kDivisorBits = kLargestDivisorScale * 23220 / 10000 + 1;

// The limbs of the largest of them, and two for the limbs a step holds before it trims, or that a
// division adds to normalise.
constexpr std::size_t kNaturalLimbs =
    static_cast<std::size_t>(std::max(kProductBits, kTruncationBits) / kLimbBits) + 3;
static_assert(kDividendBits / kLimbBits + 3 <= static_cast<int>(kNaturalLimbs));
static_assert(kDivisorBits / kLimbBits + 3 <= static_cast<int>(kNaturalLimbs));

// A natural number as 32-bit limbs, least significant first, without leading zero limbs: about
// 4.8 KiB, on the stack only while one value is written.
struct Natural {
  std::uint32_t limbs[kNaturalLimbs];
  std::size_t size = 0;

  std::uint32_t Top() const { return limbs[size - 1]; }
  void Push(std::uint32_t limb) { limbs[size++] = limb; }
  void Trim() {
    while (size > 0 && limbs[size - 1] == 0) --size;
  }
};

// 5^27, the largest power of five below 2^64.
constexpr std::uint64_t kLargePowerOfFive = 7450580596923828125;
constexpr int kLargePowerExponent = 27;

constexpr std::uint64_t SmallPowerOfFive(int exponent) {
  std::uint64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 5;
  return power;
}

void SetWord(Natural& n, std::uint64_t word) {
  n.size = 0;
  n.Push(static_cast<std::uint32_t>(word));
  n.Push(static_cast<std::uint32_t>(word >> kLimbBits));
  n.Trim();
}

int LeadingZeros(std::uint32_t limb) {
  int zeros = 0;
  for (std::uint32_t bit = 0x80000000; bit != 0 && (limb & bit) == 0; bit >>= 1) ++zeros;
  return zeros;
}

int BitLength(std::uint64_t word) {
  int length = 0;
  for (; word != 0; word >>= 1) ++length;
  return length;
}

// n := n × factor, the factor's two halves carried in two chains so that no sum passes 2^64 - 1.
void MultiplyByWord(Natural& n, std::uint64_t factor) {
  const std::uint64_t low = factor & kLimbMask;
  const std::uint64_t high = factor >> kLimbBits;
  std::uint64_t lowCarry = 0;
  std::uint64_t highCarry = 0;
  std::uint64_t previous = 0;
  for (std::size_t i = 0; i < n.size; ++i) {
    const std::uint64_t limb = n.limbs[i];
    const std::uint64_t lowProduct = limb * low + lowCarry;
    lowCarry = lowProduct >> kLimbBits;
    const std::uint64_t sum = previous * high + highCarry + (lowProduct & kLimbMask);
    highCarry = sum >> kLimbBits;
    n.limbs[i] = static_cast<std::uint32_t>(sum);
    previous = limb;
  }
  const std::uint64_t top = previous * high + highCarry + lowCarry;
  n.Push(static_cast<std::uint32_t>(top));
  n.Push(static_cast<std::uint32_t>(top >> kLimbBits));
  n.Trim();
}

// n := 5^exponent.
void SetPowerOfFive(Natural& n, int exponent) {
  SetWord(n, SmallPowerOfFive(exponent % kLargePowerExponent));
  for (int i = exponent / kLargePowerExponent; i > 0; --i) MultiplyByWord(n, kLargePowerOfFive);
}

void ShiftLeft(Natural& n, int bits) {
  const int rest = bits % kLimbBits;
  if (rest != 0) {
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < n.size; ++i) {
      const std::uint32_t out = n.limbs[i] >> (kLimbBits - rest);
      n.limbs[i] = (n.limbs[i] << rest) | carry;
      carry = out;
    }
    if (carry != 0) n.Push(carry);
  }
  const auto limbs = static_cast<std::size_t>(bits / kLimbBits);
  if (n.size == 0 || limbs == 0) return;
  std::copy_backward(n.limbs, n.limbs + n.size, n.limbs + n.size + limbs);
  std::fill(n.limbs, n.limbs + limbs, 0);
  n.size += limbs;
}

// n := floor(n / 2^limbs(32)), keeping the low limbs of the quotient in place.
void DropLowLimbs(Natural& n, std::size_t limbs) {
  std::copy(n.limbs + limbs, n.limbs + n.size, n.limbs);
  n.size -= limbs;
}

bool AnyNonzero(const std::uint32_t* first, const std::uint32_t* last) {
  return std::any_of(first, last, [](std::uint32_t limb) { return limb != 0; });
}

// n := floor(n / 2^bits); true when a one bit was dropped.
bool ShiftRightInexact(Natural& n, int bits) {
  const std::size_t limbs = std::min(static_cast<std::size_t>(bits / kLimbBits), n.size);
  bool inexact = AnyNonzero(n.limbs, n.limbs + limbs);
  DropLowLimbs(n, limbs);
  const int rest = bits % kLimbBits;
  if (rest != 0 && n.size > 0) {
    inexact = inexact || (n.limbs[0] & ((std::uint32_t{1} << rest) - 1)) != 0;
    for (std::size_t i = 0; i < n.size; ++i) {
      const std::uint32_t above = i + 1 < n.size ? n.limbs[i + 1] << (kLimbBits - rest) : 0;
      n.limbs[i] = (n.limbs[i] >> rest) | above;
    }
    n.Trim();
  }
  return inexact;
}

// n[offset...] -= factor × d over d.size + 1 limbs; true when that went below zero.
bool SubtractMultiple(Natural& n, std::size_t offset, const Natural& d, std::uint64_t factor) {
  std::uint64_t carry = 0;
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < d.size; ++i) {
    const std::uint64_t product = factor * d.limbs[i] + carry;
    carry = product >> kLimbBits;
    const std::uint64_t difference =
        std::uint64_t{n.limbs[offset + i]} - static_cast<std::uint32_t>(product) - borrow;
    n.limbs[offset + i] = static_cast<std::uint32_t>(difference);
    borrow = difference >> 63;
  }
  const std::uint64_t difference = std::uint64_t{n.limbs[offset + d.size]} - carry - borrow;
  n.limbs[offset + d.size] = static_cast<std::uint32_t>(difference);
  return (difference >> 63) != 0;
}

// n[offset...] += d over d.size + 1 limbs; true when that carried out, back above zero.
bool AddBack(Natural& n, std::size_t offset, const Natural& d) {
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < d.size; ++i) {
    const std::uint64_t sum = std::uint64_t{n.limbs[offset + i]} + d.limbs[i] + carry;
    n.limbs[offset + i] = static_cast<std::uint32_t>(sum);
    carry = sum >> kLimbBits;
  }
  const std::uint64_t sum = std::uint64_t{n.limbs[offset + d.size]} + carry;
  n.limbs[offset + d.size] = static_cast<std::uint32_t>(sum);
  return (sum >> kLimbBits) != 0;
}

// n := floor(n / d) for d > 0, d spent; true when the remainder is not zero. Long division by
// limbs: with d shifted until its top bit is set, each quotient limb estimated from the top two
// limbs of the remainder is at most two too large, and each excess is undone by adding d back.
// Each step leaves its top limb zero, and the quotient limb takes its place.
bool DivideInexact(Natural& n, Natural& d) {
  const int shift = LeadingZeros(d.Top());
  ShiftLeft(d, shift);
  ShiftLeft(n, shift);
  const std::size_t size = d.size;
  if (n.size < size) {
    const bool inexact = n.size > 0;
    n.size = 0;
    return inexact;
  }
  n.Push(0);
  for (std::size_t j = n.size - size; j-- > 0;) {
    const std::uint64_t top =
        (std::uint64_t{n.limbs[j + size]} << kLimbBits) | n.limbs[j + size - 1];
    std::uint64_t estimate = std::min<std::uint64_t>(top / d.Top(), kLimbMask);
    if (SubtractMultiple(n, j, d, estimate)) {
      do --estimate;
      while (!AddBack(n, j, d));
    }
    n.limbs[j + size] = static_cast<std::uint32_t>(estimate);
  }
  const bool inexact = AnyNonzero(n.limbs, n.limbs + size);
  DropLowLimbs(n, size);
  n.Trim();
  return inexact;
}

// floor(significand × 2^binaryExponent × 10^scale) into n, exactly, as significand × 5^scale ×
// 2^(binary exponent + scale): the multiplications first, then the divisions, as
// floor(floor(a / b) / c) is floor(a / (b × c)); true when a fraction was dropped.
bool ScaledInexact(Natural& n, std::uint64_t significand, int binaryExponent, int scale) {
  if (scale > 0) {
    SetPowerOfFive(n, scale);
    MultiplyByWord(n, significand);
  } else {
    SetWord(n, significand);
  }
  const int twos = binaryExponent + scale;
  bool inexact = false;
  if (twos >= 0) {
    ShiftLeft(n, twos);
  } else {
    inexact = ShiftRightInexact(n, -twos);
  }
  if (scale < 0) {
    Natural divisor;
    SetPowerOfFive(divisor, -scale);
    inexact = DivideInexact(n, divisor) || inexact;
  }
  return inexact;
}

// Digits of a text under construction, from `first` to `last` within its buffer.
struct DigitSpan {
  char* first;
  char* last;
};

// The decimal digits of n > 0, n spent, most significant first, taken nine at a time and written
// backwards so that they end at `end`.
DigitSpan DecimalDigits(Natural& n, char* end) {
  constexpr std::uint32_t kNineDigits = 1000000000;
  char* first = end;
  while (n.size > 0) {
    std::uint64_t remainder = 0;
    for (std::size_t i = n.size; i-- > 0;) {
      const std::uint64_t part = (remainder << kLimbBits) | n.limbs[i];
      n.limbs[i] = static_cast<std::uint32_t>(part / kNineDigits);
      remainder = part % kNineDigits;
    }
    n.Trim();
    for (int k = 0; k < 9 && (n.size > 0 || remainder != 0); ++k, remainder /= 10) {
      *--first = static_cast<char>('0' + remainder % 10);
    }
  }
  return {first, end};
}

// The digits cut to `count`, rounded to nearest with ties to even, and the trailing zeros left
// out; `inexact` tells whether nonzero digits followed the ones given. Returns the rise of the
// decimal exponent: 1 when the digits rounded up to a new power of ten.
int RoundInexact(DigitSpan& digits, bool inexact, std::size_t count) {
  char* const cut = digits.first + count;
  const bool beyondHalf =
      inexact || std::any_of(cut + 1, digits.last, [](char c) { return c != '0'; });
  const bool odd = (cut[-1] - '0') % 2 == 1;
  const char first = *cut;
  digits.last = cut;
  int rise = 0;
  if (first > '5' || (first == '5' && (beyondHalf || odd))) {
    char* i = cut;
    for (; i > digits.first && i[-1] == '9'; --i) i[-1] = '0';
    if (i == digits.first) {
      *i = '1';
      rise = 1;
    } else {
      ++i[-1];
    }
  }
  while (digits.last[-1] == '0') --digits.last;
  return rise;
}

// The significand that glibc's printf gives a finite value. For a pseudo-denormal (exponent field 0
// with the integer bit set) it drops the integer bit unless the rest is zero, although the x87
// unit and ExtendedReal count it; the text follows printf, so that it is printf's for all bytes.
std::uint64_t PrintedSignificand(ExtendedReal x) {
  constexpr std::uint64_t kFraction = 0x7FFFFFFFFFFFFFFF;
  const std::uint64_t fraction = x.Significand() & kFraction;
  return x.ExponentField() == 0 && fraction != 0 ? fraction : x.Significand();
}

// Significant digits d1 d2 ... and the decimal exponent of d1: the value d1.d2... × 10^exponent.
struct Decimal {
  DigitSpan digits;
  int exponent;
};

// A finite nonzero value rounded to `count` significant digits, trailing zeros left out, its
// digits written to end at `end`.
Decimal RoundedDecimal(ExtendedReal x, int count, char* end) {
  const int binaryExponent =
      std::max<int>(x.ExponentField(), 1) - ExtendedReal::kExponentBias - (kSignificandBits - 1);
  const std::uint64_t significand = PrintedSignificand(x);
  const int estimate = DecimalExponentEstimate(binaryExponent + BitLength(significand) - 1);
  // The truncation has from count + 1 to count + 4 digits: enough to round at count.
  const int scale = count - estimate;
  Natural truncation;
  const bool inexact = ScaledInexact(truncation, significand, binaryExponent, scale);
  Decimal decimal{DecimalDigits(truncation, end), 0};
  decimal.exponent = static_cast<int>(decimal.digits.last - decimal.digits.first) - 1 - scale;
  decimal.exponent += RoundInexact(decimal.digits, inexact, static_cast<std::size_t>(count));
  return decimal;
}

// Writes a text from the start of its buffer. The digits it moves lie further on in the same
// buffer, never before the place they move to.
struct TextWriter {
  char* next;

  void Put(char c) { *next++ = c; }
  void Put(std::string_view text) { next = std::copy(text.begin(), text.end(), next); }
  void PutRepeated(char c, std::size_t count) { next = std::fill_n(next, count, c); }
  void PutDigits(const char* first, const char* last) { next = std::copy(first, last, next); }
};

void PutPlainStyle(TextWriter& writer, const Decimal& decimal) {
  const DigitSpan digits = decimal.digits;
  if (decimal.exponent < 0) {
    writer.Put("0.");
    writer.PutRepeated('0', static_cast<std::size_t>(-decimal.exponent - 1));
    writer.PutDigits(digits.first, digits.last);
    return;
  }
  const auto integerDigits = static_cast<std::size_t>(decimal.exponent) + 1;
  const auto count = static_cast<std::size_t>(digits.last - digits.first);
  if (count <= integerDigits) {
    writer.PutDigits(digits.first, digits.last);
    writer.PutRepeated('0', integerDigits - count);
    return;
  }
  writer.PutDigits(digits.first, digits.first + integerDigits);
  writer.Put('.');
  writer.PutDigits(digits.first + integerDigits, digits.last);
}

void PutExponentStyle(TextWriter& writer, const Decimal& decimal) {
  const DigitSpan digits = decimal.digits;
  writer.Put(*digits.first);
  if (digits.last - digits.first > 1) {
    writer.Put('.');
    writer.PutDigits(digits.first + 1, digits.last);
  }
  writer.Put(decimal.exponent < 0 ? "e-" : "e+");
  const int magnitude = decimal.exponent < 0 ? -decimal.exponent : decimal.exponent;
  char exponent[4];
  char* first = std::end(exponent);
  for (int rest = magnitude; rest != 0 || first > std::end(exponent) - 2; rest /= 10) {
    *--first = static_cast<char>('0' + rest % 10);
  }
  writer.PutDigits(first, std::end(exponent));
}

}  // namespace

ValueText ToDecimalText(ExtendedReal x, int significantDigits) {
  ValueText text;
  TextWriter writer{text.chars_};
  if (x.IsNegative()) writer.Put('-');
  if (x.IsNaN()) {
    writer.Put("nan");
  } else if (x.IsInfinite()) {
    writer.Put("inf");
  } else if (x.IsZero()) {
    writer.Put('0');
  } else {
    const int precision = std::max(significantDigits, 1);
    const Decimal decimal =
        RoundedDecimal(x, std::min(precision, kMostSignificantDigits), std::end(text.chars_));
    const bool plain = decimal.exponent >= -4 && decimal.exponent < precision;
    if (plain) {
      PutPlainStyle(writer, decimal);
    } else {
      PutExponentStyle(writer, decimal);
    }
  }
  text.size_ = static_cast<std::size_t>(writer.next - text.chars_);
  return text;
}
