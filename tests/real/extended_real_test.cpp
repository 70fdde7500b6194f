// The extended arithmetic on cases worked out by hand. They hold on every platform, also where no
// hardware reference exists; where the x87 unit is present, each row is checked against it too.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "hardware_reference.h"
#include "real/extended_real.h"
#include "test_support.h"

namespace {

using enum Operation;

// Values in the notation of Hex: sign and exponent, a colon and the significand.
constexpr const char* kOne = "3FFF:8000000000000000";
constexpr const char* kMinusOne = "BFFF:8000000000000000";
constexpr const char* kTwo = "4000:8000000000000000";
constexpr const char* kMinusTwo = "C000:8000000000000000";
constexpr const char* kHalf = "3FFE:8000000000000000";
// A zero has both the exponent field and the significand at zero; a zero significand under another
// exponent is a different kind of encoding, as the classification test shows.
constexpr const char* kZero = "0000:0000000000000000";
constexpr const char* kNegativeZero = "8000:0000000000000000";
constexpr const char* kInfinity = "7FFF:8000000000000000";
constexpr const char* kNegativeInfinity = "FFFF:8000000000000000";
// The NaN expected from an invalid operation such as 0 / 0. Its sign bit is set, which a bytewise
// comparison will notice.
constexpr const char* kIndefinite = "FFFF:C000000000000000";
constexpr const char* kLargest = "7FFE:FFFFFFFFFFFFFFFF";
constexpr const char* kMinusLargest = "FFFE:FFFFFFFFFFFFFFFF";
// Exponent field 1 has the same scale as field 0, so this value lies exactly one smallest denormal
// above 0000:7FFFFFFFFFFFFFFF, and adding that unit needs no rounding.
constexpr const char* kSmallestNormal = "0001:8000000000000000";
constexpr const char* kSmallestDenormal = "0000:0000000000000001";
constexpr const char* kMinusSmallestDenormal = "8000:0000000000000001";
// NaNs of both kinds, an unnormal (exponent without the integer bit) and a pseudo-denormal.
constexpr const char* kQuietSmall = "7FFF:C000000000000001";
constexpr const char* kMinusQuietSmall = "FFFF:C000000000000001";
// Larger than the other two quiet NaNs by significand only; the negative sign shows that the sign
// doesn't decide while the significands differ.
constexpr const char* kQuietLarge = "FFFF:C000000000000002";
constexpr const char* kSignallingLarge = "7FFF:8000000000000003";
// Without the integer bit this is no valid number, so arithmetic is expected to give the
// indefinite and comparisons to be unordered.
constexpr const char* kUnnormal = "3FFF:4000000000000000";
// Field 0 scales like field 1, so this has the value of kSmallestNormal in another encoding: the
// two compare equal although their bytes differ.
constexpr const char* kPseudoDenormal = "0000:8000000000000000";

// The significand comes first, lowest byte first, then the exponent with the sign in its top bit.
// For -10 the significand A000000000000000 ends in the byte A0, and C002 follows as 02, C0.
TEST(ExtendedRealBytes, AreTheLittleEndianMemoryOrderOfTheFormat) {
  EXPECT_EQ(ExtendedReal::FromUnsigned(1).ToBytes(),
            (ExtendedReal::Bytes{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
  EXPECT_EQ((-ExtendedReal::FromUnsigned(10)).ToBytes(),
            (ExtendedReal::Bytes{0, 0, 0, 0, 0, 0, 0, 0xA0, 0x02, 0xC0}));
  // A default value is +0, which is ten zero bytes.
  EXPECT_EQ(ExtendedReal().ToBytes(), ExtendedReal::Bytes{});
  // All ten bytes differ, so a swapped pair would show. The last two make 9234: the top bit is the
  // sign and 1234 remains as the exponent.
  const ExtendedReal::Bytes mixed = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0x7F, 0x34, 0x92};
  const ExtendedReal x = ExtendedReal::FromBytes(mixed);
  EXPECT_TRUE(x.IsNegative());
  EXPECT_EQ(x.ExponentField(), 0x1234);
  EXPECT_EQ(x.Significand(), 0x7FCDAB8967452301U);
  EXPECT_EQ(x.ToBytes(), mixed);  // an unnormal passes through unchanged
}

// The leading one bit moves to the top, and the exponent counts its place. 10000000 is 989680 in
// hexadecimal, with its top bit at place 23, so the field is 3FFF + 23 = 4016.
TEST(ExtendedRealFromUnsigned, IsExactOverTheWholeRange) {
  // Zero has no leading bit to move to the top, so it is a case of its own.
  EXPECT_EQ(Hex(ExtendedReal::FromUnsigned(0).ToBytes()), kZero);
  EXPECT_EQ(Hex(ExtendedReal::FromUnsigned(10).ToBytes()), "4002:A000000000000000");
  EXPECT_EQ(Hex(ExtendedReal::FromUnsigned(10000000).ToBytes()), "4016:9896800000000000");
  // The largest argument fills all 64 bits and is still exact, with the exponent field 3FFF + 63 =
  // 403E.
  EXPECT_EQ(Hex(ExtendedReal::FromUnsigned(0xFFFFFFFFFFFFFFFF).ToBytes()), "403E:FFFFFFFFFFFFFFFF");
}

// Single rounding to nearest even, the x87 unit's signs of zeros, and its special values.
const OperationCase kRounding[] = {
    {"+0 + -0 is +0", kZero, kAdd, kNegativeZero, kZero},
    {"-0 + -0 is -0", kNegativeZero, kAdd, kNegativeZero, kNegativeZero},
    {"-0 - +0 is -0", kNegativeZero, kSubtract, kZero, kNegativeZero},
    {"x + -x is +0", kOne, kAdd, kMinusOne, kZero},
    {"-x - -x is +0", kMinusOne, kSubtract, kMinusOne, kZero},
    {"a product of zero takes both signs", kNegativeZero, kMultiply, kTwo, kNegativeZero},
    {"finite over infinity is a signed zero", kOne, kDivide, kNegativeInfinity, kNegativeZero},
    {"nonzero over zero is a signed infinity", kMinusOne, kDivide, kZero, kNegativeInfinity},
    {"inf - inf is invalid", kInfinity, kSubtract, kInfinity, kIndefinite},
    {"0 * inf is invalid", kZero, kMultiply, kNegativeInfinity, kIndefinite},
    {"0 / 0 is invalid", kNegativeZero, kDivide, kZero, kIndefinite},
    {"inf / inf is invalid", kInfinity, kDivide, kNegativeInfinity, kIndefinite},
    {"tie to even, down", kOne, kAdd, "3FBF:8000000000000000", kOne},
    {"tie to even, up", "3FFF:8000000000000001", kAdd, "3FBF:8000000000000000",
     "3FFF:8000000000000002"},
    {"just above a tie", kOne, kAdd, "3FBF:8000000000000001", "3FFF:8000000000000001"},
    {"carry out of the significand", "3FFF:FFFFFFFFFFFFFFFF", kAdd, "3FBF:8000000000000000", kTwo},
    {"cancellation to one bit", kOne, kSubtract, "3FFE:FFFFFFFFFFFFFFFF", "3FBF:8000000000000000"},
    {"product tie to even", "3FFF:8000000080000000", kMultiply, "3FFF:8000000080000000",
     "3FFF:8000000100000000"},
    {"one third", kOne, kDivide, "4000:C000000000000000", "3FFD:AAAAAAAAAAAAAAAB"},
    {"half the smallest denormal ties to zero", kSmallestDenormal, kDivide, kTwo, kZero},
    {"three halves of it tie to two", "0000:0000000000000003", kDivide, kTwo,
     "0000:0000000000000002"},
    {"halving the smallest normal is exact", kSmallestNormal, kMultiply, kHalf,
     "0000:4000000000000000"},
    {"denormals add up to the smallest normal", "0000:7FFFFFFFFFFFFFFF", kAdd, kSmallestDenormal,
     kSmallestNormal},
    {"the smallest normal less a denormal", kSmallestNormal, kSubtract, kSmallestDenormal,
     "0000:7FFFFFFFFFFFFFFF"},
    {"rounded once at the denormal's precision", "0001:8000000000000047", kMultiply,
     "3FFE:800000000000000E", "0000:400000000000002B"},
    {"doubling the largest overflows", kLargest, kMultiply, kTwo, kInfinity},
    {"a half-unit tie above the largest overflows", kLargest, kAdd, "7FBE:8000000000000000",
     kInfinity},
    {"just under the half-unit stays", kLargest, kAdd, "7FBD:FFFFFFFFFFFFFFFF", kLargest},
};

// NaNs propagate as the x87 unit propagates them.
const OperationCase kNaNs[] = {
    {"a signalling NaN is quieted, its sign kept, through a subtraction", kOne, kSubtract,
     "FFFF:8000000000000001", "FFFF:C000000000000001"},
    {"of two quiet NaNs the larger significand wins", kQuietSmall, kMultiply, kQuietLarge,
     kQuietLarge},
    {"a quiet NaN wins over a signalling one of a larger significand", kSignallingLarge, kDivide,
     kQuietSmall, kQuietSmall},
    {"of NaNs that differ in sign only the positive wins", kMinusQuietSmall, kAdd, kQuietSmall,
     kQuietSmall},
    {"an unnormal is invalid even beside a quiet NaN", kUnnormal, kAdd, kQuietSmall, kIndefinite},
    {"a pseudo-denormal is read as its value and the result is canonical", "8000:8000000000000001",
     kAdd, kZero, "8001:8000000000000001"},
};

// The row on the denormal's precision tells one rounding from two. Its exact product is 2^62 +
// 42.5 units plus a tiny rest, so a single rounding gives 43, or 2B. Rounding to 64 bits first
// would drop the rest, leave a tie and give 2A.
TEST(ExtendedRealArithmetic, RoundsOnceToNearestEvenWithX87ZerosAndSpecials) {
  for (const OperationCase& c : kRounding) EXPECT_EQ(SoftwareResult(c), c.expected) << c.name;
}

TEST(ExtendedRealArithmetic, PropagatesNaNsAsTheX87UnitDoes) {
  // Quieting sets the bit below the integer bit and keeps the rest, so FFFF:8000000000000001
  // becomes FFFF:C000000000000001.
  for (const OperationCase& c : kNaNs) EXPECT_EQ(SoftwareResult(c), c.expected) << c.name;
}

// Negation flips the sign bit and Abs clears it, of every encoding.
struct SignCase {
  const char* value;
  const char* negated;
  const char* abs;
};

// A NaN, a zero and an ordinary number: the sign changes even where it has no numeric meaning.
const SignCase kSigns[] = {
    {kIndefinite, "7FFF:C000000000000000", "7FFF:C000000000000000"},
    {kNegativeZero, kZero, kZero},
    {"C000:8000000000000001", "4000:8000000000000001", "4000:8000000000000001"},
};

TEST(ExtendedRealSignOperations, FlipOrClearOnlyTheSignBit) {
  for (const SignCase& c : kSigns) {
    // Compared as bytes, since a NaN is unequal to itself and the two zeros are equal.
    EXPECT_EQ(Hex((-Value(c.value)).ToBytes()), c.negated) << c.value;
    EXPECT_EQ(Hex(Abs(Value(c.value)).ToBytes()), c.abs) << c.value;
  }
}

TEST(ExtendedRealClassification, NamesEachKindOfEncoding) {
  EXPECT_TRUE(Value(kNegativeZero).IsZero() && Value(kNegativeZero).IsNegative());
  // The exponent field is 0 here as well, so the significand has to be looked at too.
  EXPECT_FALSE(Value(kSmallestDenormal).IsZero());
  EXPECT_TRUE(Value(kNegativeInfinity).IsInfinite());
  EXPECT_FALSE(Value(kLargest).IsInfinite() || Value(kLargest).IsNaN());
  EXPECT_TRUE(Value(kIndefinite).IsNaN() && !Value(kIndefinite).IsInfinite());
  // The fraction is zero as in an infinity, but the integer bit is missing, so it counts as a NaN.
  EXPECT_TRUE(Value("7FFF:0000000000000000").IsNaN()) << "pseudo-infinity";
  // A zero significand under a nonzero exponent is not a zero.
  EXPECT_TRUE(Value("1234:0000000000000000").IsNaN()) << "pseudo-zero";
}

struct ComparisonCase {
  const char* a;
  const char* b;
  char order;  // '<', '=', '>' or '?' for unordered
};

// Negative values run against the order of their bits: -1 is greater than -2. Zeros are equal
// whatever their sign, and a NaN is unordered even against itself.
const ComparisonCase kComparisons[] = {
    {kZero, kNegativeZero, '='},
    {kOne, "3FFF:8000000000000001", '<'},
    {kMinusOne, kMinusTwo, '>'},
    {kNegativeZero, kSmallestDenormal, '<'},
    {kMinusSmallestDenormal, kZero, '<'},
    {kSmallestDenormal, kSmallestNormal, '<'},
    {kNegativeInfinity, kMinusLargest, '<'},
    {kInfinity, kInfinity, '='},
    {kPseudoDenormal, kSmallestNormal, '='},
    {kIndefinite, kIndefinite, '?'},
    {kOne, kQuietSmall, '?'},
    {kUnnormal, kOne, '?'},
};

// What each comparison operator gives for the order of a case.
Comparisons ExpectedComparisons(char order) {
  // The order is ==, <, <=, >, >=, and the other braces that build a Comparisons must keep it. For
  // '?' all five are false.
  return {order == '=', order == '<', order == '<' || order == '=', order == '>',
          order == '>' || order == '='};
}

TEST(ExtendedRealComparison, OrdersNumbersAndLeavesNaNsUnordered) {
  for (const ComparisonCase& c : kComparisons) {
    const ExtendedReal a = Value(c.a);
    const ExtendedReal b = Value(c.b);
    const std::string operands = std::string(c.a) + " against " + c.b;
    // Tested apart because Comparisons has no place for it. It alone is true for unordered
    // operands.
    EXPECT_EQ(a != b, c.order != '=') << operands;
    EXPECT_EQ((Comparisons{a == b, a<b, a <= b, a> b, a >= b}), ExpectedComparisons(c.order))
        << operands;
  }
}

// Every row above, from the x87 unit itself.
TEST(ExtendedRealTables, AreWhatTheX87UnitGives) {
  // Has to precede the loops, because the hardware functions abort on other formats.
  if (!HardwareHasExtendedFormat()) GTEST_SKIP() << NoHardwareReference();
  // The two tables are arrays of different types, and spans let one loop take both.
  for (const std::span<const OperationCase> table :
       {std::span<const OperationCase>(kRounding), std::span<const OperationCase>(kNaNs)}) {
    for (const OperationCase& c : table) EXPECT_EQ(HardwareResult(c), c.expected) << c.name;
  }
  // The bytes go to the unit without passing through ExtendedReal, so the reference stays
  // independent of it.
  for (const SignCase& c : kSigns) {
    EXPECT_EQ(Hex(HardwareNegated(BytesFromHex(c.value))), c.negated) << c.value;
    EXPECT_EQ(Hex(HardwareAbs(BytesFromHex(c.value))), c.abs) << c.value;
  }
  for (const ComparisonCase& c : kComparisons) {
    EXPECT_EQ(HardwareComparisons(BytesFromHex(c.a), BytesFromHex(c.b)),
              ExpectedComparisons(c.order))
        << c.a << " against " << c.b;
  }
}

}  // namespace
