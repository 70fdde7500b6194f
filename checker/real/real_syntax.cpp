#include "real/real_syntax.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr std::int64_t kExponentLimit = 4998;  // |exponent| beyond this: not a real
constexpr int kTopPowerBit = 12;               // 10^4096, the largest power in the table
constexpr std::int32_t kTopPower = 1 << kTopPowerBit;

// A word with the syntax of a real, taken apart.
struct RealText {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  std::int32_t exponent = 0;
};

bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
  if (IsDecimalDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsHexDigit(char c) {
  return HexDigitValue(c) >= 0;
}

// Removes from the front of text the longest run of characters of the kind and returns it.
std::string_view TakeWhile(std::string_view& text, bool (*isKind)(char)) {
  std::size_t length = 0;
  while (length < text.size() && isKind(text[length])) ++length;
  const std::string_view run = text.substr(0, length);
  text.remove_prefix(length);
  return run;
}

// Takes c off the front of the text when the text starts with it.
bool TakeLeading(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// An optional "+" or "-"; true for "-".
bool TakeSign(std::string_view& text) {
  return !TakeLeading(text, '+') && TakeLeading(text, '-');
}

// The value of decimal digits, held at kExponentLimit + 1 once it is beyond the limit so that no
// number of digits can wrap it back into range.
std::int64_t DecimalValue(std::string_view digits) {
  std::int64_t value = 0;
  for (const char digit : digits) value = std::min(value * 10 + (digit - '0'), kExponentLimit + 1);
  return value;
}

// Hexadecimal digits as an unsigned 32-bit number taken as two's complement; a ninth significant
// digit does not fit.
std::optional<std::int64_t> HexValue(std::string_view digits) {
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (const char digit : digits)
    value = (value << 4) | static_cast<std::uint32_t>(HexDigitValue(digit));
  return static_cast<std::int32_t>(value);
}

// The exponent after its letter: sign, then decimal digits or "$" and hexadecimal digits, and
// nothing else; its value must lie within the limit.
std::optional<std::int32_t> ParseExponent(std::string_view text) {
  const bool negative = TakeSign(text);
  const bool hexadecimal = TakeLeading(text, '$');
  const std::string_view digits = TakeWhile(text, hexadecimal ? IsHexDigit : IsDecimalDigit);
  if (digits.empty() || !text.empty()) return std::nullopt;
  const std::optional<std::int64_t> unsignedPart =
      hexadecimal ? HexValue(digits) : std::optional(DecimalValue(digits));
  if (!unsignedPart) return std::nullopt;
  const std::int64_t value = negative ? -*unsignedPart : *unsignedPart;
  if (value < -kExponentLimit || value > kExponentLimit) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<RealText> ParseRealText(std::string_view word) {
  RealText text;
  text.negative = TakeSign(word);
  text.integerDigits = TakeWhile(word, IsDecimalDigit);
  const bool point = TakeLeading(word, '.');
  if (point) text.fractionDigits = TakeWhile(word, IsDecimalDigit);
  if (text.integerDigits.empty() && !point) return std::nullopt;
  if (word.empty()) return text;
  if (!TakeLeading(word, 'E') && !TakeLeading(word, 'e')) return std::nullopt;
  const std::optional<std::int32_t> exponent = ParseExponent(word);
  if (!exponent) return std::nullopt;
  text.exponent = *exponent;
  return text;
}

// Passes on the result of each rounded step and remembers whether any of them overflowed.
class OverflowWatch {
 public:
  ExtendedReal operator()(ExtendedReal result) {
    overflowed_ = overflowed_ || result.IsInfinite();
    return result;
  }
  bool Overflowed() const { return overflowed_; }

 private:
  bool overflowed_ = false;
};

// 10^p for p below 8192: the exact small power 10^(p mod 8), then one rounded
// multiplication by 10^(2^k) for each set bit k = 3..12 of p, in that order.
ExtendedReal PowerOfTen(std::uint32_t p, OverflowWatch& watch) {
  constexpr std::array<std::uint64_t, 8> kSmallPowers = {1,     10,     100,     1000,
                                                         10000, 100000, 1000000, 10000000};
  ExtendedReal power = ExtendedReal::FromUnsigned(kSmallPowers[p % 8]);
  for (int k = 3; k <= kTopPowerBit; ++k) {
    if (((p >> k) & 1) != 0) power = watch(power * LargePowerOfTen(k));
  }
  return power;
}

// Takes digits off the front into value := value * 10 + digit while the result fits 64 bits;
// true when it took them all.
bool TakeDigitsIntoInteger(std::string_view& digits, std::uint64_t& value) {
  constexpr std::uint64_t kMaxValue = std::numeric_limits<std::uint64_t>::max();
  for (; !digits.empty(); digits.remove_prefix(1)) {
    const auto digit = static_cast<std::uint64_t>(digits.front() - '0');
    if (value > (kMaxValue - digit) / 10) return false;
    value = value * 10 + digit;
  }
  return true;
}

// The mantissa digits, integer part then fraction part, by the rounded steps m := m * 10 and
// m := m + digit. While m * 10 + digit fits 64 bits every one of those steps is exact (the
// significand has 64 bits), so these digits are gathered in an integer converted once; the rounded
// steps go on from the first digit that does not fit.
ExtendedReal MantissaValue(const RealText& text, OverflowWatch& watch) {
  std::string_view integerDigits = text.integerDigits;
  std::string_view fractionDigits = text.fractionDigits;
  std::uint64_t exactPart = 0;
  if (TakeDigitsIntoInteger(integerDigits, exactPart)) {
    TakeDigitsIntoInteger(fractionDigits, exactPart);
  }
  const ExtendedReal ten = ExtendedReal::FromUnsigned(10);
  ExtendedReal m = ExtendedReal::FromUnsigned(exactPart);
  for (const std::string_view digits : {integerDigits, fractionDigits}) {
    for (const char digit : digits) {
      m = watch(m * ten);
      m = watch(m + ExtendedReal::FromUnsigned(static_cast<std::uint64_t>(digit - '0')));
    }
  }
  return m;
}

// The value of a word with the syntax of a real, by the fixed sequence of rounded steps.
RealReading ValueOf(const RealText& text) {
  OverflowWatch watch;
  ExtendedReal m = MantissaValue(text, watch);
  std::int32_t e = text.exponent - static_cast<std::int32_t>(text.fractionDigits.size());
  if (e > kTopPower) {
    m = watch(m * LargePowerOfTen(kTopPowerBit));
    e -= kTopPower;
  } else if (e < -kTopPower) {
    m = watch(m / LargePowerOfTen(kTopPowerBit));
    e += kTopPower;
  }
  if (e != 0) {
    const ExtendedReal power = PowerOfTen(static_cast<std::uint32_t>(e > 0 ? e : -e), watch);
    m = watch(e > 0 ? m * power : m / power);
  }
  if (text.negative) m = -m;
  return {m, !watch.Overflowed()};
}

}  // namespace

ExtendedReal LargePowerOfTen(int k) {
  // Each the extended value nearest to 10^(2^k); a test checks them against exact powers.
  static constexpr std::array<ExtendedReal, kTopPowerBit - 2> kLargePowers = {
      ExtendedReal::FromFields(false, 0x4019, 0xBEBC200000000000),  // 10^8
      ExtendedReal::FromFields(false, 0x4034, 0x8E1BC9BF04000000),  // 10^16
      ExtendedReal::FromFields(false, 0x4069, 0x9DC5ADA82B70B59E),  // 10^32
      ExtendedReal::FromFields(false, 0x40D3, 0xC2781F49FFCFA6D5),  // 10^64
      ExtendedReal::FromFields(false, 0x41A8, 0x93BA47C980E98CE0),  // 10^128
      ExtendedReal::FromFields(false, 0x4351, 0xAA7EEBFB9DF9DE8E),  // 10^256
      ExtendedReal::FromFields(false, 0x46A3, 0xE319A0AEA60E91C7),  // 10^512
      ExtendedReal::FromFields(false, 0x4D48, 0xC976758681750C17),  // 10^1024
      ExtendedReal::FromFields(false, 0x5A92, 0x9E8B3B5DC53D5DE5),  // 10^2048
      ExtendedReal::FromFields(false, 0x7525, 0xC46052028A20979B),  // 10^4096
  };
  return kLargePowers[static_cast<std::size_t>(k - 3)];
}

RealReading TextToReal(std::string_view word) {
  const std::optional<RealText> text = ParseRealText(word);
  if (!text) return {ExtendedReal(), false};
  return ValueOf(*text);
}
