// TextToReal: which words are reals and the exact bits of their values.
//
// EXTENDED_REAL_WORD_COUNT sets the number of random words compared with the x87 unit (default
// 100000), EXTENDED_REAL_DIFF_SEED the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "real/extended_real.h"
#include "hardware_reference.h"
#include "real/real_syntax.h"
#include "test_support.h"
#include "tolerance.h"

namespace {

std::string Reading(std::string_view word) {
  const RealReading reading = TextToReal(word);
  return reading.ok ? Hex(reading.value.ToBytes()) : "not a real";
}

// A word and its expected bits from the x87 unit running the same steps; "not a real" where the
// word is not one.
struct Case {
  const char* word;
  const char* expected;
};

TEST(TextToReal, ReadsTheEdgeCasesOfTheSyntaxAndTheirExactValues) {
  const Case cases[] = {
      // Signs, point and leading zeros.
      {"5", "4001:A000000000000000"},
      {"+5", "4001:A000000000000000"},
      {"5.", "4001:A000000000000000"},
      {"5.0", "4001:A000000000000000"},
      {"00005", "4001:A000000000000000"},
      {"5e0", "4001:A000000000000000"},
      {"5E-0", "4001:A000000000000000"},
      {"-5", "C001:A000000000000000"},
      {".5", "3FFE:8000000000000000"},
      {".", "0000:0000000000000000"},
      {"+.", "0000:0000000000000000"},
      {"-.", "8000:0000000000000000"},
      {"-0", "8000:0000000000000000"},
      {"-0e5", "8000:0000000000000000"},
      {".e5", "0000:0000000000000000"},
      {"+", "not a real"},
      {"-", "not a real"},
      {"--1", "not a real"},
      {"+-1", "not a real"},
      // Decimal exponents.
      {"1e3", "4008:FA00000000000000"},
      {"1E3", "4008:FA00000000000000"},
      {"1e+3", "4008:FA00000000000000"},
      {"1E+0003", "4008:FA00000000000000"},
      {"1.e3", "4008:FA00000000000000"},
      {"1e0000000000000000000000003", "4008:FA00000000000000"},
      {"1e-3", "3FF5:83126E978D4FDF3B"},
      {"1e", "not a real"},
      {"1e+", "not a real"},
      {"1e-", "not a real"},
      {"1e+-3", "not a real"},
      {"1ex", "not a real"},
      // Hexadecimal exponents: 32 bits, two's complement, then the sign.
      {"1e$A", "4020:9502F90000000000"},
      {"1e$00000000A", "4020:9502F90000000000"},
      {"1e-$A", "3FDD:DBE6FECEBDEDD5BF"},
      {"1e$FFFFFFFF", "3FFB:CCCCCCCCCCCCCCCD"},
      {"1e-$FFFFFFFF", "4002:A000000000000000"},
      {"1e$FFFFEC7A", "0000:0000000000000000"},  // -4998
      {"1e$FFFFEC78", "not a real"},             // -5000
      {"1e$80000000", "not a real"},
      {"1e$100000000", "not a real"},
      {"1e$", "not a real"},
      {"1e$G", "not a real"},
      // No mantissa, or something after the number.
      {"e5", "not a real"},
      {"+e5", "not a real"},
      {"$10", "not a real"},
      {"0x10", "not a real"},
      {"1.5.2", "not a real"},
      {"1,5", "not a real"},
      {"1e5.5", "not a real"},
      {"12abc", "not a real"},
      {"inf", "not a real"},
      {"nan", "not a real"},
      {"1\x80", "not a real"},
      // The top of the range: overflow in any step is not a real.
      {"1e4932", "7FFE:D72CB2A95C7EF6CD"},
      {"1.1e4932", "7FFE:ECB12AED7F5875E3"},  // the correctly rounded value ends ...E1
      {"1.2e4932", "not a real"},
      {"1e4998", "not a real"},
      {"0e4998", "0000:0000000000000000"},
      {"0e4999", "not a real"},
      {"0e4294967296", "not a real"},  // 2^32 must not wrap to 0
      {"1e4294967297", "not a real"},  // nor to 1
      {"1e99999999999", "not a real"},
      // The bottom: underflow to denormals and zero is fine.
      {"1e-4998", "0000:0000000000000000"},
      {"1e-5000", "not a real"},
      {"1e-4940", "0000:0000000663278E62"},
      {"4e-4951", "0000:0000000000000001"},
      // Rounded digit loop and the fixed power steps.
      {"18446744073709551615", "403E:FFFFFFFFFFFFFFFF"},
      {"18446744073709551617", "403F:8000000000000000"},  // 2^64 + 1 ties to even
      {"1e400", "452F:DA763FC8CB9FF9E7"},                 // correctly rounded: ...E6
      {"1e-400", "3ACE:95FE7E07C91EFAF9"},                // correctly rounded: ...FA
      {"0.1", "3FFB:CCCCCCCCCCCCCCCD"},
      {"1.02", "3FFF:828F5C28F5C28F5C"},
      {"10.02", "4002:A051EB851EB851EC"},
      {"0.02", "3FF9:A3D70A3D70A3D70A"},
  };
  for (const Case& c : cases) EXPECT_EQ(Reading(c.word), c.expected) << "word " << c.word;
}

// Mantissas whose digits stop fitting a 64-bit integer at or near 2^64, in the integer part, in the
// fraction or across the point: the bits of the same steps on the x87 unit, and the unit itself
// where there is one.
TEST(TextToReal, ReadsMantissasAcrossTheEndOfTheExactIntegerDigits) {
  const Case cases[] = {
      {"18446744073709551616", "403F:8000000000000000"},
      {"18446744073709551619", "403F:8000000000000002"},  // 2^64 + 3 ties to even
      {"18446744073709551621", "403F:8000000000000002"},
      {"99999999999999999999", "4041:AD78EBC5AC620000"},
      {"1844674407370955161.5", "403B:CCCCCCCCCCCCCCCC"},  // the last digit that fits
      {"1844674407370955161.6", "403B:CCCCCCCCCCCCCCCD"},
      {"1844674407370955161.5e1", "403E:FFFFFFFFFFFFFFFF"},
      {"1844674407370955.1616", "4031:D1B71758E219652C"},
      {"18446744073709551616.5", "403F:8000000000000000"},
      {"-18446744073709551615.9e-3", "C035:83126E978D4FDF3B"},
      {"1234567890.1234567891e-3", "4013:96B43F1EF90C027E"},
      {"9999999999.9999999999e5", "4030:E35FA931A0000000"},
      {"1234567890123.456789012345e7", "403E:AB54A98CEB1F0AD2"},
      {"98765432109876543210987.65e-30", "3FE7:D418DED9FA1D3501"},
      {"000000000000000000000000018446744073709551619", "403F:8000000000000002"},
      {"0.0000000000000000000000000000000000001844674407370955161623", "3F84:FB158592BE068D2E"},
      {"-0.000", "8000:0000000000000000"},
      {"-00000000000000000000000000.000e9", "8000:0000000000000000"},
  };
  const bool hardware = HardwareHasExtendedFormat();
  for (const Case& c : cases) {
    EXPECT_EQ(Reading(c.word), c.expected) << "word " << c.word;
    if (hardware) {
      const std::optional<Bytes> unit = HardwareTextToReal(c.word);
      EXPECT_EQ(unit ? Hex(*unit) : "not a real", c.expected) << "x87 unit, word " << c.word;
    }
  }
}

TEST(TextToReal, ReadsLongDigitStringsThroughTheRoundedLoop) {
  const std::string ones(255, '1');
  const std::string nines(255, '9');
  const std::string fraction = "0." + std::string(253, '3');
  EXPECT_EQ(Reading(ones), "434A:F27B9F43B8DAD616");
  EXPECT_EQ(Reading(nines), "434E:8865899617FB1874");
  EXPECT_EQ(Reading(fraction), "3FFD:AAAAAAAAAAAAAAAD");
}

// The differences that decide verdicts: 1.02 - 1.00 is within the tolerance, 10.02 - 10.00 is not
// (in double precision it would be the other way round).
TEST(TextToReal, GivesValuesWhoseDifferencesDecideTheToleranceCorrectly) {
  const auto difference = [](const char* a, const char* b) {
    return Abs(TextToReal(a).value - TextToReal(b).value);
  };
  EXPECT_TRUE(Tolerance >= difference("1.00", "1.02"));
  EXPECT_FALSE(Tolerance >= difference("10.00", "10.02"));
  EXPECT_TRUE(Tolerance >= difference("0", "0.02"));
  EXPECT_TRUE(Tolerance >= difference("5", "4.985"));
}

// Trailing zeros are digits too: past 19 digits the value comes through rounded steps, and a
// difference at the edge of the tolerance can fall on the other side.
TEST(TextToReal, TrailingZerosCanMoveADifferenceAcrossTheTolerance) {
  const auto within = [](const char* answer, const char* output) {
    return Tolerance >= Abs(TextToReal(answer).value - TextToReal(output).value);
  };
  EXPECT_FALSE(within("10.00", "10.02"));
  EXPECT_TRUE(within("10.00", "10.02000000000000000000000000"));
}

// The word as glibc's strtold reads it into the x87 format, which it rounds correctly.
std::string CorrectlyRounded(const std::string& word) {
  const long double value = std::strtold(word.c_str(), nullptr);
  Bytes bytes{};
  std::memcpy(bytes.data(), &value, bytes.size());
  return Hex(bytes);
}

// What the manual promises: when the digits from the first non-zero one on number at most 19
// (trailing zeros count) and the exponent less the number of digits after the point lies within
// -27 to 27, every step but the last is exact and the value is the decimal number correctly
// rounded. Just outside, it need not be.
TEST(TextToReal, IsCorrectlyRoundedWithinTheStatedLimits) {
  if (!HardwareHasExtendedFormat()) GTEST_SKIP() << NoHardwareReference();
  std::mt19937_64 random(20);
  const auto between = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int i = 0; i < 100000; ++i) {
    const int count = between(1, 19);
    std::string digits(1, static_cast<char>('0' + between(1, 9)));
    const int zeros_from = between(1, count);  // trailing zeros from here on, sometimes
    for (int d = 1; d < count; ++d) {
      digits += d >= zeros_from && between(0, 3) == 0 ? '0' : static_cast<char>('0' + between(0, 9));
    }
    const int point = between(0, count);
    // Zeros between the point and the first digit count after the point, not among the digits.
    const std::string leading_zeros(static_cast<std::size_t>(point == 0 ? between(0, 4) : 0), '0');
    const int after_point = static_cast<int>(leading_zeros.size()) + (count - point);
    const std::string mantissa =
        point == 0 ? "0." + leading_zeros + digits
                   : digits.substr(0, static_cast<std::size_t>(point)) + "." +
                         digits.substr(static_cast<std::size_t>(point));
    const int effective = between(-27, 27);
    const std::string word = mantissa + "e" + std::to_string(effective + after_point);
    ASSERT_EQ(Reading(word), CorrectlyRounded(word)) << word;
  }
  EXPECT_NE(Reading(".5e-27"), CorrectlyRounded(".5e-27"));
}

__extension__ using Wide = unsigned __int128;

TEST(Tolerance, IsTheExtendedValueNearestToOneFiftieth) {
  // The value is S / 2^69 for exponent field 3FF9; its neighbours are 1 / 2^69 away, so it is the
  // nearest to 1/50 when |50 S - 2^69| is below 50 / 2 = 25.
  ASSERT_EQ(Tolerance.ExponentField(), 0x3FF9);
  ASSERT_FALSE(Tolerance.IsNegative());
  const Wide fifty_s = Wide{Tolerance.Significand()} * 50;
  const Wide two_to_69 = Wide{1} << 69;
  ASSERT_LT(fifty_s, two_to_69) << "a little below 0.02";
  EXPECT_LT(two_to_69 - fifty_s, 25U);
}

// Exact nonnegative integers, 32-bit limbs from the least significant.
class BigInteger {
 public:
  explicit BigInteger(std::uint32_t value) : limbs_{value} {}

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }
  int BitLength() const {
    int length = 32 * static_cast<int>(limbs_.size());
    for (std::uint32_t top = limbs_.back(); (top & 0x80000000) == 0; top <<= 1) --length;
    return length;
  }
  bool Bit(int index) const {
    return ((limbs_[static_cast<std::size_t>(index / 32)] >> (index % 32)) & 1) != 0;
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

// The integer rounded to 64 significant bits, to nearest with ties to even.
ExtendedReal RoundedToExtended(const BigInteger& n) {
  int length = n.BitLength();
  std::uint64_t significand = 0;
  for (int i = 0; i < 64; ++i) {
    significand = (significand << 1) | (length - 1 - i >= 0 && n.Bit(length - 1 - i) ? 1 : 0);
  }
  const int guard = length - 65;
  bool sticky = false;
  for (int i = 0; i < guard; ++i) sticky = sticky || n.Bit(i);
  if (guard >= 0 && n.Bit(guard) && (sticky || (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = 0x8000000000000000;
      ++length;
    }
  }
  return ExtendedReal::FromFields(false, static_cast<std::uint16_t>(16383 + length - 1),
                                  significand);
}

TEST(LargePowerOfTen, IsTheCorrectlyRoundedExactPower) {
  BigInteger power(1);
  int exponent = 0;
  for (int k = 3; k <= 12; ++k) {
    for (; exponent < (1 << k); ++exponent) power.MultiplyBy(10);
    EXPECT_EQ(Hex(LargePowerOfTen(k).ToBytes()), Hex(RoundedToExtended(power).ToBytes()))
        << "10^" << exponent;
  }
}

// Random words built to reach every part of the syntax and the whole exponent range.
class WordSource {
 public:
  explicit WordSource(std::uint64_t seed) : random_(seed) {}

  std::string Word() {
    std::string word = Sign();
    const int integer_digits = Digits();
    word += DigitString(integer_digits);
    if (Chance(60)) word.append(".").append(DigitString(Digits()));
    if (Chance(75)) word += Exponent(integer_digits);
    if (word.empty()) word = ".";
    if (Chance(3)) word[Index(word.size())] = Pick("+-.eE$,x0AF/:");  // a stray character
    if (word.size() > 255) word.resize(255);
    return word;
  }

 private:
  bool Chance(int percent) { return Between(0, 99) < percent; }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::size_t Index(std::size_t size) {
    return static_cast<std::size_t>(Between(0, static_cast<int>(size) - 1));
  }
  char Pick(std::string_view characters) { return characters[Index(characters.size())]; }

  std::string Sign() { return Chance(20) ? "-" : Chance(10) ? "+" : ""; }

  int Digits() {
    switch (Between(0, 4)) {
      case 0:
        return Between(0, 2);
      case 1:
        return Between(17, 21);
      case 2:
        return Between(0, 255);
      default:
        return Between(0, 30);
    }
  }

  std::string DigitString(int count) {
    std::string digits;
    const int style = Between(0, 5);
    for (int i = 0; i < count; ++i) {
      digits += style == 0                    ? '9'
                : style == 1 && i > 0         ? '0'
                : style == 2 && i < count / 2 ? '0'
                                              : Pick("0123456789");
    }
    return digits;
  }

  // An exponent that often puts the value near overflow, near the denormals or near the edges of
  // the exponent range and of the 10^4096 pre-step.
  std::string Exponent(int integer_digits) {
    int value = 0;
    switch (Between(0, 5)) {
      case 0:
        value = Between(-5100, 5100);
        break;
      case 1:
        value = 4932 - integer_digits + Between(-3, 3);
        break;
      case 2:
        value = -4950 - integer_digits + Between(-20, 20);
        break;
      case 3:
        value = (Chance(50) ? 4998 : -4998) + Between(-2, 2);
        break;
      case 4:
        value = (Chance(50) ? 4096 : -4096) + Between(-30, 30);
        break;
      default:
        value = Between(-30, 30);
        break;
    }
    std::string text(1, Pick("eE"));
    if (Chance(40)) {  // hexadecimal: a sign and the magnitude, or the two's complement
      if (Chance(50))
        return text + (value < 0 ? "-$" : "+$") + HexDigits(value < 0 ? -value : value);
      return text + (Chance(20) ? "+$" : "$") + HexDigits(value);
    }
    if (value < 0 || Chance(30)) text += value < 0 ? "-" : "+";
    const std::string leading_zeros(static_cast<std::size_t>(Chance(10) ? Between(1, 20) : 0), '0');
    return text + leading_zeros + std::to_string(value < 0 ? -value : value);
  }

  // The value as two's complement hexadecimal digits, padded or, rarely, with a ninth digit.
  std::string HexDigits(int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, Chance(50) ? "%X" : "%08X", static_cast<unsigned>(value));
    std::string text = digits;
    if (Chance(5)) {
      text = std::string("1").append(8 - std::min<std::size_t>(text.size(), 8), '0') + text;
    }
    if (Chance(30)) {
      for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
  }

  std::mt19937_64 random_;
};

TEST(TextToReal, MatchesTheStepsDoneByTheX87UnitOnRandomWords) {
  if (!HardwareHasExtendedFormat()) {
    GTEST_SKIP() << NoHardwareReference();
  }
  const long count = EnvironmentCount("EXTENDED_REAL_WORD_COUNT", 100000);
  const auto seed = static_cast<std::uint64_t>(EnvironmentCount("EXTENDED_REAL_DIFF_SEED", 1));
  WordSource source(seed);
  long mismatches = 0;
  long reals = 0;
  for (long i = 0; i < count; ++i) {
    const std::string word = source.Word();
    const std::optional<Bytes> expected = HardwareTextToReal(word);
    const std::string actual = Reading(word);
    reals += expected ? 1 : 0;
    if (actual != (expected ? Hex(*expected) : "not a real") && ++mismatches <= 10) {
      ADD_FAILURE() << "word " << word << ": hardware "
                    << (expected ? Hex(*expected) : "not a real") << ", software " << actual;
    }
  }
  std::printf("%ld words (%ld reals), seed %llu, %ld mismatches\n", count, reals,
              static_cast<unsigned long long>(seed), mismatches);
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
