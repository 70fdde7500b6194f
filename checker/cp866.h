// Code page 866: the byte encoding of the checker's Russian texts, and how a code page 866 text
// screen shows each byte. The texts are written in the source as UTF-8 and converted to code page
// 866 bytes at compile time; the console converts bytes back to UTF-8 for today's terminals.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "long_string.h"

namespace cp866 {

// The screen's picture of every byte, 16 bytes a row, as UTF-8. Byte 0 shows as a blank, bytes
// 1 to 31 and 127 as picture glyphs, 255 as a no-break space.
inline constexpr std::string_view kScreenRows =
    " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼"
    "►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?"
    "@ABCDEFGHIJKLMNO"
    "PQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmno"
    "pqrstuvwxyz{|}~⌂"
    "АБВГДЕЖЗИЙКЛМНОП"
    "РСТУФХЦЧШЩЪЫЬЭЮЯ"
    "абвгдежзийклмноп"
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "рстуфхцчшщъыьэюя"
    "ЁёЄєЇїЎў°∙·√№¤■\u00A0";

// Decodes the UTF-8 character that starts at text[position] and moves position past it. Only
// well-formed text of at most three bytes a character is expected here.
constexpr char32_t DecodeUtf8(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) return lead;
  const int continuationBytes = lead >= 0xE0 ? 2 : 1;
  char32_t codePoint = lead & (continuationBytes == 2 ? 0x0Fu : 0x1Fu);
  for (int i = 0; i < continuationBytes; ++i) {
    codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[position++]) & 0x3Fu);
  }
  return codePoint;
}

using ScreenTable = std::array<char32_t, 256>;

constexpr ScreenTable MakeScreenTable() {
  ScreenTable table{};
  std::size_t position = 0;
  for (char32_t& glyph : table) glyph = DecodeUtf8(kScreenRows, position);
  return table;
}

// The Unicode character that the screen shows for each byte.
inline constexpr ScreenTable kScreenGlyphs = MakeScreenTable();

// The code page 866 byte of a character: ASCII stays itself (line ends included), any other
// character is looked up among the code page's letters and signs; nullopt when it is not there.
constexpr std::optional<std::uint8_t> FindByte(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<std::uint8_t>(codePoint);
  for (std::size_t byte = 0x80; byte < kScreenGlyphs.size(); ++byte) {
    if (kScreenGlyphs[byte] == codePoint) return static_cast<std::uint8_t>(byte);
  }
  return std::nullopt;
}

// Declared only, and not constexpr: see ByteOf.
void CharacterNotInCodePage866();

// The byte of a character of the checker's own texts, which must all be in the code page. A
// character that is not there reaches a call that no constant expression may make: the constexpr
// variable that holds the text then stops the compilation.
constexpr std::uint8_t ByteOf(char32_t codePoint) {
  const std::optional<std::uint8_t> byte = FindByte(codePoint);
  if (!byte) CharacterNotInCodePage866();
  return *byte;
}

// A fixed text as code page 866 bytes, held in the object itself. It copies any text that fits;
// one that does not fit fails to compile where the copy is a constant.
template <std::size_t Capacity>
struct Text {
  std::array<char, Capacity> bytes{};
  std::size_t size = 0;

  constexpr Text() = default;
  constexpr Text(std::string_view text) {
    for (const char c : text) bytes[size++] = c;
  }
  template <std::size_t N>
  constexpr Text(const char (&text)[N]) : Text(std::string_view(text, N - 1)) {}
  template <std::size_t N>
  constexpr Text(const Text<N>& text) : Text(text.View()) {}

  constexpr std::string_view View() const { return {bytes.data(), size}; }
  constexpr operator std::string_view() const { return View(); }
};

// Converts a UTF-8 string literal to code page 866; its result initialises a constexpr variable, so
// that the conversion happens, and is checked, at compile time.
template <std::size_t N>
constexpr Text<N> Encode(const char (&utf8)[N]) {
  Text<N> text;
  const std::string_view source(utf8, N - 1);
  std::size_t position = 0;
  while (position < source.size()) {
    text.bytes[text.size++] = static_cast<char>(ByteOf(DecodeUtf8(source, position)));
  }
  return text;
}

// The UTF-8 form of the screen's picture of a byte.
struct Utf8Glyph {
  std::array<char, 3> bytes{};
  std::size_t size = 0;

  constexpr std::string_view View() const { return {bytes.data(), size}; }
};

constexpr Utf8Glyph EncodeUtf8(char32_t codePoint) {
  Utf8Glyph glyph;
  if (codePoint < 0x80) {
    glyph.bytes[glyph.size++] = static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    glyph.bytes[glyph.size++] = static_cast<char>(0xC0 | (codePoint >> 6));
    glyph.bytes[glyph.size++] = static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    glyph.bytes[glyph.size++] = static_cast<char>(0xE0 | (codePoint >> 12));
    glyph.bytes[glyph.size++] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    glyph.bytes[glyph.size++] = static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  return glyph;
}

constexpr std::array<Utf8Glyph, 256> MakeUtf8Glyphs() {
  std::array<Utf8Glyph, 256> glyphs{};
  for (std::size_t byte = 0; byte < glyphs.size(); ++byte) {
    glyphs[byte] = EncodeUtf8(kScreenGlyphs[byte]);
  }
  return glyphs;
}

inline constexpr std::array<Utf8Glyph, 256> kUtf8Glyphs = MakeUtf8Glyphs();

// How the screen shows a byte, as UTF-8.
constexpr std::string_view ScreenUtf8(std::uint8_t byte) {
  return kUtf8Glyphs[byte].View();
}

// Carriage return and line feed move the cursor on the screen; every other byte shows as a glyph.
constexpr bool MovesTheCursor(std::uint8_t byte) {
  return byte == '\r' || byte == '\n';
}

// Every byte of a text as the screen's glyph, in UTF-8, line ends too: a name, which no byte of
// may move or split what shows it.
inline LongString ScreenUtf8Glyphs(std::string_view text) {
  LongString shown;
  for (const char c : text) shown += ScreenUtf8(static_cast<std::uint8_t>(c));
  return shown;
}

// A text as the screen shows it, in UTF-8, its line ends kept.
inline LongString ScreenUtf8Text(std::string_view text) {
  LongString shown;
  for (const char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (MovesTheCursor(byte)) {
      shown += c;
    } else {
      shown += ScreenUtf8(byte);
    }
  }
  return shown;
}

}  // namespace cp866
