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
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
    if (lead == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!continues(1) || !continues(2) || !continues(3)) return 0;
    if (lead == 0xF0 && byte(1) < 0x90) return 0;   // overlong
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

// The code point of a well-formed UTF-8 character of the given length.
char32_t CodePoint(std::string_view character) {
  const auto lead = static_cast<std::uint8_t>(character.front());
  if (character.size() == 1) return lead;
  char32_t codePoint = lead & (0x7Fu >> character.size());
  for (std::size_t i = 1; i < character.size(); ++i) {
    codePoint = (codePoint << 6) | (static_cast<std::uint8_t>(character[i]) & 0x3Fu);
  }
  return codePoint;
}

// Characters that a name may hold but that no text may show as themselves: controls, which move
// or recolour what follows, noncharacters, which XML and many readers refuse, and the
// bidirectional controls, which reorder what a reader sees.
bool MustNotShowAsItself(char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  const bool noncharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
  const bool bidirectional = c == 0x061C || c == 0x200E || c == 0x200F ||
                             (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
  return control || noncharacter || bidirectional;
}

}  // namespace

// Names are byte strings here, and are quoted byte for byte.
QuotedName FileNameInCp866(std::string_view name) {
  return {LongString(name)};
}

// A name that is UTF-8, as names on this system normally are, shows as itself, but for the
// characters that must not: their bytes show as the screen's glyphs, as every byte of a name that
// is no UTF-8 does.
LongString QuotedNameInUtf8(std::string_view quoted) {
  if (!IsUtf8(quoted)) return cp866::ScreenUtf8Glyphs(quoted);
  LongString shown;
  for (std::size_t position = 0; position < quoted.size();) {
    const std::string_view character =
        quoted.substr(position, Utf8CharacterLength(quoted, position));
    if (MustNotShowAsItself(CodePoint(character))) {
      for (const char byte : character) shown += cp866::ScreenUtf8(static_cast<std::uint8_t>(byte));
    } else {
      shown += character;
    }
    position += character.size();
  }
  return shown;
}

std::string_view WithoutTrailingSeparators(std::string_view name) {
  while (name.size() > 1 && name.back() == '/') name.remove_suffix(1);
  return name;
}
