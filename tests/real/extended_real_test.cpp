// The extended arithmetic on cases worked out by hand, so that they hold on every platform, also
// where no hardware reference exists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "real/extended_real.h"
#include "test_support.h"

namespace {

// A value from its sign-and-exponent half word and its significand, as written in the tables.
ExtendedReal X(std::uint16_t sign_exponent, std::uint64_t significand) {
  return ExtendedReal::FromFields((sign_exponent & 0x8000) != 0,
                                  static_cast<std::uint16_t>(sign_exponent & 0x7FFF), significand);
}

const ExtendedReal kOne = X(0x3FFF, 0x8000000000000000);
const ExtendedReal kTwo = X(0x4000, 0x8000000000000000);
const ExtendedReal kHalf = X(0x3FFE, 0x8000000000000000);
const ExtendedReal kZero = X(0x0000, 0);
const ExtendedReal kNegativeZero = X(0x8000, 0);
const ExtendedReal kInfinity = X(0x7FFF, 0x8000000000000000);
const ExtendedReal kNegativeInfinity = X(0xFFFF, 0x8000000000000000);
const ExtendedReal kIndefinite = X(0xFFFF, 0xC000000000000000);
const ExtendedReal kLargest = X(0x7FFE, 0xFFFFFFFFFFFFFFFF);
const ExtendedReal kSmallestNormal = X(0x0001, 0x8000000000000000);
const ExtendedReal kSmallestDenormal = X(0x0000, 1);

TEST(ExtendedRealBytes, AreTheLittleEndianMemoryOrderOfTheFormat) {
  EXPECT_EQ(ExtendedReal::FromUnsigned(1).ToBytes(),
            (ExtendedReal::Bytes{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
  EXPECT_EQ((-ExtendedReal::FromUnsigned(10)).ToBytes(),
            (ExtendedReal::Bytes{0, 0, 0, 0, 0, 0, 0, 0xA0, 0x02, 0xC0}));
  EXPECT_EQ(ExtendedReal().ToBytes(), ExtendedReal::Bytes{});
  const ExtendedReal::Bytes mixed = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0x7F, 0x34, 0x92};
  const ExtendedReal x = ExtendedReal::FromBytes(mixed);
  EXPECT_TRUE(x.IsNegative());
  EXPECT_EQ(x.ExponentField(), 0x1234);
  EXPECT_EQ(x.Significand(), 0x7FCDAB8967452301U);
  EXPECT_EQ(x.ToBytes(), mixed);  // an unnormal passes through unchanged
}

TEST(ExtendedRealFromUnsigned, IsExactOverTheWholeRange) {
  EXPECT_EQ(Hex(ExtendedReal::FromUnsigned(0).ToBytes()), Hex(kZero.ToBytes()));
  EXPECT_EQ(Hex(ExtendedReal::FromUnsigned(10).ToBytes()), "4002:A000000000000000");
  EXPECT_EQ(Hex(ExtendedReal::FromUnsigned(10000000).ToBytes()), "4016:9896800000000000");
  EXPECT_EQ(Hex(ExtendedReal::FromUnsigned(0xFFFFFFFFFFFFFFFF).ToBytes()), "403E:FFFFFFFFFFFFFFFF");
}

struct ArithmeticCase {
  const char* name;
  ExtendedReal a;
  char operation;
  ExtendedReal b;
  ExtendedReal expected;
};

ExtendedReal Apply(const ArithmeticCase& c) {
  switch (c.operation) {
    case '+':
      return c.a + c.b;
    case '-':
      return c.a - c.b;
    case '*':
      return c.a * c.b;
    default:
      return c.a / c.b;
  }
}

TEST(ExtendedRealArithmetic, RoundsOnceToNearestEvenWithX87ZerosAndSpecials) {
  const ArithmeticCase cases[] = {
      {"+0 + -0 is +0", kZero, '+', kNegativeZero, kZero},
      {"-0 + -0 is -0", kNegativeZero, '+', kNegativeZero, kNegativeZero},
      {"-0 - +0 is -0", kNegativeZero, '-', kZero, kNegativeZero},
      {"x + -x is +0", kOne, '+', -kOne, kZero},
      {"-x - -x is +0", -kOne, '-', -kOne, kZero},
      {"a product of zero takes both signs", kNegativeZero, '*', kTwo, kNegativeZero},
      {"finite over infinity is a signed zero", kOne, '/', kNegativeInfinity, kNegativeZero},
      {"nonzero over zero is a signed infinity", -kOne, '/', kZero, kNegativeInfinity},
      {"inf - inf is invalid", kInfinity, '-', kInfinity, kIndefinite},
      {"0 * inf is invalid", kZero, '*', kNegativeInfinity, kIndefinite},
      {"0 / 0 is invalid", kNegativeZero, '/', kZero, kIndefinite},
      {"inf / inf is invalid", kInfinity, '/', kNegativeInfinity, kIndefinite},
      {"tie to even, down", kOne, '+', X(0x3FBF, 0x8000000000000000), kOne},
      {"tie to even, up", X(0x3FFF, 0x8000000000000001), '+', X(0x3FBF, 0x8000000000000000),
       X(0x3FFF, 0x8000000000000002)},
      {"just above a tie", kOne, '+', X(0x3FBF, 0x8000000000000001), X(0x3FFF, 0x8000000000000001)},
      {"carry out of the significand", X(0x3FFF, 0xFFFFFFFFFFFFFFFF), '+',
       X(0x3FBF, 0x8000000000000000), kTwo},
      {"cancellation to one bit", kOne, '-', X(0x3FFE, 0xFFFFFFFFFFFFFFFF),
       X(0x3FBF, 0x8000000000000000)},
      {"product tie to even", X(0x3FFF, 0x8000000080000000), '*', X(0x3FFF, 0x8000000080000000),
       X(0x3FFF, 0x8000000100000000)},
      {"one third", kOne, '/', X(0x4000, 0xC000000000000000), X(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
      {"half the smallest denormal ties to zero", kSmallestDenormal, '/', kTwo, kZero},
      {"three halves of it tie to two", X(0x0000, 3), '/', kTwo, X(0x0000, 2)},
      {"halving the smallest normal is exact", kSmallestNormal, '*', kHalf,
       X(0x0000, 0x4000000000000000)},
      {"denormals add up to the smallest normal", X(0x0000, 0x7FFFFFFFFFFFFFFF), '+',
       kSmallestDenormal, kSmallestNormal},
      {"the smallest normal less a denormal", kSmallestNormal, '-', kSmallestDenormal,
       X(0x0000, 0x7FFFFFFFFFFFFFFF)},
      {"rounded once at the denormal's precision", X(0x0001, 0x8000000000000047), '*',
       X(0x3FFE, 0x800000000000000E), X(0x0000, 0x400000000000002B)},
      {"doubling the largest overflows", kLargest, '*', kTwo, kInfinity},
      {"a half-unit tie above the largest overflows", kLargest, '+', X(0x7FBE, 0x8000000000000000),
       kInfinity},
      {"just under the half-unit stays", kLargest, '+', X(0x7FBD, 0xFFFFFFFFFFFFFFFF), kLargest},
  };
  for (const ArithmeticCase& c : cases) {
    EXPECT_EQ(Hex(Apply(c).ToBytes()), Hex(c.expected.ToBytes())) << c.name;
  }
}

TEST(ExtendedRealArithmetic, PropagatesNaNsAsTheX87UnitDoes) {
  const ExtendedReal quiet_small = X(0x7FFF, 0xC000000000000001);
  const ExtendedReal quiet_large = X(0xFFFF, 0xC000000000000002);
  const ExtendedReal signalling_large = X(0x7FFF, 0x8000000000000003);
  const ExtendedReal unnormal = X(0x3FFF, 0x4000000000000000);
  // Quieted, sign kept, also through a subtraction.
  EXPECT_EQ(Hex((kOne - X(0xFFFF, 0x8000000000000001)).ToBytes()), "FFFF:C000000000000001");
  EXPECT_EQ(Hex((quiet_small * quiet_large).ToBytes()), Hex(quiet_large.ToBytes()));
  EXPECT_EQ(Hex((signalling_large / quiet_small).ToBytes()), Hex(quiet_small.ToBytes()));
  EXPECT_EQ(Hex((-quiet_small + quiet_small).ToBytes()), Hex(quiet_small.ToBytes()));
  EXPECT_EQ(Hex((unnormal + quiet_small).ToBytes()), Hex(kIndefinite.ToBytes()));
  EXPECT_EQ(Hex((X(0x8000, 0x8000000000000001) + kZero).ToBytes()), "8001:8000000000000001")
      << "a pseudo-denormal is read as its value and the result is canonical";
}

TEST(ExtendedRealSignOperations, FlipOrClearOnlyTheSignBit) {
  EXPECT_EQ(Hex((-kIndefinite).ToBytes()), "7FFF:C000000000000000");
  EXPECT_EQ(Hex(Abs(kNegativeZero).ToBytes()), Hex(kZero.ToBytes()));
  EXPECT_EQ(Hex(Abs(X(0xC000, 0x8000000000000001)).ToBytes()), "4000:8000000000000001");
}

TEST(ExtendedRealClassification, NamesEachKindOfEncoding) {
  EXPECT_TRUE(kNegativeZero.IsZero() && kNegativeZero.IsNegative());
  EXPECT_FALSE(kSmallestDenormal.IsZero());
  EXPECT_TRUE(kNegativeInfinity.IsInfinite());
  EXPECT_FALSE(kLargest.IsInfinite() || kLargest.IsNaN());
  EXPECT_TRUE(kIndefinite.IsNaN() && !kIndefinite.IsInfinite());
  EXPECT_TRUE(X(0x7FFF, 0).IsNaN()) << "pseudo-infinity";
  EXPECT_TRUE(X(0x1234, 0).IsNaN()) << "pseudo-zero";
}

TEST(ExtendedRealComparison, OrdersNumbersAndLeavesNaNsUnordered) {
  struct Case {
    ExtendedReal a;
    ExtendedReal b;
    char order;  // '<', '=', '>' or '?' for unordered
  };
  const Case cases[] = {
      {kZero, kNegativeZero, '='},
      {kOne, X(0x3FFF, 0x8000000000000001), '<'},
      {-kOne, -kTwo, '>'},
      {kNegativeZero, kSmallestDenormal, '<'},
      {-kSmallestDenormal, kZero, '<'},
      {kSmallestDenormal, kSmallestNormal, '<'},
      {kNegativeInfinity, -kLargest, '<'},
      {kInfinity, kInfinity, '='},
      {X(0x0000, 0x8000000000000000), kSmallestNormal, '='},  // pseudo-denormal
      {kIndefinite, kIndefinite, '?'},
      {kOne, X(0x7FFF, 0xC000000000000001), '?'},
      {X(0x3FFF, 0x4000000000000000), kOne, '?'},  // unnormal
  };
  for (const Case& c : cases) {
    const std::string operands = Hex(c.a.ToBytes()) + " against " + Hex(c.b.ToBytes());
    EXPECT_EQ(c.a == c.b, c.order == '=') << operands;
    EXPECT_EQ(c.a != c.b, c.order != '=') << operands;
    EXPECT_EQ(c.a < c.b, c.order == '<') << operands;
    EXPECT_EQ(c.a <= c.b, c.order == '<' || c.order == '=') << operands;
    EXPECT_EQ(c.a > c.b, c.order == '>') << operands;
    EXPECT_EQ(c.a >= c.b, c.order == '>' || c.order == '=') << operands;
  }
}

}  // namespace
