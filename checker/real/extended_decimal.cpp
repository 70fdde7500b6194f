#include "real/extended_decimal.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// A natural number as 32-bit limbs, least significant first, without leading zero limbs.
using Natural = std::vector<std::uint32_t>;

constexpr int kLimbBits = 32;
constexpr int kSignificandBits = 64;

// No finite value has more significant digits: each is below 2^64 × 5^16445 / 10^16445, and
// 2^64 × 5^16445 < 10^11514. Digits asked for beyond these are zeros.
constexpr int kMostSignificantDigits = 11514;

// 5^0 to 5^13, the powers of five below 2^32.
constexpr std::uint32_t kSmallPowersOfFive[] = {1,       5,        25,        125,       625,
                                                3125,    15625,    78125,     390625,    1953125,
                                                9765625, 48828125, 244140625, 1220703125};
constexpr int kLargestSmallPower = 13;

// The powers 5^(64 j) kept for j below kTabledPowers reach 5^5120, enough for the scales of up to
// about 160 digits of every value; larger scales multiply on from the last one.
constexpr int kTableStep = 64;
constexpr std::size_t kTabledPowers = 81;

void Trim(Natural& n) {
  while (!n.empty() && n.back() == 0) n.pop_back();
}

Natural FromWord(std::uint64_t word) {
  Natural n{static_cast<std::uint32_t>(word), static_cast<std::uint32_t>(word >> kLimbBits)};
  Trim(n);
  return n;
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

void MultiplyBySmall(Natural& n, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : n) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> kLimbBits;
  }
  if (carry != 0) n.push_back(static_cast<std::uint32_t>(carry));
}

void MultiplyByPowerOfFive(Natural& n, int exponent) {
  for (; exponent > 0; exponent -= kLargestSmallPower) {
    MultiplyBySmall(n, kSmallPowersOfFive[std::min(exponent, kLargestSmallPower)]);
  }
}

Natural Multiply(const Natural& a, const Natural& b) {
  Natural product(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.size(); ++j) {
      const std::uint64_t sum = std::uint64_t{a[i]} * b[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(sum);
      carry = sum >> kLimbBits;
    }
    product[i + b.size()] = static_cast<std::uint32_t>(carry);
  }
  Trim(product);
  return product;
}

Natural PowerOfFive(int exponent) {
  static const std::vector<Natural> table = [] {
    std::vector<Natural> powers{Natural{1}};
    while (powers.size() < kTabledPowers) {
      Natural next = powers.back();
      MultiplyByPowerOfFive(next, kTableStep);
      powers.push_back(std::move(next));
    }
    return powers;
  }();
  const std::size_t index =
      std::min(static_cast<std::size_t>(exponent / kTableStep), kTabledPowers - 1);
  Natural power = table[index];
  MultiplyByPowerOfFive(power, exponent - static_cast<int>(index) * kTableStep);
  return power;
}

void ShiftLeft(Natural& n, int bits) {
  const int rest = bits % kLimbBits;
  if (rest != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : n) {
      const std::uint32_t out = limb >> (kLimbBits - rest);
      limb = (limb << rest) | carry;
      carry = out;
    }
    if (carry != 0) n.push_back(carry);
  }
  n.insert(n.begin(), static_cast<std::size_t>(bits / kLimbBits), 0);
}

// n := floor(n / 2^bits); true when a one bit was dropped.
bool ShiftRightInexact(Natural& n, int bits) {
  const auto limbs =
      static_cast<std::ptrdiff_t>(std::min(static_cast<std::size_t>(bits / kLimbBits), n.size()));
  bool inexact = std::any_of(n.begin(), n.begin() + limbs, [](std::uint32_t l) { return l != 0; });
  n.erase(n.begin(), n.begin() + limbs);
  const int rest = bits % kLimbBits;
  if (rest != 0 && !n.empty()) {
    inexact = inexact || (n[0] & ((std::uint32_t{1} << rest) - 1)) != 0;
    for (std::size_t i = 0; i < n.size(); ++i) {
      const std::uint32_t above = i + 1 < n.size() ? n[i + 1] << (kLimbBits - rest) : 0;
      n[i] = (n[i] >> rest) | above;
    }
    Trim(n);
  }
  return inexact;
}

// n[offset...] -= factor × d over d.size() + 1 limbs; true when that went below zero.
bool SubtractMultiple(Natural& n, std::size_t offset, const Natural& d, std::uint64_t factor) {
  std::uint64_t carry = 0;
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < d.size(); ++i) {
    const std::uint64_t product = factor * d[i] + carry;
    carry = product >> kLimbBits;
    const std::uint64_t difference =
        std::uint64_t{n[offset + i]} - static_cast<std::uint32_t>(product) - borrow;
    n[offset + i] = static_cast<std::uint32_t>(difference);
    borrow = difference >> 63;
  }
  const std::uint64_t difference = std::uint64_t{n[offset + d.size()]} - carry - borrow;
  n[offset + d.size()] = static_cast<std::uint32_t>(difference);
  return (difference >> 63) != 0;
}

// n[offset...] += d over d.size() + 1 limbs; true when that carried out, back above zero.
bool AddBack(Natural& n, std::size_t offset, const Natural& d) {
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < d.size(); ++i) {
    const std::uint64_t sum = std::uint64_t{n[offset + i]} + d[i] + carry;
    n[offset + i] = static_cast<std::uint32_t>(sum);
    carry = sum >> kLimbBits;
  }
  const std::uint64_t sum = std::uint64_t{n[offset + d.size()]} + carry;
  n[offset + d.size()] = static_cast<std::uint32_t>(sum);
  return (sum >> kLimbBits) != 0;
}

// n := floor(n / d) for d > 0; true when the remainder is not zero. Long division by limbs: with d
// shifted until its top bit is set, each quotient limb estimated from the top two limbs of the
// remainder is at most two too large, and each excess is undone by adding d back.
bool DivideInexact(Natural& n, Natural d) {
  const int shift = LeadingZeros(d.back());
  ShiftLeft(d, shift);
  ShiftLeft(n, shift);
  const std::size_t size = d.size();
  if (n.size() < size) {
    const bool inexact = !n.empty();
    n.clear();
    return inexact;
  }
  n.push_back(0);
  Natural quotient(n.size() - size, 0);
  for (std::size_t j = quotient.size(); j-- > 0;) {
    const std::uint64_t top = (std::uint64_t{n[j + size]} << kLimbBits) | n[j + size - 1];
    std::uint64_t estimate = std::min<std::uint64_t>(top / d.back(), 0xFFFFFFFF);
    if (SubtractMultiple(n, j, d, estimate)) {
      do --estimate;
      while (!AddBack(n, j, d));
    }
    quotient[j] = static_cast<std::uint32_t>(estimate);
  }
  Trim(n);
  const bool inexact = !n.empty();
  Trim(quotient);
  n = std::move(quotient);
  return inexact;
}

// The decimal digits of n > 0, most significant first, taken nine at a time.
std::string DecimalDigits(Natural n) {
  constexpr std::uint32_t kNineDigits = 1000000000;
  std::string reversed;
  while (!n.empty()) {
    std::uint64_t remainder = 0;
    for (std::size_t i = n.size(); i-- > 0;) {
      const std::uint64_t part = (remainder << kLimbBits) | n[i];
      n[i] = static_cast<std::uint32_t>(part / kNineDigits);
      remainder = part % kNineDigits;
    }
    Trim(n);
    for (int k = 0; k < 9 && (!n.empty() || remainder != 0); ++k, remainder /= 10) {
      reversed += static_cast<char>('0' + remainder % 10);
    }
  }
  return std::string(reversed.rbegin(), reversed.rend());
}

// floor(log10(2^binaryExponent)) or up to two less, never more: 78913 / 2^18 falls short of
// log10(2) by 3e-8, which over the exponents of the format moves the product by under 0.001.
int DecimalExponentEstimate(int binaryExponent) {
  constexpr long long kScale = 1 << 18;
  const long long product = binaryExponent * 78913LL;
  const long long floor = (product - (product < 0 ? kScale - 1 : 0)) / kScale;
  return static_cast<int>(floor) - 1;
}

struct Truncated {
  Natural value;
  bool inexact;  // true when the exact value had a fraction that was dropped
};

// floor(significand × 2^binaryExponent × 10^scale), exactly, as significand × 5^scale × 2^(binary
// exponent + scale): the multiplications first, then the divisions, as floor(floor(a / b) / c) is
// floor(a / (b × c)).
Truncated Scaled(std::uint64_t significand, int binaryExponent, int scale) {
  Truncated result{FromWord(significand), false};
  if (scale > 0) result.value = Multiply(result.value, PowerOfFive(scale));
  const int twos = binaryExponent + scale;
  if (twos >= 0) {
    ShiftLeft(result.value, twos);
  } else {
    result.inexact = ShiftRightInexact(result.value, -twos);
  }
  if (scale < 0) {
    result.inexact = DivideInexact(result.value, PowerOfFive(-scale)) || result.inexact;
  }
  return result;
}

// Significant digits d1 d2 ... and the decimal exponent of d1: the value d1.d2... × 10^exponent.
struct Decimal {
  std::string digits;
  int exponent;
};

// The digits cut to `count`, rounded to nearest with ties to even; `inexact` tells whether
// nonzero digits followed the ones given.
Decimal Rounded(std::string digits, bool inexact, int exponent, std::size_t count) {
  const char first = digits[count];
  const bool beyondHalf = inexact || digits.find_first_not_of('0', count + 1) != std::string::npos;
  const bool odd = (digits[count - 1] - '0') % 2 == 1;
  digits.resize(count);
  if (first > '5' || (first == '5' && (beyondHalf || odd))) {
    std::size_t i = count;
    for (; i > 0 && digits[i - 1] == '9'; --i) digits[i - 1] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[i - 1];
    }
  }
  return {digits, exponent};
}

// The significand that glibc's printf gives a finite value. For a pseudo-denormal (exponent field 0
// with the integer bit set) it drops the integer bit unless the rest is zero, although the x87
// unit and ExtendedReal count it; the text follows printf, so that it is printf's for all bytes.
std::uint64_t PrintedSignificand(ExtendedReal x) {
  constexpr std::uint64_t kFraction = 0x7FFFFFFFFFFFFFFF;
  const std::uint64_t fraction = x.Significand() & kFraction;
  return x.ExponentField() == 0 && fraction != 0 ? fraction : x.Significand();
}

// A finite nonzero value rounded to `count` significant digits, trailing zeros left out.
Decimal RoundedDecimal(ExtendedReal x, int count) {
  const int binaryExponent =
      std::max<int>(x.ExponentField(), 1) - ExtendedReal::kExponentBias - (kSignificandBits - 1);
  const std::uint64_t significand = PrintedSignificand(x);
  const int estimate = DecimalExponentEstimate(binaryExponent + BitLength(significand) - 1);
  // The truncation has from count + 1 to count + 4 digits: enough to round at count.
  const int scale = count - estimate;
  const Truncated truncated = Scaled(significand, binaryExponent, scale);
  const std::string digits = DecimalDigits(truncated.value);
  const int exponent = static_cast<int>(digits.size()) - 1 - scale;
  Decimal decimal = Rounded(digits, truncated.inexact, exponent, static_cast<std::size_t>(count));
  decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
  return decimal;
}

std::string PlainStyle(const Decimal& decimal) {
  if (decimal.exponent < 0) {
    return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') +
           decimal.digits;
  }
  const auto integerDigits = static_cast<std::size_t>(decimal.exponent) + 1;
  if (decimal.digits.size() <= integerDigits) {
    return decimal.digits + std::string(integerDigits - decimal.digits.size(), '0');
  }
  return decimal.digits.substr(0, integerDigits) + "." + decimal.digits.substr(integerDigits);
}

std::string ExponentStyle(const Decimal& decimal) {
  std::string text = decimal.digits.substr(0, 1);
  if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
  const std::string exponent = std::to_string(std::abs(decimal.exponent));
  return text + (decimal.exponent < 0 ? "e-" : "e+") + (exponent.size() < 2 ? "0" : "") + exponent;
}

}  // namespace

std::string ToDecimalText(ExtendedReal x, int significantDigits) {
  const std::string sign = x.IsNegative() ? "-" : "";
  if (x.IsNaN()) return sign + "nan";
  if (x.IsInfinite()) return sign + "inf";
  if (x.IsZero()) return sign + "0";
  const int precision = std::max(significantDigits, 1);
  const Decimal decimal = RoundedDecimal(x, std::min(precision, kMostSignificantDigits));
  const bool plain = decimal.exponent >= -4 && decimal.exponent < precision;
  return sign + (plain ? PlainStyle(decimal) : ExponentStyle(decimal));
}
