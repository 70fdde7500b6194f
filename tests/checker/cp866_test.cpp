// The checker's texts are code page 866 bytes, made from UTF-8 at compile time, and the screen's
// picture of every byte is what the console shows.

#include "cp866.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp866, EncodesTheTextsAsCodePageBytes) {
  constexpr auto failure = cp866::Encode("ОШИБКА");
  EXPECT_EQ(failure.View(), "\x8E\x98\x88\x81\x8A\x80");
  constexpr auto mixed = cp866::Encode("PE Неверный ёЁ\r\n");
  EXPECT_EQ(mixed.View(), "PE \x8D\xA5\xA2\xA5\xE0\xAD\xEB\xA9 \xF1\xF0\r\n");
}

TEST(Cp866, ScreenShowsEveryByteAsItsGlyph) {
  const std::pair<int, std::string> glyphs[] = {
      {0, " "},   {1, "☺"},   {7, "•"},   {10, "◙"},  {13, "♪"},      {26, "→"},
      {27, "←"},  {32, " "},  {65, "A"},  {127, "⌂"}, {128, "А"},     {175, "п"},
      {176, "░"}, {219, "█"}, {224, "р"}, {252, "№"}, {255, "\u00A0"}};
  for (const auto& [byte, glyph] : glyphs) {
    EXPECT_EQ(cp866::ScreenUtf8(static_cast<std::uint8_t>(byte)), glyph) << byte;
  }
}

TEST(Cp866, EveryByteHasItsOwnGlyph) {
  for (int a = 1; a < 256; ++a) {
    for (int b = a + 1; b < 256; ++b) {
      EXPECT_NE(cp866::kScreenGlyphs[static_cast<std::size_t>(a)],
                cp866::kScreenGlyphs[static_cast<std::size_t>(b)])
          << a << " " << b;
    }
  }
}

}  // namespace
