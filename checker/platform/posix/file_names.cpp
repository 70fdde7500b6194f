#include "platform/file_names.h"

#include <cstddef>
#include <cstdint>

#include "cp866.h"

namespace {

// The number of bytes of the well-formed UTF-8 character at text[position], or 0: no overlong
// forms, no surrogates, nothing beyond U+10FFFF.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t position) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[position + i]); };
  const auto continues = [&](std::size_t i) {
    return position + i < text.size() && (byte(i) & 0xC0) == 0x80;
  };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return continues(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!continues(1) || !continues(2)) return 0;
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
    if (lead == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!continues(1) || !continues(2) || !continues(3)) return 0;
    if (lead == 0xF0 && byte(1) < 0x90) return 0;  // overlong
    if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // beyond U+10FFFF
    return 4;
  }
  return 0;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t length = Utf8CharacterLength(text, position);
    if (length == 0) return false;
    position += length;
  }
  return true;
}

}  // namespace

// Names are byte strings here, and are quoted byte for byte.
QuotedName FileNameInCp866(std::string_view name) {
  return {LongString(name)};
}

// A name that is UTF-8, as names on this system normally are, shows as itself; its ASCII control
// bytes, should it have any, still show as the screen's glyphs.
LongString QuotedNameInUtf8(std::string_view quoted) {
  if (!IsUtf8(quoted)) return cp866::ScreenUtf8Text(quoted);
  LongString shown;
  for (const char c : quoted) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) {
      shown += cp866::ScreenUtf8(byte);
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string_view WithoutTrailingSeparators(std::string_view name) {
  while (name.size() > 1 && name.back() == '/') name.remove_suffix(1);
  return name;
}
