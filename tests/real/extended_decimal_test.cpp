// ToDecimalText on values with their texts written in, as glibc's printf("%.<digits>Lg") gives them
// for the x87 format. They hold on every platform; where glibc and the x87 format are present, the
// literals are checked against printf too.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "printf_reference.h"
#include "real/extended_decimal.h"
#include "real/extended_real.h"
#include "test_support.h"

namespace {

// Values as sign and exponent, a colon and the significand, in hexadecimal (see Hex).
struct TextCase {
  // Only labels the trace of a failure. Several rows share one label, so the trace adds the value
  // and the digit count to tell them apart.
  const char* what;
  // The top bit of the first four hex digits is the sign, and the significand carries its integer
  // bit explicitly. For 4002:C800000000000000 the exponent is 0x4002 - 0x3FFF = 3 and the
  // significand is 0xC8 / 0x80 = 1.5625, so the value is 1.5625 x 8 = 12.5.
  const char* value;
  // Counts significant digits, not decimals, and is an upper limit: trailing zeros are dropped, so
  // 1 with 40 digits is still "1". A count of 0 acts as 1, as the 12.52 rows show.
  int digits;
  // The whole text, style included. The exponent style is used when the decimal exponent is below
  // -4 or not below the digit count: 123456 has exponent 5, so 5 digits give 1.2346e+05 and 6
  // digits give 123456.
  const char* text;
};

const TextCase kTexts[] = {
    // Zeros, one and the checker's own values.
    {"zero", "0000:0000000000000000", 1, "0"},
    {"zero", "0000:0000000000000000", 21, "0"},
    {"-0", "8000:0000000000000000", 21, "-0"},
    {"1", "3FFF:8000000000000000", 1, "1"},
    {"1", "3FFF:8000000000000000", 21, "1"},
    {"1", "3FFF:8000000000000000", 40, "1"},
    {"Tolerance, nearest to 0.02", "3FF9:A3D70A3D70A3D70A", 1, "0.02"},
    {"Tolerance, nearest to 0.02", "3FF9:A3D70A3D70A3D70A", 2, "0.02"},
    {"Tolerance, nearest to 0.02", "3FF9:A3D70A3D70A3D70A", 17, "0.02"},
    {"Tolerance, nearest to 0.02", "3FF9:A3D70A3D70A3D70A", 21, "0.0199999999999999999996"},
    {"Tolerance, nearest to 0.02", "3FF9:A3D70A3D70A3D70A", 25, "0.01999999999999999999959342"},
    {"Tolerance, nearest to 0.02", "3FF9:A3D70A3D70A3D70A", 40,
     "0.01999999999999999999959342418531793583725"},
    {"12.52 as the checker reads it", "4002:C851EB851EB851EC", 0, "1e+01"},
    {"12.52 as the checker reads it", "4002:C851EB851EB851EC", 1, "1e+01"},
    {"12.52 as the checker reads it", "4002:C851EB851EB851EC", 2, "13"},
    {"12.52 as the checker reads it", "4002:C851EB851EB851EC", 17, "12.52"},
    {"12.52 as the checker reads it", "4002:C851EB851EB851EC", 21, "12.5200000000000000004"},
    {"12.52 as the checker reads it", "4002:C851EB851EB851EC", 25, "12.52000000000000000041633"},
    {"12.52 as the checker reads it", "4002:C851EB851EB851EC", 40,
     "12.52000000000000000041633363423443370266"},
    {"-12.52 as the checker reads it", "C002:C851EB851EB851EC", 21, "-12.5200000000000000004"},
    {"12.5: a tie at two digits", "4002:C800000000000000", 1, "1e+01"},
    {"12.5: a tie at two digits", "4002:C800000000000000", 2, "12"},
    {"12.5: a tie at two digits", "4002:C800000000000000", 3, "12.5"},
    {"12.5: a tie at two digits", "4002:C800000000000000", 21, "12.5"},
    // A tie that the digits reach through a division by a power of five, which leaves nothing over.
    {"19050000000000000: a tie at three digits", "4035:875BBF85F1400000", 3, "1.9e+16"},
    // The ends of the finite range.
    {"largest finite", "7FFE:FFFFFFFFFFFFFFFF", 1, "1e+4932"},
    {"largest finite", "7FFE:FFFFFFFFFFFFFFFF", 21, "1.18973149535723176502e+4932"},
    {"largest finite", "7FFE:FFFFFFFFFFFFFFFF", 40,
     "1.189731495357231765021263853030970205169e+4932"},
    {"-largest finite", "FFFE:FFFFFFFFFFFFFFFF", 21, "-1.18973149535723176502e+4932"},
    {"smallest normal", "0001:8000000000000000", 21, "3.36210314311209350626e-4932"},
    {"smallest normal", "0001:8000000000000000", 40,
     "3.362103143112093506262677817321752602598e-4932"},
    {"largest denormal", "0000:7FFFFFFFFFFFFFFF", 21, "3.3621031431120935059e-4932"},
    {"smallest denormal", "0000:0000000000000001", 1, "4e-4951"},
    {"smallest denormal", "0000:0000000000000001", 21, "3.64519953188247460253e-4951"},
    {"smallest denormal", "0000:0000000000000001", 40,
     "3.645199531882474602528405933619419816399e-4951"},
    // Ties and carries at the last digit kept, and rounding to a new power of ten.
    {"0.5", "3FFE:8000000000000000", 1, "0.5"},
    {"1.5", "3FFF:C000000000000000", 1, "2"},
    {"2.5", "4000:A000000000000000", 1, "2"},
    {"3.5", "4000:E000000000000000", 1, "4"},
    {"9.5", "4002:9800000000000000", 1, "1e+01"},
    {"9.5", "4002:9800000000000000", 2, "9.5"},
    {"0.125", "3FFC:8000000000000000", 2, "0.12"},
    {"0.375", "3FFD:C000000000000000", 2, "0.38"},
    {"999999.5", "4012:F423F80000000000", 6, "1e+06"},
    {"999999.5", "4012:F423F80000000000", 7, "999999.5"},
    {"12345678901234567.5", "4034:AF715175AD2E1E00", 17, "12345678901234568"},
    {"12345678901234567.5", "4034:AF715175AD2E1E00", 18, "12345678901234567.5"},
    {"(2^63 + 1) / 8", "403B:8000000000000001", 21, "1152921504606846976.12"},
    {"(2^63 + 1) / 8", "403B:8000000000000001", 22, "1152921504606846976.125"},
    {"(2^63 + 3) / 8", "403B:8000000000000003", 21, "1152921504606846976.38"},
    {"(2^63 + 1) / 512", "4035:8000000000000001", 25, "18014398509481984.00195312"},
    {"(2^63 + 1) / 512", "4035:8000000000000001", 26, "18014398509481984.001953125"},
    {"(2^63 + 3) / 512", "4035:8000000000000003", 25, "18014398509481984.00585938"},
    {"(2^63 + 1) / 2^31", "401F:8000000000000001", 40, "4294967296.000000000465661287307739257812"},
    {"(2^63 + 1) / 2^31", "401F:8000000000000001", 41,
     "4294967296.0000000004656612873077392578125"},
    {"1 - 2^-64", "3FFE:FFFFFFFFFFFFFFFF", 17, "1"},
    {"1 - 2^-64", "3FFE:FFFFFFFFFFFFFFFF", 19, "0.9999999999999999999"},
    {"1 - 2^-64", "3FFE:FFFFFFFFFFFFFFFF", 20, "0.99999999999999999995"},
    {"1 - 2^-64", "3FFE:FFFFFFFFFFFFFFFF", 21, "0.999999999999999999946"},
    // Where the plain style and the exponent style meet.
    {"below 1e-4", "3FF1:D1B71758E219652B", 17, "0.0001"},
    {"below 1e-4", "3FF1:D1B71758E219652B", 21, "9.99999999999999999945e-05"},
    {"nearest to 1e-5", "3FEE:A7C5AC471B478423", 17, "1e-05"},
    {"nearest to 1e-5", "3FEE:A7C5AC471B478423", 21, "9.99999999999999999995e-06"},
    {"123456", "400F:F120000000000000", 5, "1.2346e+05"},
    {"123456", "400F:F120000000000000", 6, "123456"},
    {"2^64", "403F:8000000000000000", 19, "1.844674407370955162e+19"},
    {"2^64", "403F:8000000000000000", 20, "18446744073709551616"},
    {"2^64", "403F:8000000000000000", 21, "18446744073709551616"},
    {"2^-64", "3FBF:8000000000000000", 60, "5.42101086242752217003726400434970855712890625e-20"},
    // Infinities, NaNs, the encodings the x87 unit rejects, and pseudo-denormals as glibc reads
    // them.
    {"infinity", "7FFF:8000000000000000", 21, "inf"},
    {"-infinity", "FFFF:8000000000000000", 21, "-inf"},
    {"quiet NaN", "7FFF:C000000000000000", 21, "nan"},
    {"indefinite", "FFFF:C000000000000000", 21, "-nan"},
    {"signalling NaN", "7FFF:8000000000000001", 21, "nan"},
    {"unnormal", "3FFF:4000000000000000", 21, "nan"},
    {"-unnormal", "BFFF:4000000000000000", 21, "-nan"},
    {"pseudo-zero", "3FFF:0000000000000000", 21, "nan"},
    {"pseudo-infinity", "7FFF:0000000000000000", 21, "nan"},
    {"-pseudo-NaN", "FFFF:4000000000000000", 21, "-nan"},
    {"pseudo-denormal 2^63 x 2^-16445", "0000:8000000000000000", 21,
     "3.36210314311209350626e-4932"},
    {"pseudo-denormal", "0000:C000000000000000", 21, "1.68105157155604675313e-4932"},
    {"-pseudo-denormal", "8000:FFFFFFFFFFFFFFFF", 21, "-3.3621031431120935059e-4932"},
};

TEST(ToDecimalText, WritesEachValueAsPrintfDoes) {
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(testing::Message() << c.what << " " << c.value << " with " << c.digits);
    const ExtendedReal::Bytes bytes = BytesFromHex(c.value);
    EXPECT_EQ(std::string_view(ToDecimalText(ExtendedReal::FromBytes(bytes), c.digits)), c.text);
    if (HasPrintfReference()) {
      EXPECT_EQ(PrintfText(bytes, c.digits), c.text);
    }
  }
}

// Texts too long to write in, by their length and their two ends: full expansions of denormals,
// and the largest finite value written out as an integer once the digits reach its 4933.
struct LongTextCase {
  const char* what;
  const char* value;
  int digits;
  // Characters in the whole text, with the point and the exponent. The smallest denormal has 11495
  // digits, one point and the six characters of e-4951, which makes 11502.
  std::size_t length;
  const char* head;
  // Ends with the exponent, if there is one, so it checks both the last digit kept and the style.
  const char* tail;
};

const LongTextCase kLongTexts[] = {
    {"smallest denormal, all 11495 digits", "0000:0000000000000001", 11514, 11502,
     "3.6451995318824746025284059336194198163990508",
     "948455562249364447779953479766845703125e-4951"},
    {"smallest denormal, no digits beyond the exact ones", "0000:0000000000000001", 12000, 11502,
     "3.6451995318824746025284059336194198163990508",
     "948455562249364447779953479766845703125e-4951"},
    {"smallest denormal, a tie at the last digit kept", "0000:0000000000000001", 11494, 11501,
     "3.6451995318824746025284059336194198163990508",
     "394845556224936444777995347976684570312e-4951"},
    {"largest denormal, all its digits", "0000:7FFFFFFFFFFFFFFF", 11514, 11521,
     "3.3621031431120935058981578641335051423452387",
     "051544437750635552220046520233154296875e-4932"},
    {"largest finite as an integer", "7FFE:FFFFFFFFFFFFFFFF", 4933, 4933,
     "118973149535723176502126385303097020516906332",
     "769508849149662444156604419552086811989770240"},
    {"largest finite as an integer beyond its digits", "7FFE:FFFFFFFFFFFFFFFF", 5000, 4933,
     "118973149535723176502126385303097020516906332",
     "769508849149662444156604419552086811989770240"},
    {"largest finite one digit short of an integer", "7FFE:FFFFFFFFFFFFFFFF", 4932, 4939,
     "1.1897314953572317650212638530309702051690633",
     "884914966244415660441955208681198977024e+4932"},
    // The longest text of all, and the most a plain text puts before its first digit, with every
    // digit asked for.
    {"-largest denormal, all its digits", "8000:7FFFFFFFFFFFFFFF", 11514, 11522,
     "-3.362103143112093505898157864133505142345238",
     "051544437750635552220046520233154296875e-4932"},
    {"-(1 + 2^-63) x 2^-13 in plain style", "BFF2:8000000000000001", 11514, 79,
     "-0.0001220703125000000000132348898008484427979",
     "425390731194056570529937744140625"},
};

TEST(ToDecimalText, WritesLongTextsAsPrintfDoes) {
  for (const LongTextCase& c : kLongTexts) {
    SCOPED_TRACE(testing::Message() << c.what << " " << c.value << " with " << c.digits);
    const ExtendedReal::Bytes bytes = BytesFromHex(c.value);
    const std::string text{ToDecimalText(ExtendedReal::FromBytes(bytes), c.digits)};
    ASSERT_EQ(text.size(), c.length);
    const std::string head = c.head;
    const std::string tail = c.tail;
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    if (HasPrintfReference()) {
      EXPECT_EQ(PrintfText(bytes, c.digits), text);
    }
  }
}

// Callers write values with the default digits to show a difference: two neighbours must never
// read the same, in any binade.
TEST(ToDecimalText, TellsNeighboursApartByDefault) {
  std::mt19937_64 random(1);
  for (int i = 0; i < 20000; ++i) {
    const auto exponent = static_cast<std::uint16_t>(random() % 0x7FFE + 1);
    // Half of them next to the top of the binade, where the decimal steps are coarsest.
    const std::uint64_t significand =
        i % 2 == 0 ? random() | 0x8000000000000000 : ~std::uint64_t{0} - 1 - random() % 1000;
    const ExtendedReal value = ExtendedReal::FromFields(false, exponent, significand);
    const ExtendedReal next = ExtendedReal::FromFields(false, exponent, significand + 1);
    ASSERT_NE(std::string_view(ToDecimalText(value)), std::string_view(ToDecimalText(next))) << Hex(value.ToBytes());
  }
}

}  // namespace
