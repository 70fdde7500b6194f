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

// Each operation's sign and name, in the order of Operation.
struct OperationNames {
  const char* symbol;
  const char* name;
};
inline constexpr OperationNames kOperationNames[] = {
    {"+", "Add"}, {"-", "Subtract"}, {"*", "Multiply"}, {"/", "Divide"}};

inline const char* Symbol(Operation operation) {
  return kOperationNames[static_cast<std::size_t>(operation)].symbol;
}

inline const char* OperationName(Operation operation) {
  return kOperationNames[static_cast<std::size_t>(operation)].name;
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

inline ExtendedReal Value(std::string_view hex) {
  return ExtendedReal::FromBytes(BytesFromHex(hex));
}

// A row of an arithmetic table: operands and result in the notation of Hex.
struct OperationCase {
  const char* name;
  const char* a;
  Operation operation;
  const char* b;
  const char* expected;
};

inline std::string SoftwareResult(const OperationCase& c) {
  return Hex(Apply(c.operation, Value(c.a), Value(c.b)).ToBytes());
}
