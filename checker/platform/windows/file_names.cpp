#include "platform/file_names.h"

#include <windows.h>

#include <climits>

#include "cp866.h"
#include "platform/windows/wide_text.h"

namespace {

int CountAsInt(std::size_t size) {
  return size > INT_MAX ? INT_MAX : static_cast<int>(size);
}

bool IsHighSurrogate(wchar_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::wstring WideFromUtf8(std::string_view utf8) {
  const int size = CountAsInt(utf8.size());
  if (size == 0) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
  const int size = CountAsInt(wide.size());
  if (size == 0) return {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

QuotedName FileNameInCp866(std::string_view name) {
  const std::wstring wide = WideFromUtf8(name);
  std::string bytes;
  bytes.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    // A character beyond the Basic Multilingual Plane, two surrogates, is one '?'.
    if (IsHighSurrogate(wide[i]) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) ++i;
    const auto value = cp866::FindByte(static_cast<char32_t>(wide[i]));
    bytes += value ? static_cast<char>(*value) : '?';
  }
  return {bytes};
}

// Quoted names are code page 866 here, like the rest of the texts.
std::string QuotedNameInUtf8(std::string_view quoted) {
  return cp866::ScreenUtf8Text(quoted);
}

std::string WithoutTrailingSeparators(std::string name) {
  while (name.size() > 1 && (name.back() == '/' || name.back() == '\\')) name.pop_back();
  return name;
}
