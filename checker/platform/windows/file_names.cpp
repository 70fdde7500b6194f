#include "platform/file_names.h"

#include <windows.h>

#include "cp866.h"
#include "platform/windows/wide_text.h"

namespace {

bool IsHighSurrogate(wchar_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

QuotedName FileNameInCp866(std::string_view name) {
  const std::wstring wide = WideFromUtf8(name);
  LongString bytes;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    // A character beyond the Basic Multilingual Plane, two surrogates, is one '?'.
    if (IsHighSurrogate(wide[i]) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) ++i;
    const auto value = cp866::FindByte(static_cast<char32_t>(wide[i]));
    bytes += value ? static_cast<char>(*value) : '?';
  }
  return {bytes};
}

// Quoted names are code page 866 here, like the rest of the texts; every byte shows as its glyph.
LongString QuotedNameInUtf8(std::string_view quoted) {
  return cp866::ScreenUtf8Glyphs(quoted);
}

std::string_view WithoutTrailingSeparators(std::string_view name) {
  while (name.size() > 1 && (name.back() == '/' || name.back() == '\\')) name.remove_suffix(1);
  return name;
}
