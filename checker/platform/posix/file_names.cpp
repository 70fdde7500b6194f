#include "platform/file_names.h"

#include <cstddef>
#include <cstdint>

#include "cp866.h"
#include "utf8.h"

namespace {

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
  if (!utf8::IsWellFormed(quoted)) return cp866::ScreenUtf8Glyphs(quoted);
  LongString shown;
  for (std::size_t position = 0; position < quoted.size();) {
    // Taken without substr's bounds check, which would link the exception support: the
    // character lies within the text.
    const std::string_view character(quoted.data() + position,
                                     utf8::CharacterLength(quoted, position));
    if (MustNotShowAsItself(utf8::CodePoint(character))) {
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
