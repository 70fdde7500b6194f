// The 80-bit extended real format (1 sign bit, 15-bit exponent biased by 16383, 64-bit
// significand with an explicit integer bit), with arithmetic carried out in software so that every
// platform rounds exactly as an x87 unit does with 64-bit precision, rounding to nearest even and
// all exceptions masked. No global floating-point state is read or changed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class ExtendedReal {
 public:
  // The ten bytes of the format in little-endian memory order: significand first, then the
  // exponent with the sign in the top bit of the last byte.
  using Bytes = std::array<std::uint8_t, 10>;

  static constexpr std::uint16_t kExponentBias = 16383;
  static constexpr std::uint16_t kMaxExponentField = 0x7FFF;  // infinities and NaNs
  // The sign, above the exponent field in the top 16 bits of the format.
  static constexpr std::uint16_t kSignBit = 0x8000;

  constexpr ExtendedReal() = default;  // +0

  static constexpr ExtendedReal FromBytes(const Bytes& bytes) {
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) {
      significand = (significand << 8) | bytes[static_cast<std::size_t>(i)];
    }
    const auto signExponent = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    return ExtendedReal(signExponent, significand);
  }
  static constexpr ExtendedReal FromFields(bool negative, std::uint16_t exponentField,
                                           std::uint64_t significand) {
    return ExtendedReal(
        static_cast<std::uint16_t>((negative ? kSignBit : 0) | (exponentField & kMaxExponentField)),
        significand);
  }
  // Exact: every 64-bit integer fits the significand.
  static ExtendedReal FromUnsigned(std::uint64_t value);

  Bytes ToBytes() const;

  constexpr bool IsNegative() const { return (signExponent_ & kSignBit) != 0; }
  constexpr std::uint16_t ExponentField() const {
    return static_cast<std::uint16_t>(signExponent_ & kMaxExponentField);
  }
  constexpr std::uint64_t Significand() const { return significand_; }

  bool IsZero() const;
  bool IsInfinite() const;
  bool IsNaN() const;  // true also for the encodings the x87 unit rejects as operands

  ExtendedReal operator-() const;  // flips the sign bit, also of a NaN

  // Each operation rounds once, to nearest with ties to even, at 64 significant bits; results
  // beyond the largest finite value are infinite, results below the normal range are denormal.
  friend ExtendedReal operator+(ExtendedReal a, ExtendedReal b);
  friend ExtendedReal operator-(ExtendedReal a, ExtendedReal b);
  friend ExtendedReal operator*(ExtendedReal a, ExtendedReal b);
  friend ExtendedReal operator/(ExtendedReal a, ExtendedReal b);
  friend ExtendedReal Abs(ExtendedReal a);  // clears the sign bit, also of a NaN

  // Numeric comparisons: +0 equals -0; a NaN is unordered, so every comparison with one is false
  // (and != is true).
  friend bool operator==(ExtendedReal a, ExtendedReal b);
  friend bool operator<(ExtendedReal a, ExtendedReal b);
  friend bool operator<=(ExtendedReal a, ExtendedReal b);
  friend bool operator>(ExtendedReal a, ExtendedReal b);
  friend bool operator>=(ExtendedReal a, ExtendedReal b);

 private:
  constexpr ExtendedReal(std::uint16_t signExponent, std::uint64_t significand)
      : significand_(significand), signExponent_(signExponent) {}

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};
