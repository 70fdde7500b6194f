// The software arithmetic against the x87 unit, bit for bit, on random operands drawn to land on
// the hard places: equal and adjacent exponents, ties, carries, cancellation, denormals, results
// next to the smallest normal and the largest finite value, quotients near a tie.
//
// EXTENDED_REAL_DIFF_COUNT sets the number of operand pairs per operation (default 200000),
// EXTENDED_REAL_DIFF_SEED the seed (default fixed), so long runs can be split over processes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include "hardware_reference.h"
#include "real/extended_real.h"
#include "test_support.h"

namespace {

constexpr std::uint64_t kIntegerBit = 0x8000000000000000;
constexpr int kBias = 16383;
constexpr int kTopExponent = 0x7FFE;  // largest exponent field of a finite value

class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  std::pair<Bytes, Bytes> Pair(Operation operation) {
    if (Chance(6)) return {Special(), Special()};
    if (Chance(6)) return {Special(), Operand(Exponent())};
    if (Chance(6)) return {Operand(Exponent()), Special()};
    if (operation == Operation::kDivide && Chance(25)) return QuotientNearTie();
    if ((operation == Operation::kMultiply || operation == Operation::kDivide) && Chance(10)) {
      return ScaledToDenormals(operation);
    }
    const int exponent_a = Exponent();
    const Bytes a = Operand(exponent_a);
    return {a, Operand(PartnerExponent(operation, exponent_a))};
  }

  // Pairs for comparisons: often equal, negated or one unit apart in the last place.
  std::pair<Bytes, Bytes> ComparisonPair() {
    auto [a, b] = Pair(Operation::kSubtract);
    switch (Between(0, 5)) {
      case 0:
        b = a;
        break;
      case 1:
        b = a;
        b[9] ^= 0x80;  // the sign bit
        break;
      case 2:
        b = FromValue(ExtendedReal::FromBytes(a).Significand() + 1, a);
        break;
      case 3:
        b = FromValue(ExtendedReal::FromBytes(a).Significand() - 1, a);
        break;
      default:
        break;
    }
    return {a, b};
  }

  Bytes Operand(int exponent) {
    std::uint64_t significand = Significand();
    if (exponent == 0) {
      significand &= ~kIntegerBit;
      if (Chance(30)) significand >>= Between(0, 63);
    } else {
      significand |= kIntegerBit;
    }
    return Encode(Chance(50), exponent, significand);
  }

 private:
  bool Chance(int percent) { return Between(0, 99) < percent; }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::uint64_t Bits() { return random_(); }

  static Bytes Encode(bool negative, int exponent, std::uint64_t significand) {
    return ExtendedReal::FromFields(negative, static_cast<std::uint16_t>(exponent), significand)
        .ToBytes();
  }
  static Bytes FromValue(std::uint64_t significand, const Bytes& like) {
    const ExtendedReal x = ExtendedReal::FromBytes(like);
    if (x.ExponentField() == 0 || x.ExponentField() > kTopExponent) return like;
    if ((significand & kIntegerBit) == 0) return like;
    return Encode(x.IsNegative(), x.ExponentField(), significand);
  }

  // Significand patterns that make ties, carries and long cancellations likely.
  std::uint64_t Significand() {
    switch (Between(0, 7)) {
      case 0:
        return ~std::uint64_t{0} - static_cast<std::uint64_t>(Between(0, 3));
      case 1:
        return kIntegerBit + static_cast<std::uint64_t>(Between(0, 3));
      case 2: {  // a few bits set
        std::uint64_t bits = 0;
        for (int i = Between(1, 4); i > 0; --i) bits |= std::uint64_t{1} << Between(0, 63);
        return bits;
      }
      case 3: {  // long runs of ones and zeros
        std::uint64_t bits = 0;
        bool one = Chance(50);
        for (int position = 63; position >= 0; --position) {
          if (Chance(8)) one = !one;
          bits |= std::uint64_t{one} << position;
        }
        return bits;
      }
      case 4:
        return Bits() & (~std::uint64_t{0} << Between(1, 63));  // trailing zeros
      case 5:
        return Bits() | ((std::uint64_t{1} << Between(0, 63)) - 1);  // trailing ones
      default:
        return Bits();
    }
  }

  int Exponent() {
    switch (Between(0, 9)) {
      case 0:
        return 0;
      case 1:
        return Between(1, 70);
      case 2:
        return kTopExponent - Between(0, 70);
      case 3:
      case 4:
      case 5:
        return kBias + Between(-70, 70);
      default:
        return Between(1, kTopExponent);
    }
  }

  // An exponent for the second operand that puts the result, or the alignment, where it is hard.
  int PartnerExponent(Operation operation, int exponent_a) {
    if (Chance(25)) return Exponent();
    int partner = 0;
    if (operation == Operation::kAdd || operation == Operation::kSubtract) {
      partner = exponent_a + (Chance(60) ? Between(-3, 3) : Between(-70, 70));
    } else {
      const int result = Chance(40)   ? Between(-70, 3)
                         : Chance(50) ? kTopExponent + Between(-3, 3)
                                      : kBias + Between(-70, 70);
      partner = operation == Operation::kMultiply ? result - exponent_a + kBias
                                                  : exponent_a - result + kBias;
    }
    return partner >= 0 && partner <= kTopExponent ? partner : Exponent();
  }

  // a times or divided by a power of two that moves it into or just above the denormal range,
  // where it is rounded at the denormal's precision and often carried up to the smallest normal.
  std::pair<Bytes, Bytes> ScaledToDenormals(Operation operation) {
    for (;;) {
      const int exponent_a = Between(1, kBias - 70);
      const int result = Between(-66, 1);
      const int exponent_b = operation == Operation::kMultiply ? result - exponent_a + kBias
                                                               : exponent_a - result + kBias;
      if (exponent_b < 1 || exponent_b > kTopExponent) continue;
      return {Operand(exponent_a), Encode(Chance(50), exponent_b, kIntegerBit)};
    }
  }

  // a / b a tiny distance from the midpoint (2q + 1) / 2^65 of two quotients: for an odd b,
  // 2q + 1 is chosen as offset / b modulo 2^65 with a small odd offset, and a as the integer
  // nearest to (2q + 1) × b / 2^65, so that a / b misses the midpoint by offset / (b × 2^65).
  std::pair<Bytes, Bytes> QuotientNearTie() {
    __extension__ using Wide = unsigned __int128;
    const Wide below_2_65 = (Wide{1} << 65) - 1;
    for (;;) {
      const std::uint64_t divisor = Bits() | kIntegerBit | 1;
      Wide inverse = divisor;  // Newton's iteration for 1 / divisor modulo 2^128
      for (int i = 0; i < 6; ++i) inverse *= 2 - divisor * inverse;
      const bool below = Chance(50);
      const Wide offset = inverse * static_cast<Wide>(2 * Between(0, 2) + 1);
      const Wide odd_multiple = (below ? Wide{0} - offset : offset) & below_2_65;
      if ((odd_multiple >> 64) == 0) continue;  // q must have 64 bits
      const auto half_quotient = static_cast<std::uint64_t>(odd_multiple >> 1);
      const auto dividend = static_cast<std::uint64_t>(
          ((Wide{half_quotient} * divisor + (divisor >> 1)) >> 64) + (below ? 1 : 0));
      if ((dividend & kIntegerBit) == 0) continue;
      const int exponent_a = std::max(Exponent(), 1);
      const int exponent_b = std::max(PartnerExponent(Operation::kDivide, exponent_a), 1);
      return {Encode(Chance(50), exponent_a, dividend), Encode(Chance(50), exponent_b, divisor)};
    }
  }

  Bytes Special() {
    const bool negative = Chance(50);
    const std::uint64_t payload = Bits() >> 2;
    switch (Between(0, 11)) {
      case 0:
        return Encode(negative, 0, 0);
      case 1:
        return Encode(negative, 0x7FFF, kIntegerBit);  // infinity
      case 2:
        return Encode(negative, 0x7FFF, kIntegerBit | (1ULL << 62) | payload);  // quiet NaN
      case 3:
        return Encode(negative, 0x7FFF, kIntegerBit | payload | 1);  // signalling NaN
      case 4:
        return Encode(true, 0x7FFF, 0xC000000000000000);  // indefinite
      case 5:
        return Encode(negative, kTopExponent, ~std::uint64_t{0});  // largest finite
      case 6:
        return Encode(negative, 1, kIntegerBit);  // smallest normal
      case 7:
        return Encode(negative, 0, 1);  // smallest denormal
      case 8:
        return Encode(negative, 0, kIntegerBit | payload);  // pseudo-denormal
      case 9:
        return Encode(negative, Between(1, kTopExponent), payload);  // unnormal
      case 10:
        return Encode(negative, 0x7FFF, payload);  // pseudo-NaN / -infinity
      default:
        return Operand(Exponent());
    }
  }

  std::mt19937_64 random_;
};

std::string TestName(const testing::TestParamInfo<Operation>& info) {
  return OperationName(info.param);
}

}  // namespace

// Shows the operation by its name, not its bytes, in the names of the tests.
void PrintTo(Operation operation, std::ostream* out) {
  *out << OperationName(operation);
}

namespace {

// Reports the first few mismatches in full and counts all of them.
class MismatchLog {
 public:
  void Record(const std::string& what) {
    if (++count_ <= 10) ADD_FAILURE() << what;
  }
  long count() const { return count_; }

 private:
  long count_ = 0;
};

class AgainstHardware : public testing::Test {
 protected:
  void SetUp() override {
    if (!HardwareHasExtendedFormat()) {
      GTEST_SKIP() << NoHardwareReference();
    }
  }
  const long count_ = EnvironmentCount("EXTENDED_REAL_DIFF_COUNT", 200000);
  const std::uint64_t seed_ =
      static_cast<std::uint64_t>(EnvironmentCount("EXTENDED_REAL_DIFF_SEED", 1));
};

class ArithmeticAgainstHardware : public AgainstHardware,
                                  public testing::WithParamInterface<Operation> {};

TEST_P(ArithmeticAgainstHardware, EveryResultBitMatches) {
  const Operation operation = GetParam();
  OperandSource source(seed_ * 16 + static_cast<std::uint64_t>(operation));
  MismatchLog mismatches;
  for (long i = 0; i < count_; ++i) {
    const auto [a, b] = source.Pair(operation);
    const Bytes expected = HardwareArithmetic(operation, a, b);
    const Bytes actual =
        Apply(operation, ExtendedReal::FromBytes(a), ExtendedReal::FromBytes(b)).ToBytes();
    if (actual != expected) {
      mismatches.Record(Hex(a) + " " + Symbol(operation) + " " + Hex(b) + ": hardware " +
                        Hex(expected) + ", software " + Hex(actual));
    }
  }
  std::printf("%ld operations %s, seed %llu, %ld mismatches\n", count_, Symbol(operation),
              static_cast<unsigned long long>(seed_), mismatches.count());
  EXPECT_EQ(mismatches.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(AllOperations, ArithmeticAgainstHardware,
                         testing::Values(Operation::kAdd, Operation::kSubtract,
                                         Operation::kMultiply, Operation::kDivide),
                         TestName);

TEST_F(AgainstHardware, ComparisonsNegationAndAbsMatch) {
  OperandSource source(seed_ * 16 + 8);
  MismatchLog mismatches;
  for (long i = 0; i < count_; ++i) {
    const auto [a, b] = source.ComparisonPair();
    const ExtendedReal x = ExtendedReal::FromBytes(a);
    const ExtendedReal y = ExtendedReal::FromBytes(b);
    const Comparisons actual{x == y, x<y, x <= y, x> y, x >= y};
    if (actual != HardwareComparisons(a, b))
      mismatches.Record("comparing " + Hex(a) + " with " + Hex(b));
    if ((-x).ToBytes() != HardwareNegated(a)) mismatches.Record("negating " + Hex(a));
    if (Abs(x).ToBytes() != HardwareAbs(a)) mismatches.Record("abs of " + Hex(a));
  }
  std::printf("%ld comparisons, negations and abs, seed %llu, %ld mismatches\n", count_,
              static_cast<unsigned long long>(seed_), mismatches.count());
  EXPECT_EQ(mismatches.count(), 0);
}

}  // namespace
