// ToDecimalText against glibc's printf on random values: from every binade, from the denormals,
// as random bit patterns (invalid encodings and NaNs too), next to powers of ten, and with short
// exact expansions that make ties at some digit count.
//
// EXTENDED_REAL_DECIMAL_COUNT sets the number of values (default 100000), each written with 21
// digits and with a random count from 1 to 40; one in 500 of them is also written with thousands
// of digits. EXTENDED_REAL_DIFF_SEED sets the seed (default fixed), so long runs can be split over
// processes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "printf_reference.h"
#include "real/extended_decimal.h"
#include "real/extended_real.h"
#include "real/real_syntax.h"
#include "test_support.h"

namespace {

using Bytes = ExtendedReal::Bytes;

constexpr std::uint64_t kIntegerBit = 0x8000000000000000;
constexpr int kBias = ExtendedReal::kExponentBias;
constexpr int kTopExponent = 0x7FFE;  // largest exponent field of a finite value

class ValueSource {
 public:
  explicit ValueSource(std::uint64_t seed) : random_(seed) {}

  Bytes Value() {
    switch (Between(0, 9)) {
      case 0:
        return RandomBits();
      case 1:
        return Denormal();
      case 2:
      case 3:
        return NearPowerOfTen();
      case 4:
      case 5:
        return ShortExpansion();
      default:
        return Encode(Between(1, kTopExponent), random_() | kIntegerBit);
    }
  }

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  Bytes Encode(int exponent, std::uint64_t significand) {
    return ExtendedReal::FromFields(Between(0, 1) == 1, static_cast<std::uint16_t>(exponent),
                                    significand)
        .ToBytes();
  }

  Bytes RandomBits() {
    Bytes bytes;
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random_());
    return bytes;
  }

  Bytes Denormal() { return Encode(0, (random_() & ~kIntegerBit) >> Between(0, 63)); }

  // Within a few units in the last place of the value read from 1e-4950 to 1e4932, where the
  // digits run into 999... or 000...
  Bytes NearPowerOfTen() {
    const std::string word = "1e" + std::to_string(Between(-4950, 4932));
    const ExtendedReal power = TextToReal(word).value;
    const std::uint64_t significand =
        power.Significand() + static_cast<std::uint64_t>(Between(-3, 3));
    if ((significand & kIntegerBit) == 0 && power.ExponentField() != 0) return power.ToBytes();
    return Encode(power.ExponentField(), significand);
  }

  // Significands with many trailing zeros near 1 to 2^80: exact expansions of a few digits, which
  // a count of digits just below their length cuts at a tie or at a run of nines.
  Bytes ShortExpansion() {
    const std::uint64_t significand =
        (random_() | kIntegerBit) & (~std::uint64_t{0} << Between(0, 63));
    return Encode(kBias + Between(-2, 80), significand);
  }

  std::mt19937_64 random_;
};

class DecimalAgainstPrintf : public testing::Test {
 protected:
  void SetUp() override {
    if (!HasPrintfReference()) GTEST_SKIP() << NoPrintfReference();
  }

  // Compares one text, reporting the first few mismatches in full.
  void Compare(const Bytes& value, int digits) {
    ++compared_;
    const std::string expected = PrintfText(value, digits);
    const std::string actual{ToDecimalText(ExtendedReal::FromBytes(value), digits)};
    if (actual != expected && ++mismatches_ <= 10) {
      ADD_FAILURE() << Hex(value) << " with " << digits << " digits: printf " << expected
                    << ", ToDecimalText " << actual;
    }
  }

  const long count_ = EnvironmentCount("EXTENDED_REAL_DECIMAL_COUNT", 100000);
  const std::uint64_t seed_ =
      static_cast<std::uint64_t>(EnvironmentCount("EXTENDED_REAL_DIFF_SEED", 1));
  long compared_ = 0;
  long mismatches_ = 0;
};

TEST_F(DecimalAgainstPrintf, EveryTextMatches) {
  ValueSource source(seed_);
  for (long i = 0; i < count_; ++i) {
    const Bytes value = source.Value();
    Compare(value, kDigitsToTellApart);
    Compare(value, source.Between(1, 40));
  }
  std::printf("%ld values, %ld texts, seed %llu, %ld mismatches\n", count_, compared_,
              static_cast<unsigned long long>(seed_), mismatches_);
  EXPECT_EQ(mismatches_, 0);
}

// Thousands of digits: the whole exact expansion of denormals and of the largest values, and the
// plain style for every exponent below the count.
TEST_F(DecimalAgainstPrintf, LongTextsMatch) {
  constexpr int kDigits[] = {100, 1000, 4933, 5000, 11494, 11514, 12000};
  ValueSource source(seed_ + 1000);
  const long count = count_ / 500 + 1;
  for (long i = 0; i < count; ++i) {
    Compare(source.Value(), kDigits[source.Between(0, 6)]);
  }
  std::printf("%ld long texts, seed %llu, %ld mismatches\n", compared_,
              static_cast<unsigned long long>(seed_), mismatches_);
  EXPECT_EQ(mismatches_, 0);
}

}  // namespace
