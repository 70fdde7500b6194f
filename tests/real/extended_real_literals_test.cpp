// Results of the extended arithmetic and of TextToReal with their ten bytes written in, as the x87
// unit gives them. They hold on every platform, also where long double is not the x87 format, and
// prove there that the software rounds exactly as the unit does; where the unit is present, the
// literals are checked against it too.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "hardware_reference.h"
#include "real/extended_real.h"
#include "real/real_syntax.h"
#include "test_support.h"

namespace {

using enum Operation;

// A row holds a name, the left operand, the operation, the right operand and the expected result.
// The last place of 3FFF:8000000000000002 is worth 2^-63 and 3FBF:8000000000000000 is 2^-64, so
// the first sum is a tie and stays on the even 02, while the same addend takes 03 up to 04. Among
// the denormals the last place has a fixed worth: 0001:8000000000000003 times one half is
// 4000000000000001 and a half of those units, a tie that goes to 02. Zeros, infinities and NaNs
// are spelled out too, since their signs and payloads count as part of the result.
const OperationCase kOperations[] = {
    {"sum rounds a tie down to the even neighbour", "3FFF:8000000000000002", kAdd,
     "3FBF:8000000000000000", "3FFF:8000000000000002"},
    {"sum rounds a tie up to the even neighbour", "3FFF:8000000000000003", kAdd,
     "3FBF:8000000000000000", "3FFF:8000000000000004"},
    {"sum just below a tie rounds down", "3FFF:8000000000000003", kAdd, "3FBE:FFFFFFFFFFFFFFFF",
     "3FFF:8000000000000003"},
    {"sum beyond a tie by a sticky bit rounds up", "3FFF:8000000000000002", kAdd,
     "3FBF:8000000000000001", "3FFF:8000000000000003"},
    {"an addend far below the last place only rounds", "3FFF:8000000000000000", kAdd,
     "3F37:8000000000000000", "3FFF:8000000000000000"},
    {"sum carries into the exponent exactly", "3FFF:FFFFFFFFFFFFFFFF", kAdd,
     "3FC0:8000000000000000", "4000:8000000000000000"},
    {"sum of equal exponents carries and ties to even", "3FFF:8000000000000001", kAdd,
     "3FFF:8000000000000000", "4000:8000000000000000"},
    {"sum of equal exponents carries and ties up", "3FFF:8000000000000003", kAdd,
     "3FFF:8000000000000000", "4000:8000000000000002"},
    {"the largest sum of two equal significands", "3FFF:FFFFFFFFFFFFFFFF", kAdd,
     "3FFF:FFFFFFFFFFFFFFFF", "4000:FFFFFFFFFFFFFFFF"},
    {"difference borrows and renormalises by one bit", "4000:8000000000000000", kSubtract,
     "3FFF:FFFFFFFFFFFFFFFF", "3FC0:8000000000000000"},
    {"difference needs the guard bit after a borrow", "4000:8000000000000000", kSubtract,
     "3FBF:C000000000000000", "3FFF:FFFFFFFFFFFFFFFF"},
    {"a tiny subtrahend leaves the value", "3FFF:8000000000000000", kSubtract,
     "3F37:8000000000000000", "3FFF:8000000000000000"},
    {"difference of neighbours cancels to one bit", "4000:C000000000000001", kSubtract,
     "4000:C000000000000000", "3FC1:8000000000000000"},
    {"difference cancels all but the last bits", "3FFF:FFFFFFFFFFFFFFFF", kSubtract,
     "3FFF:FFFFFFFFFFFFFFF0", "3FC3:F000000000000000"},
    {"sum of opposite signs cancels", "C005:A5A5A5A5A5A5A5A5", kAdd, "4005:A5A5A5A5A5A5A5A4",
     "BFC6:8000000000000000"},
    // Signs of zeros, denormals and overflow.
    {"x - x is +0 for a negative x", "BFFF:C000000000000000", kSubtract, "BFFF:C000000000000000",
     "0000:0000000000000000"},
    {"-x + x is +0", "BFFF:C000000000000000", kAdd, "3FFF:C000000000000000",
     "0000:0000000000000000"},
    {"-0 - -0 is +0", "8000:0000000000000000", kSubtract, "8000:0000000000000000",
     "0000:0000000000000000"},
    {"+0 - +0 is +0", "0000:0000000000000000", kSubtract, "0000:0000000000000000",
     "0000:0000000000000000"},
    {"-0 + +0 is +0", "8000:0000000000000000", kAdd, "0000:0000000000000000",
     "0000:0000000000000000"},
    {"-0 + x is x", "8000:0000000000000000", kAdd, "3FFF:8000000000000000",
     "3FFF:8000000000000000"},
    {"denormals add exactly", "0000:0000000000000001", kAdd, "0000:0000000000000001",
     "0000:0000000000000002"},
    {"a denormal difference to zero is +0", "8000:0000000000000007", kSubtract,
     "8000:0000000000000007", "0000:0000000000000000"},
    {"normals subtract into the denormals", "0001:8000000000000001", kSubtract,
     "0001:8000000000000000", "0000:0000000000000001"},
    {"the sum of the largest overflows", "7FFE:FFFFFFFFFFFFFFFF", kAdd, "7FFE:FFFFFFFFFFFFFFFF",
     "7FFF:8000000000000000"},
    {"the difference of opposite largest overflows", "FFFE:FFFFFFFFFFFFFFFF", kSubtract,
     "7FFE:F000000000000000", "FFFF:8000000000000000"},
    {"the largest plus its half unit rounds to infinity", "7FFE:FFFFFFFFFFFFFFFF", kAdd,
     "7FBE:8000000000000000", "7FFF:8000000000000000"},
    // Infinities and NaNs.
    {"infinity plus a finite value", "7FFF:8000000000000000", kAdd, "C123:8000000000000000",
     "7FFF:8000000000000000"},
    {"infinities of one sign add", "FFFF:8000000000000000", kAdd, "FFFF:8000000000000000",
     "FFFF:8000000000000000"},
    {"infinity less infinity is the indefinite", "FFFF:8000000000000000", kSubtract,
     "FFFF:8000000000000000", "FFFF:C000000000000000"},
    {"a finite value less infinity", "3FFF:8000000000000000", kSubtract, "7FFF:8000000000000000",
     "FFFF:8000000000000000"},
    {"a quiet NaN passes", "3FFF:8000000000000000", kAdd, "7FFF:C000000000001234",
     "7FFF:C000000000001234"},
    {"a signalling NaN is quieted", "FFFF:8000000000001234", kSubtract, "3FFF:8000000000000000",
     "FFFF:C000000000001234"},
    {"of two quiet NaNs the larger significand wins", "7FFF:C000000000000001", kAdd,
     "FFFF:C000000000000002", "FFFF:C000000000000002"},
    {"of equal NaN significands the positive wins", "FFFF:C000000000000005", kAdd,
     "7FFF:C000000000000005", "7FFF:C000000000000005"},
    {"of equal NaN significands the positive wins, swapped", "7FFF:C000000000000005", kMultiply,
     "FFFF:C000000000000005", "7FFF:C000000000000005"},
    {"of equal NaN significands the positive wins, divided", "FFFF:C000000000000005", kDivide,
     "7FFF:C000000000000005", "7FFF:C000000000000005"},
    {"of equal NaN significands the positive wins, subtracted", "7FFF:C000000000000005", kSubtract,
     "FFFF:C000000000000005", "7FFF:C000000000000005"},
    {"a quiet NaN wins over a signalling one", "7FFF:8000000000000009", kAdd,
     "FFFF:C000000000000001", "FFFF:C000000000000001"},
    // Products.
    {"an exact product", "4000:C000000000000000", kMultiply, "4001:E000000000000000",
     "4003:A800000000000000"},
    {"product rounds a tie down to even", "3FFF:8000000000000002", kMultiply,
     "3FFF:A000000000000000", "3FFF:A000000000000002"},
    {"product rounds a tie up to even", "3FFF:8000000000000001", kMultiply, "3FFF:C000000000000000",
     "3FFF:C000000000000002"},
    {"product just below a tie rounds down", "3FFF:8000000000000001", kMultiply,
     "3FFF:BFFFFFFFFFFFFFFF", "3FFF:C000000000000000"},
    {"product of all-ones significands", "3FFF:FFFFFFFFFFFFFFFF", kMultiply,
     "3FFF:FFFFFFFFFFFFFFFF", "4000:FFFFFFFFFFFFFFFE"},
    {"product rounds up into the next exponent", "3FFF:FFFFFFFFFFFFFFFF", kMultiply,
     "3FFF:8000000000000001", "4000:8000000000000000"},
    {"ten times the reading of 0.1", "3FFB:CCCCCCCCCCCCCCCD", kMultiply, "4002:A000000000000000",
     "3FFF:8000000000000000"},
    {"product halves into the denormals exactly", "0001:C000000000000000", kMultiply,
     "3FFE:8000000000000000", "0000:6000000000000000"},
    {"denormal product ties down at its precision", "0001:8000000000000001", kMultiply,
     "3FFE:8000000000000000", "0000:4000000000000000"},
    {"denormal product ties up at its precision", "0001:8000000000000003", kMultiply,
     "3FFE:8000000000000000", "0000:4000000000000002"},
    {"denormal product rounds up to the smallest normal", "0001:FFFFFFFFFFFFFFFF", kMultiply,
     "3FFE:8000000000000000", "0001:8000000000000000"},
    {"product deep in the denormals", "1000:ABCDEF0123456789", kMultiply, "3000:8765432101234567",
     "0001:B5BB1CABE1D2320C"},
    {"product below half the smallest denormal is zero", "0000:0000000000000001", kMultiply,
     "3FFD:8000000000000000", "0000:0000000000000000"},
    {"product just above half the smallest denormal", "0000:0000000000000001", kMultiply,
     "3FFE:8000000000000001", "0000:0000000000000001"},
    {"half the smallest denormal, negative, ties to -0", "8000:0000000000000001", kMultiply,
     "3FFE:8000000000000000", "8000:0000000000000000"},
    {"a denormal scaled back to the smallest normal", "0000:0000000000000001", kMultiply,
     "403E:8000000000000000", "0001:8000000000000000"},
    {"a denormal times a denormal is -0", "0000:4000000000000000", kMultiply,
     "8000:4000000000000000", "8000:0000000000000000"},
    {"product overflows", "7FFE:FFFFFFFFFFFFFFFF", kMultiply, "3FFF:C000000000000000",
     "7FFF:8000000000000000"},
    {"product overflows only by rounding", "7FFE:FFFFFFFFFFFFFFFF", kMultiply,
     "3FFF:8000000000000001", "7FFF:8000000000000000"},
    {"the largest times one is exact", "FFFE:FFFFFFFFFFFFFFFF", kMultiply, "3FFF:8000000000000000",
     "FFFE:FFFFFFFFFFFFFFFF"},
    {"product of large exponents overflows", "6000:8000000000000000", kMultiply,
     "6000:8000000000000000", "7FFF:8000000000000000"},
    {"zero times a negative value is -0", "0000:0000000000000000", kMultiply,
     "C000:8000000000000000", "8000:0000000000000000"},
    {"-0 times -0 is +0", "8000:0000000000000000", kMultiply, "8000:0000000000000000",
     "0000:0000000000000000"},
    {"infinity times a negative value", "7FFF:8000000000000000", kMultiply, "C000:8000000000000000",
     "FFFF:8000000000000000"},
    {"a NaN times zero is the NaN", "7FFF:C00000000000ABCD", kMultiply, "0000:0000000000000000",
     "7FFF:C00000000000ABCD"},
    // Quotients.
    {"an exact quotient", "4003:A800000000000000", kDivide, "4001:E000000000000000",
     "4000:C000000000000000"},
    {"two thirds", "4000:8000000000000000", kDivide, "4000:C000000000000000",
     "3FFE:AAAAAAAAAAAAAAAB"},
    {"one tenth", "3FFF:8000000000000000", kDivide, "4002:A000000000000000",
     "3FFB:CCCCCCCCCCCCCCCD"},
    {"quotient of neighbours", "3FFF:FFFFFFFFFFFFFFFF", kDivide, "3FFF:FFFFFFFFFFFFFFFE",
     "3FFF:8000000000000001"},
    {"quotient just below one", "3FFF:FFFFFFFFFFFFFFFE", kDivide, "3FFF:FFFFFFFFFFFFFFFF",
     "3FFE:FFFFFFFFFFFFFFFF"},
    {"quotient of 1 by 7", "3FFF:8000000000000000", kDivide, "4001:E000000000000000",
     "3FFC:9249249249249249"},
    // Quotients in the denormals and beyond the largest value.
    {"quotient ties down in the denormals", "0000:0000000000000005", kDivide,
     "4000:8000000000000000", "0000:0000000000000002"},
    {"quotient ties up in the denormals", "0000:0000000000000007", kDivide, "4000:8000000000000000",
     "0000:0000000000000004"},
    {"a third of the smallest normal", "0001:8000000000000000", kDivide, "4000:C000000000000000",
     "0000:2AAAAAAAAAAAAAAB"},
    {"one over the largest is a denormal", "3FFF:8000000000000000", kDivide,
     "7FFE:FFFFFFFFFFFFFFFF", "0000:2000000000000000"},
    {"quotient below half the smallest denormal is -0", "8000:0000000000000001", kDivide,
     "4000:C000000000000000", "8000:0000000000000000"},
    {"quotient overflows", "7FFE:FFFFFFFFFFFFFFFF", kDivide, "3FFE:8000000000000000",
     "7FFF:8000000000000000"},
    {"quotient overflows only by rounding", "7FFE:FFFFFFFFFFFFFFFF", kDivide,
     "3FFE:FFFFFFFFFFFFFFFF", "7FFF:8000000000000000"},
    {"a denormal divisor lifts the quotient", "3FFF:8000000000000000", kDivide,
     "0000:0000000000000001", "7FFF:8000000000000000"},
    {"a value over -0 is -infinity", "3FFF:8000000000000000", kDivide, "8000:0000000000000000",
     "FFFF:8000000000000000"},
    {"-0 over a negative value is +0", "8000:0000000000000000", kDivide, "C000:8000000000000000",
     "0000:0000000000000000"},
    {"-infinity over a positive value", "FFFF:8000000000000000", kDivide, "4000:8000000000000000",
     "FFFF:8000000000000000"},
    {"a value over -infinity is -0", "4000:8000000000000000", kDivide, "FFFF:8000000000000000",
     "8000:0000000000000000"},
    {"infinity over zero is infinity", "7FFF:8000000000000000", kDivide, "8000:0000000000000000",
     "FFFF:8000000000000000"},
    {"zero over a NaN is the NaN", "0000:0000000000000000", kDivide, "FFFF:C000000000000777",
     "FFFF:C000000000000777"},
    {"a signalling NaN divisor is quieted", "3FFF:8000000000000000", kDivide,
     "7FFF:8000000000000777", "7FFF:C000000000000777"},
    {"1.02 - 1.00 is within the tolerance", "3FFF:828F5C28F5C28F5C", kSubtract,
     "3FFF:8000000000000000", "3FF9:A3D70A3D70A3D700"},
    {"10.02 - 10.00 is beyond the tolerance", "4002:A051EB851EB851EC", kSubtract,
     "4002:A000000000000000", "3FF9:A3D70A3D70A3D800"},
    {"5.01 - 5 is well within the tolerance", "4001:A051EB851EB851EC", kSubtract,
     "4001:A000000000000000", "3FF8:A3D70A3D70A3D800"},
    {"4.985 - 5 is negative and within the tolerance", "4001:9F851EB851EB851F", kSubtract,
     "4001:A000000000000000", "BFF8:F5C28F5C28F5C200"},
};

// Expected "not a real" where the word is not one.
struct WordCase {
  // Shown only when a check fails, to find the row; it takes no part in the comparison. Some rows
  // simply repeat the word here.
  const char* name;
  // Goes to both readers as it stands, so the spelling matters as well as the value. In
  // .000000000001e4943 the 12 fraction digits lower the exponent to 4931, and the row expects the
  // bytes of 1e4931. In .1e4999 the exponent is out of range before the fraction digit can lower
  // it, and the word is refused.
  const char* word;
  // Overflow and underflow are treated differently. A word too large, such as 1.19e4932, is
  // expected to be refused, while one too small, such as 1e-4960, is expected to read as zero. A
  // negative word keeps its sign bit, also on a zero.
  const char* expected;
};

const WordCase kWords[] = {
    // Values that decide verdicts at the tolerance.
    {"the tolerance", "0.02", "3FF9:A3D70A3D70A3D70A"},
    {"1.00 for the tolerance edge", "1.00", "3FFF:8000000000000000"},
    {"1.02 for the tolerance edge", "1.02", "3FFF:828F5C28F5C28F5C"},
    {"10.00 for the tolerance edge", "10.00", "4002:A000000000000000"},
    {"10.02 for the tolerance edge", "10.02", "4002:A051EB851EB851EC"},
    {"a negative reading of 0.02", "-.020", "BFF9:A3D70A3D70A3D70A"},
    {"0.015", "0.015", "3FF8:F5C28F5C28F5C28F"},
    {"4.985", "4.985", "4001:9F851EB851EB851F"},
    {"5.01", "5.01", "4001:A051EB851EB851EC"},
    {"0.3", "0.3", "3FFD:999999999999999A"},
    // The rounded digit loop.
    {"19 digits are exact", "9223372036854775807", "403D:FFFFFFFFFFFFFFFE"},
    {"19 digits and a point", "922337203.6854775807", "401C:DBE6FECEBDEDD5BD"},
    {"20 digits round in the loop", "92233720368547758075", "4041:A000000000000000"},
    {"digits past 2^65 tie down to even", "36893488147419103234", "4040:8000000000000000"},
    {"digits past 2^65 tie up to even", "36893488147419103238", "4040:8000000000000002"},
    {"a long fraction", "0.12345678901234567890123456789", "3FFB:FCD6E9BA37B2F8E1"},
    {"many leading zeros in the fraction", "0.0000000000000000000000000000001",
     "3F98:81CEB32C4B43FCF5"},
    // The fixed power steps, and the top of the range.
    {"the largest power step", "1e4096", "7525:C46052028A20979B"},
    {"just past the large pre-step", "1e4097", "7528:F57866832CA8BD82"},
    {"the smallest power step", "1e-4096", "0AD8:A6DD04C8D2CE9FDE"},
    {"just past the small pre-step", "1e-4097", "0AD5:857D9D6D7572197E"},
    {"the pre-step and a division", "123e-4200", "0985:E5D84252DA0AADCC"},
    {"the largest finite value, written out, overflows in the steps", "1.18973149535723176502e4932",
     "not a real"},
    {"1.18e4932", "1.18e4932", "7FFE:FDE7F18A68067525"},
    {"1.19e4932", "1.19e4932", "not a real"},
    {"ten to the 4931", "1e4931", "7FFB:AC23C22116CBF8A4"},
    {"past the top after the pre-step", "1e4933", "not a real"},
    {"a negative near the top", "-1.1e4932", "FFFE:ECB12AED7F5875E3"},
    // Gradual underflow.
    {"the smallest normal", "3.36210314311209350626e-4932", "0001:8000000000000000"},
    {"just under the smallest normal rounds to it", "3.3621031431120935062e-4932",
     "0001:8000000000000000"},
    {"a denormal", "1.5e-4945", "0000:000000000006476C"},
    {"the smallest denormal", "3.6451995318824746025e-4951", "0000:0000000000000001"},
    {"about half the smallest denormal", "1.8225997659412373012e-4951", "0000:0000000000000000"},
    {"1.9e-4951", "1.9e-4951", "0000:0000000000000001"},
    {"5.4e-4951", "5.4e-4951", "0000:0000000000000001"},
    {"5.5e-4951", "5.5e-4951", "0000:0000000000000002"},
    {"below the denormals", "1e-4960", "0000:0000000000000000"},
    {"a negative denormal", "-2e-4950", "8000:0000000000000005"},
    // Hexadecimal exponents and the exponent range.
    {"a hexadecimal exponent", "2.5E$10", "4035:B1A2BC2EC5000000"},
    {"lower-case hexadecimal digits", "1e$1f", "4065:FC6F7C4045812296"},
    {"a negative hexadecimal exponent", "7e-$1F", "3F9A:E329B98D83B6FAAC"},
    {"a hexadecimal exponent in two's complement", "1e$FFFFFFE0", "3F94:CFB11EAD453994BA"},
    {"the largest hexadecimal exponent", "0e$1386", "0000:0000000000000000"},
    {"past the largest hexadecimal exponent", "0e$1387", "not a real"},
    {"a negated two's complement exponent", "5e-$FFFFFFFE", "4007:FA00000000000000"},
    {"a positive sign before the dollar", "1e+$A", "4020:9502F90000000000"},
    {"fraction digits lower a large exponent", ".000000000001e4943", "7FFB:AC23C22116CBF8A4"},
    {"the exponent range applies before the fraction digits", ".1e4999", "not a real"},
    {"an exponent at the bottom of the range", "100000e-4998", "0000:0000000000000000"},
    {"leading zeros in the exponent", "1e-00000000000000000000005", "3FEE:A7C5AC471B478423"},
    {"a point before the exponent", "3.e-2", "3FF9:F5C28F5C28F5C28F"},
    {"a zero with a huge fraction exponent", "0.000e-4998", "0000:0000000000000000"},
    {"a lone point with an exponent", "-.E+$0", "8000:0000000000000000"},
};

// Brings a software reading into the form of the expected column, so that one text comparison
// covers both outcomes. The refusal text has no colon and no hexadecimal digits in the layout of a
// value, so it can't be mistaken for one.
std::string Reading(const char* word) {
  // A refused word is reported through the ok flag and not through a special value, so the flag
  // has to be looked at before the value is used.
  const RealReading reading = TextToReal(word);
  // Going through the bytes makes the comparison exact to the last bit. Comparing numbers would be
  // weaker: +0 and -0 compare equal, yet the table expects 0000:0000000000000000 for 0e$1386 and
  // 8000:0000000000000000 for the lone point with a minus sign.
  return reading.ok ? Hex(reading.value.ToBytes()) : "not a real";
}

// The counterpart of Reading for the x87 unit, with the same refusal text, so that both can be
// held against one expected column. Call it only after HardwareHasExtendedFormat has returned
// true: on a platform with another long double, HardwareTextToReal aborts the program.
std::string HardwareReading(const char* word) {
  // An empty result has two causes that look alike here: the word doesn't fit the grammar or the
  // exponent range, or a step of the calculation became infinite. The table makes no difference
  // between them either.
  const std::optional<Bytes> reading = HardwareTextToReal(word);
  // The optional already holds the ten bytes, so they are formatted directly, without a detour
  // through ExtendedReal that could hide a difference between the two sides.
  return reading ? Hex(*reading) : "not a real";
}

// Needs no x87 unit and has no skip, so the software arithmetic is held to the same bytes on every
// platform. IsWhatTheX87UnitGives checks the bytes themselves where it can.
TEST(LiteralTable, OperationsGiveTheBytesOfTheX87Unit) {
  // The rows are independent of each other, and an EXPECT failure doesn't leave the loop, so one
  // run reports all the rows that differ.
  for (const OperationCase& c : kOperations) {
    // The message repeats the whole calculation, with both operands in hexadecimal, so a failing
    // row can be worked through by hand from the test log alone. The result and the expected bytes
    // are printed by the macro itself.
    EXPECT_EQ(SoftwareResult(c), c.expected)
        << c.name << ": " << c.a << " " << Symbol(c.operation) << " " << c.b;
  }
}

// Covers the grammar as well as the rounding. A hexadecimal exponent, for instance, is taken as 32
// bits in two's complement: 1e$FFFFFFE0 means 1e-32, and 5e-$FFFFFFFE negates -2 and reads as 500,
// which is 4007:FA00000000000000.
TEST(LiteralTable, WordsReadAsTheBytesOfTheX87Unit) {
  // Reading returns a std::string, so the comparison with the literal is by content and not by
  // address. The word is added to the message because some names describe a case without quoting
  // it.
  for (const WordCase& c : kWords)
    EXPECT_EQ(Reading(c.word), c.expected) << c.name << ": " << c.word;
}

// Guards the tables and not the software: an expected value that was typed wrongly fails here,
// even if the software happened to agree with it. A row that fails in this test and passes in the
// other two points at the literal or at the reference.
TEST(LiteralTable, IsWhatTheX87UnitGives) {
  // Must come before the loops, since the reference functions abort where long double has another
  // format. The macro returns from the test, and the message gives the significand width found, so
  // that a skipped run explains itself.
  if (!HardwareHasExtendedFormat()) GTEST_SKIP() << NoHardwareReference();
  // Uses the same rows and the same expected column as the software test. Where both tests pass,
  // the software and the unit agree bit for bit on each row, without being compared with each
  // other directly.
  for (const OperationCase& c : kOperations) {
    // An exact match is required for NaNs too, so the rows on which NaN wins, and with which sign,
    // are confirmed by the unit and don't rest on the software's own rules.
    EXPECT_EQ(HardwareResult(c), c.expected) << c.name;
  }
  // The reference has its own scanner and does its steps in long double, so agreement here
  // confirms the order of the rounding steps as well as the digits: dividing by a power and
  // multiplying by its inverse could differ in the last bit.
  for (const WordCase& c : kWords) EXPECT_EQ(HardwareReading(c.word), c.expected) << c.name;
}

}  // namespace
