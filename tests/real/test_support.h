// Small helpers shared by the tests of the extended arithmetic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "real/extended_real.h"

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };

inline ExtendedReal Apply(Operation operation, ExtendedReal a, ExtendedReal b) {
  switch (operation) {
    case Operation::kAdd:
      return a + b;
    case Operation::kSubtract:
      return a - b;
    case Operation::kMultiply:
      return a * b;
    case Operation::kDivide:
      return a / b;
  }
  std::abort();
}

inline const char* Symbol(Operation operation) {
  switch (operation) {
    case Operation::kAdd:
      return "+";
    case Operation::kSubtract:
      return "-";
    case Operation::kMultiply:
      return "*";
    case Operation::kDivide:
      return "/";
  }
  return "?";
}

// A positive count from the environment, or the default when the variable is unset or invalid.
inline long EnvironmentCount(const char* name, long default_count) {
  const char* text = std::getenv(name);
  if (text == nullptr) return default_count;
  char* end = nullptr;
  const long count = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && count > 0 ? count : default_count;
}

// Sign and exponent, a colon and the significand, in hexadecimal: "3FFF:8000000000000000".
inline std::string Hex(const ExtendedReal::Bytes& bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%02X%02X:", bytes[9], bytes[8]);
  std::string result = text;
  for (int i = 7; i >= 0; --i) {
    std::snprintf(text, sizeof text, "%02X", bytes[static_cast<std::size_t>(i)]);
    result += text;
  }
  return result;
}

// The inverse of Hex: "3FFF:8000000000000000" as the ten bytes it shows.
inline ExtendedReal::Bytes BytesFromHex(std::string_view text) {
  const std::string digits = std::string(text.substr(0, 4)) + std::string(text.substr(5));
  ExtendedReal::Bytes bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[bytes.size() - 1 - i] =
        static_cast<std::uint8_t>(std::stoul(digits.substr(2 * i, 2), nullptr, 16));
  }
  return bytes;
}
