#include "conventions/testlib/testlib_result.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "cp866.h"
#include "reasons.h"
#include "texts.h"
#include "utf8.h"

namespace {

constexpr std::string_view kXmlHead =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome = \"";
constexpr std::string_view kXmlAfterOutcome = "\">";
constexpr std::string_view kXmlEnd = "</result>";
// The characters that XML escapes, each with its entity; all but the ampersand, which leads an
// entity, are markup that no escaped text holds.
constexpr std::string_view kEscaped = "&<>\"'";
constexpr std::string_view kMarkup = kEscaped.substr(1);
constexpr std::array<std::string_view, 5> kEntities{"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};

// Far above the longest message: a comment of at most 255 bytes, each written as a few bytes of
// UTF-8, its English meaning with the same part, and after a wrong answer two words of at most 255
// bytes with their values. Escaping for XML makes a byte at most six.
constexpr std::uint64_t kLongestMessage = 16 * 1024;
constexpr std::uint64_t kLongestXml = 200 + 6 * kLongestMessage;

bool BeginsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// Whether text and start agree as far as the shorter goes: text begins with start, or is the
// beginning of it (what a run cut short left).
bool AgreesWithStart(std::string_view text, std::string_view start) {
  return BeginsWith(text, start.substr(0, text.size()));
}

// Whether text is the whole or the beginning of whole, and nothing more.
bool IsBeginningOf(std::string_view text, std::string_view whole) {
  return text.size() <= whole.size() && BeginsWith(whole, text);
}

// The same for a start in code page 866, which the message has in UTF-8, as a code page 866
// screen shows each byte.
bool AgreesWithCp866Start(std::string_view text, std::string_view start) {
  for (const char byte : start) {
    const std::string_view glyph = cp866::ScreenUtf8(static_cast<std::uint8_t>(byte));
    if (!AgreesWithStart(text, glyph)) return false;
    if (text.size() <= glyph.size()) return true;
    text.remove_prefix(glyph.size());
  }
  return true;
}

// Whether the text agrees with one of the texts that every message begins with: the meaning of a
// verdict without a comment, or the fixed text that a reason's comment begins with.
bool BeginsAsAMessage(std::string_view text) {
  const auto meaning = [text](const texts::VerdictText& verdict) {
    return AgreesWithStart(text, verdict.meaning);
  };
  const auto comment = [text](const reasons::ReasonWords& reason) {
    return !reason.text.lead.View().empty() && AgreesWithCp866Start(text, reason.text.lead);
  };
  return std::any_of(texts::kVerdictTexts.begin(), texts::kVerdictTexts.end(), meaning) ||
         std::any_of(reasons::kTable.begin(), reasons::kTable.end(), comment);
}

// One line of UTF-8 with no control character, as far as the text goes: the checker's texts show
// every control byte as a glyph and put line ends on one line.
bool IsOneLineOfUtf8(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size()) {
    const auto lead = static_cast<unsigned char>(text[position]);
    const std::size_t length =
        utf8::CharacterLength(text, position, utf8::TextEnd::kMayCutACharacter);
    if (length == 0 || lead < 0x20 || lead == 0x7F) return false;
    position += length;
  }
  return true;
}

bool IsPlainMessage(std::string_view text) {
  return IsOneLineOfUtf8(text) && BeginsAsAMessage(text);
}

// The message as XML escapes it: no markup characters, and an ampersand only as an entity's
// start.
bool IsEscapedMessage(std::string_view text) {
  if (text.find_first_of(kMarkup) != std::string_view::npos) return false;
  for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
    std::string_view entity = text;
    entity.remove_prefix(at);  // no bounds check to link: at lies within the text
    if (std::none_of(kEntities.begin(), kEntities.end(),
                     [entity](std::string_view known) { return AgreesWithStart(entity, known); })) {
      return false;
    }
  }
  return IsPlainMessage(text);
}

// The XML of an outcome as far as the text goes: the head and the outcome, the escaped message,
// then the element's end, all of it or the beginning of it; nothing after the end.
bool IsXmlOfOutcome(std::string_view text, const Outcome& outcome) {
  for (const std::string_view part : {kXmlHead, outcome.xml, kXmlAfterOutcome}) {
    if (!AgreesWithStart(text, part)) return false;
    if (text.size() <= part.size()) return true;
    text.remove_prefix(part.size());
  }
  const std::size_t end = text.find('<');
  if (!IsEscapedMessage(text.substr(0, end))) return false;
  if (end == std::string_view::npos) return true;
  text.remove_prefix(end);
  return IsBeginningOf(text, kXmlEnd);
}

bool IsXml(std::string_view text) {
  return std::any_of(kOutcomes.begin(), kOutcomes.end(),
                     [text](const Outcome& outcome) { return IsXmlOfOutcome(text, outcome); });
}

}  // namespace

LongString ResultXml(const Outcome& outcome, std::string_view message) {
  LongString xml = LongString(kXmlHead) + outcome.xml + kXmlAfterOutcome;
  for (const char c : message) {
    const std::size_t escaped = kEscaped.find(c);
    if (escaped == std::string_view::npos) {
      xml += c;
    } else {
      xml += kEntities[escaped];
    }
  }
  return xml + kXmlEnd;
}

bool IsTestlibResult(std::string_view start, std::uint64_t size) {
  if (size == 0) return true;
  if (BeginsWith(start, "<")) return size <= kLongestXml && IsXml(start);
  return size <= kLongestMessage && IsPlainMessage(start);
}
