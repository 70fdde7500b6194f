// How a file name shows in the checker's texts on POSIX, where names are bytes and normally UTF-8.

#include <gtest/gtest.h>

#include <string>

#include "platform/file_names.h"

namespace {

struct ShownName {
  std::string name;
  std::string shown;
};

// A UTF-8 name shows as itself, but for the characters that would move, recolour or reorder what
// a reader sees, or that XML refuses: each of their bytes shows as the code page 866 screen's glyph.
TEST(QuotedNameInUtf8, ShowsOnlyHarmlessCharactersAsThemselves) {
  const ShownName cases[] = {
      {"answer.txt", "answer.txt"},
      {"ответ.txt", "ответ.txt"},
      {"a\tb\x1b[2J", "a○b←[2J"},
      {"a\x7f", "a⌂"},
      {"c1\xc2\x9b", "c1┬Ы"},             // U+009B, the control sequence introducer
      {"c1\xc2\x9f", "c1┬Я"},             // U+009F, the last of the controls
      {"bidi\xe2\x80\xaa", "bidiтАк"},    // U+202A, left-to-right embedding
      {"bidi\xe2\x80\xae", "bidiтАо"},    // U+202E, right-to-left override
      {"iso\xe2\x81\xa6", "isoтБж"},      // U+2066, left-to-right isolate
      {"lrm\xe2\x80\x8e", "lrmтАО"},      // U+200E
      {"non\xef\xbf\xbe", "nonя┐╛"},      // U+FFFE
      {"non\xef\xbf\xbf", "nonя┐┐"},      // U+FFFF
      {"non\xef\xb7\x90", "nonя╖Р"},      // U+FDD0
      {"non\xf0\x9f\xbf\xbe", "nonЁЯ┐╛"},  // U+1FFFE
      {"emoji\xf0\x9f\x99\x82", "emoji\xf0\x9f\x99\x82"},
      {"first\xf0\x90\x80\x80", "first\xf0\x90\x80\x80"},  // U+10000, the lowest of four bytes
      {"long\xf0\x8e\x80\x80", "longЁОАА"},  // U+E000 in four bytes: an overlong form
      {"top\xf4\x8f\xbf\xbd", "top\xf4\x8f\xbf\xbd"},  // U+10FFFD, the highest shown as itself
      {"euro\xe2\x82\xac", "euro\xe2\x82\xac"},  // three bytes at the end
      {"cut\xc3(", "cut├("},             // a lead without its second byte
      {"cut\xf0\x9f\x98", "cutЁЯШ"},      // three bytes of four at the end
      {"gap\xf0\x9f" "A\x80", "gapЁЯAА"},  // the third byte of four no continuation
      {"latin1\xe9", "latin1щ"},          // no UTF-8: every byte as its glyph
      {"o\nut\r\xff", "o◙ut♪\u00A0"},     // line ends too, so that no name splits a line
  };
  for (const ShownName& c : cases) {
    EXPECT_EQ(std::string(QuotedNameInUtf8(c.name).View()), c.shown) << c.name;
  }
}

}  // namespace
