// Well-formed UTF-8: the one rule by which every part of the checker tells which bytes of a text
// are characters. A character is one to four bytes; no overlong form, no surrogate, nothing above
// U+10FFFF.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace utf8 {

// Whether a text's last character may be cut short by its end, as the start of a file read so far
// may be: then the bytes it has must begin a well-formed character.
enum class TextEnd { kWhole, kMayCutACharacter };

// The bytes of the sequence that a byte leads, 0 where it leads none (a continuation byte, the
// overlong leads C0 and C1, and F5 to FF, above U+10FFFF).
constexpr std::size_t SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Whether the byte after a lead lies in its range, which keeps out the overlong forms of E0 and
// F0, the surrogates of ED and the code points above U+10FFFF of F4.
constexpr bool SecondByteFits(std::uint8_t lead, std::uint8_t second) {
  const std::uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const std::uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  return second >= low && second <= high;
}

constexpr std::uint8_t ByteAt(std::string_view text, std::size_t position) {
  return static_cast<std::uint8_t>(text[position]);
}

// The bytes of the well-formed character at text[position] (a position within the text), 0 where
// none starts there. A character cut short by the text's end counts only where the end may cut
// one, with the bytes it has.
constexpr std::size_t CharacterLength(std::string_view text, std::size_t position,
                                      TextEnd end = TextEnd::kWhole) {
  const std::uint8_t lead = ByteAt(text, position);
  const std::size_t length = SequenceLength(lead);
  const std::size_t left = text.size() - position;
  if (length == 0 || (length > left && end == TextEnd::kWhole)) return 0;
  const std::size_t present = std::min(length, left);
  for (std::size_t i = 1; i < present; ++i) {
    const std::uint8_t next = ByteAt(text, position + i);
    const bool fits = i == 1 ? SecondByteFits(lead, next) : (next & 0xC0) == 0x80;
    if (!fits) return 0;
  }
  return present;
}

// The code point of a whole well-formed character, given as its bytes.
constexpr char32_t CodePoint(std::string_view character) {
  const std::uint8_t lead = ByteAt(character, 0);
  if (character.size() == 1) return lead;
  char32_t codePoint = lead & (0x7Fu >> character.size());
  for (std::size_t i = 1; i < character.size(); ++i) {
    codePoint = (codePoint << 6) | (ByteAt(character, i) & 0x3Fu);
  }
  return codePoint;
}

constexpr bool IsWellFormed(std::string_view text) {
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t length = CharacterLength(text, position);
    if (length == 0) return false;
    position += length;
  }
  return true;
}

}  // namespace utf8
