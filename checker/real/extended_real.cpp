#include "real/extended_real.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

__extension__ using Wide = unsigned __int128;

constexpr std::uint64_t kIntegerBit = 0x8000000000000000;
constexpr std::uint64_t kQuietBit = 0x4000000000000000;
constexpr std::int32_t kBias = ExtendedReal::kExponentBias;
constexpr std::int32_t kMaxExponent = ExtendedReal::kMaxExponentField;

enum class Kind {
  kZero,
  kFinite,  // normal, denormal or pseudo-denormal (exponent field 0 with the integer bit)
  kInfinite,
  kNaN,
  kUnsupported,  // unnormal, pseudo-zero, pseudo-infinity, pseudo-NaN: the x87 unit rejects them
};

Kind Classify(ExtendedReal x) {
  const bool integerBit = (x.Significand() & kIntegerBit) != 0;
  if (x.ExponentField() == 0) return x.Significand() == 0 ? Kind::kZero : Kind::kFinite;
  if (!integerBit) return Kind::kUnsupported;
  if (x.ExponentField() != kMaxExponent) return Kind::kFinite;
  return x.Significand() == kIntegerBit ? Kind::kInfinite : Kind::kNaN;
}

bool IsSignalling(ExtendedReal nan) {
  return (nan.Significand() & kQuietBit) == 0;
}

ExtendedReal Zero(bool negative) {
  return ExtendedReal::FromFields(negative, 0, 0);
}
ExtendedReal Infinity(bool negative) {
  return ExtendedReal::FromFields(negative, kMaxExponent, kIntegerBit);
}
// The x87 "real indefinite": the result of every invalid operation.
ExtendedReal Indefinite() {
  return ExtendedReal::FromFields(true, kMaxExponent, kIntegerBit | kQuietBit);
}
ExtendedReal Quieted(ExtendedReal nan) {
  return ExtendedReal::FromFields(nan.IsNegative(), kMaxExponent, nan.Significand() | kQuietBit);
}

// A finite nonzero value as significand × 2^(exponent − bias − 63), the significand shifted so
// that its bit 63 is set; denormals get exponents below 1.
struct Unpacked {
  bool negative;
  std::int32_t exponent;
  std::uint64_t significand;
};

// The number of zero bits above the highest set bit: 64 for 0.
int CountLeadingZeros(std::uint64_t value) {
  return value == 0 ? 64 : __builtin_clzll(value);
}

Unpacked Unpack(ExtendedReal x) {
  const int shift = CountLeadingZeros(x.Significand());
  return {x.IsNegative(), std::max<std::int32_t>(x.ExponentField(), 1) - shift,
          x.Significand() << shift};
}

int CountLeadingZeros(Wide value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? CountLeadingZeros(high)
                   : 64 + CountLeadingZeros(static_cast<std::uint64_t>(value));
}

// Shifts right, keeping in bit 0 whether any nonzero bit was shifted out.
Wide ShiftRightJamming(Wide value, std::int32_t shift) {
  if (shift == 0) return value;
  if (shift >= 128) return value != 0 ? 1 : 0;
  const Wide lost = value & ((Wide{1} << shift) - 1);
  return (value >> shift) | (lost != 0 ? 1 : 0);
}

// The one rounding step of every operation. The exact result is
// significand × 2^(exponent − bias − 127), where bit 0 of the significand also stands for any
// nonzero bits below it. Rounds to 64 bits, to nearest with ties to even, once, at the precision
// of the result: a result below the normal range is first shifted to the denormal position.
ExtendedReal RoundAndPack(bool negative, std::int32_t exponent, Wide significand) {
  if (significand == 0) return Zero(negative);
  const int normalize = CountLeadingZeros(significand);
  significand <<= normalize;
  exponent -= normalize;
  if (exponent < 1) {
    significand = ShiftRightJamming(significand, 1 - exponent);
    exponent = 0;
  }
  auto kept = static_cast<std::uint64_t>(significand >> 64);
  const auto rest = static_cast<std::uint64_t>(significand);
  constexpr std::uint64_t kHalf = kIntegerBit;
  if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) {
    ++kept;
    if (kept == 0) {  // carried out of the significand
      kept = kIntegerBit;
      ++exponent;
    }
  }
  // A denormal that rounded up to the integer bit is the smallest normal.
  if (exponent == 0 && (kept & kIntegerBit) != 0) exponent = 1;
  if (exponent >= kMaxExponent) return Infinity(negative);
  return ExtendedReal::FromFields(negative, static_cast<std::uint16_t>(exponent), kept);
}

// The result when an operand of a two-operand operation is not a number, as the x87 unit gives
// it: an unsupported encoding makes the operation invalid; of two NaNs a quiet one wins over a
// signalling one, else the larger significand, else the positive one.
std::optional<ExtendedReal> NaNResult(ExtendedReal a, ExtendedReal b) {
  const Kind kindA = Classify(a);
  const Kind kindB = Classify(b);
  if (kindA == Kind::kUnsupported || kindB == Kind::kUnsupported) return Indefinite();
  if (kindA != Kind::kNaN && kindB != Kind::kNaN) return std::nullopt;
  if (kindB != Kind::kNaN) return Quieted(a);
  if (kindA != Kind::kNaN) return Quieted(b);
  if (IsSignalling(a) != IsSignalling(b)) return Quieted(IsSignalling(a) ? b : a);
  if (a.Significand() != b.Significand()) return Quieted(a.Significand() > b.Significand() ? a : b);
  return Quieted(a.IsNegative() ? b : a);
}

// The magnitude of a value that is not a NaN as a key that orders like the magnitudes: zero
// lowest, infinity highest, a pseudo-denormal level with the normal it equals.
std::pair<std::int32_t, std::uint64_t> MagnitudeKey(ExtendedReal x) {
  if (x.IsZero()) return {std::numeric_limits<std::int32_t>::min(), 0};
  if (x.IsInfinite()) return {std::numeric_limits<std::int32_t>::max(), 0};
  const Unpacked unpacked = Unpack(x);
  return {unpacked.exponent, unpacked.significand};
}

enum class Order { kLess, kEqual, kGreater, kUnordered };

Order Compare(ExtendedReal a, ExtendedReal b) {
  if (a.IsNaN() || b.IsNaN()) return Order::kUnordered;
  if (a.IsZero() && b.IsZero()) return Order::kEqual;
  if (a.IsNegative() != b.IsNegative()) return a.IsNegative() ? Order::kLess : Order::kGreater;
  const auto keyA = MagnitudeKey(a);
  const auto keyB = MagnitudeKey(b);
  if (keyA == keyB) return Order::kEqual;
  return (keyA < keyB) != a.IsNegative() ? Order::kLess : Order::kGreater;
}

// a + b for finite operands (either may be zero), one rounding.
ExtendedReal AddFinite(ExtendedReal a, ExtendedReal b) {
  if (a.IsZero() && b.IsZero()) return Zero(a.IsNegative() && b.IsNegative());
  if (MagnitudeKey(a) < MagnitudeKey(b)) std::swap(a, b);
  const Unpacked x = Unpack(a);
  if (b.IsZero()) return RoundAndPack(x.negative, x.exponent + 1, Wide{x.significand} << 63);
  const Unpacked smaller = Unpack(b);
  // Both significands start at bit 126, leaving bit 127 for a carry.
  const Wide large = Wide{x.significand} << 63;
  const Wide small =
      ShiftRightJamming(Wide{smaller.significand} << 63, x.exponent - smaller.exponent);
  if (x.negative == smaller.negative)
    return RoundAndPack(x.negative, x.exponent + 1, large + small);
  // Exact cancellation gives +0 under rounding to nearest; RoundAndPack keeps the sign of zero.
  const Wide difference = large - small;
  return RoundAndPack(difference != 0 && x.negative, x.exponent + 1, difference);
}

ExtendedReal Add(ExtendedReal a, ExtendedReal b) {
  if (const auto nan = NaNResult(a, b)) return *nan;
  if (a.IsInfinite() && b.IsInfinite()) return a.IsNegative() == b.IsNegative() ? a : Indefinite();
  if (a.IsInfinite()) return a;
  if (b.IsInfinite()) return b;
  return AddFinite(a, b);
}

}  // namespace

ExtendedReal ExtendedReal::FromUnsigned(std::uint64_t value) {
  if (value == 0) return ExtendedReal();
  const int shift = CountLeadingZeros(value);
  return FromFields(false, static_cast<std::uint16_t>(kBias + 63 - shift), value << shift);
}

ExtendedReal::Bytes ExtendedReal::ToBytes() const {
  Bytes bytes{};
  for (std::size_t i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(significand_ >> (8 * i));
  bytes[8] = static_cast<std::uint8_t>(signExponent_);
  bytes[9] = static_cast<std::uint8_t>(signExponent_ >> 8);
  return bytes;
}

bool ExtendedReal::IsZero() const {
  return Classify(*this) == Kind::kZero;
}
bool ExtendedReal::IsInfinite() const {
  return Classify(*this) == Kind::kInfinite;
}
bool ExtendedReal::IsNaN() const {
  const Kind kind = Classify(*this);
  return kind == Kind::kNaN || kind == Kind::kUnsupported;
}

ExtendedReal ExtendedReal::operator-() const {
  return ExtendedReal(static_cast<std::uint16_t>(signExponent_ ^ kSignBit), significand_);
}

ExtendedReal Abs(ExtendedReal a) {
  return ExtendedReal(static_cast<std::uint16_t>(a.signExponent_ & ~ExtendedReal::kSignBit),
                      a.significand_);
}

ExtendedReal operator+(ExtendedReal a, ExtendedReal b) {
  return Add(a, b);
}

ExtendedReal operator-(ExtendedReal a, ExtendedReal b) {
  // A NaN subtrahend comes through with its own sign, so NaNs are settled before negating.
  if (const auto nan = NaNResult(a, b)) return *nan;
  return Add(a, -b);
}

ExtendedReal operator*(ExtendedReal a, ExtendedReal b) {
  if (const auto nan = NaNResult(a, b)) return *nan;
  const bool negative = a.IsNegative() != b.IsNegative();
  if (a.IsInfinite() || b.IsInfinite()) {
    return a.IsZero() || b.IsZero() ? Indefinite() : Infinity(negative);
  }
  if (a.IsZero() || b.IsZero()) return Zero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // The exact 128-bit product: x × y × 2^(ex + ey − 2 bias − 126).
  return RoundAndPack(negative, x.exponent + y.exponent - kBias + 1,
                      Wide{x.significand} * y.significand);
}

ExtendedReal operator/(ExtendedReal a, ExtendedReal b) {
  if (const auto nan = NaNResult(a, b)) return *nan;
  const bool negative = a.IsNegative() != b.IsNegative();
  if (a.IsInfinite()) return b.IsInfinite() ? Indefinite() : Infinity(negative);
  if (b.IsInfinite()) return Zero(negative);
  if (b.IsZero()) return a.IsZero() ? Indefinite() : Infinity(negative);
  if (a.IsZero()) return Zero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // Two steps of 128-by-64-bit division give the quotient x/y to 128 bits: the first quotient
  // lies in (2^63, 2^65), the second supplies the next 64 bits, its remainder the sticky bit.
  const Wide first = (Wide{x.significand} << 64);
  const Wide high = first / y.significand;
  const Wide second = (first % y.significand) << 64;
  const auto low = static_cast<std::uint64_t>(second / y.significand);
  const bool inexactTail = (low & 3) != 0 || second % y.significand != 0;
  const Wide quotient = (high << 62) | (low >> 2) | (inexactTail ? 1 : 0);
  // quotient / 2^126 is x / y, so the value is quotient × 2^(ex − ey − 126).
  return RoundAndPack(negative, x.exponent - y.exponent + kBias + 1, quotient);
}

bool operator==(ExtendedReal a, ExtendedReal b) {
  return Compare(a, b) == Order::kEqual;
}
bool operator<(ExtendedReal a, ExtendedReal b) {
  return Compare(a, b) == Order::kLess;
}
bool operator<=(ExtendedReal a, ExtendedReal b) {
  const Order order = Compare(a, b);
  return order == Order::kLess || order == Order::kEqual;
}
bool operator>(ExtendedReal a, ExtendedReal b) {
  return b < a;
}
bool operator>=(ExtendedReal a, ExtendedReal b) {
  return b <= a;
}
