// Small helpers shared by the tests of the extended arithmetic.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "real/extended_real.h"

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
