/*
 * Formats an extended real with snprintf where the C library is glibc and long double has 64
 * significand bits. In any other build HasPrintfReference returns false and PrintfText aborts, so
 * callers must ask first.
 */
#include "printf_reference.h"

#include <cfloat>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string NoPrintfReference() {
  return "the reference is glibc's printf of the x87 format; here long double has " +
         std::to_string(LDBL_MANT_DIG) + " significand bits and the C library is " +
#ifdef __GLIBC__
         "glibc";
#else
         "not glibc";
#endif
}

#if defined(__GLIBC__) && LDBL_MANT_DIG == 64

bool HasPrintfReference() {
  return true;
}

std::string PrintfText(const ExtendedReal::Bytes& bytes, int digits) {
  long double value = 0;
  std::memcpy(&value, bytes.data(), bytes.size());
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "%.*Lg", digits, value);
  if (length < static_cast<int>(sizeof buffer)) return buffer;
  // The returned length leaves out the terminating null, so 64 characters already overflow the
  // buffer and need 65 here; pop_back drops the null.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*Lg", digits, value);
  text.pop_back();
  return text;
}

#else  // the tests skip before calling PrintfText

bool HasPrintfReference() {
  return false;
}
std::string PrintfText(const ExtendedReal::Bytes&, int) {
  std::abort();
}

#endif
