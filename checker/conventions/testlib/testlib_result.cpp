#include "conventions/testlib/testlib_result.h"

#include <array>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "short_string.h"
#include "text_in_utf8.h"
#include "texts.h"
#include "utf8.h"

namespace {

constexpr std::string_view kXmlHead =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome = \"";
constexpr std::string_view kXmlAfterOutcome = "\">";
constexpr std::string_view kXmlEnd = "</result>";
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

// The texts that every message begins with: the meaning of a verdict without a comment, or one of
// the fixed texts that a comment begins with, in UTF-8 as the message has it.
const std::vector<std::string>& MessageStarts() {
  static const std::vector<std::string> starts = [] {
    std::vector<std::string> texts = {"accepted", "wrong answer", "wrong output format",
                                      "failure of the check"};
    const std::array<std::string_view, 12> comments = {
        texts::kExtraOutput,       texts::kMissingFile,     texts::kOpenError,
        texts::kReadAfterEnd,      texts::kReadError,       texts::kLineTooLong,
        texts::kUnexpectedEnd,     texts::kInsteadOf,       texts::kInvalidCode,
        texts::kCannotWriteResult, texts::kErrorInDistance, texts::kErrorInTime};
    for (const std::string_view comment : comments) {
      texts.emplace_back(TextInUtf8(ShortString(comment)).View());
    }
    return texts;
  }();
  return starts;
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
  const std::vector<std::string>& starts = MessageStarts();
  return IsOneLineOfUtf8(text) &&
         std::any_of(starts.begin(), starts.end(),
                     [text](const std::string& start) { return AgreesWithStart(text, start); });
}

// The message as XML escapes it: no markup characters, and an ampersand only as an entity's
// start.
bool IsEscapedMessage(std::string_view text) {
  if (text.find_first_of("<>\"'") != std::string_view::npos) return false;
  for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
    const std::string_view entity = text.substr(at);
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
  const std::string opening =
      std::string(kXmlHead) + std::string(outcome.xml) + std::string(kXmlAfterOutcome);
  if (!AgreesWithStart(text, opening)) return false;
  if (text.size() <= opening.size()) return true;
  const std::string_view rest = text.substr(opening.size());
  const std::size_t end = rest.find('<');
  if (!IsEscapedMessage(rest.substr(0, end))) return false;
  return end == std::string_view::npos || IsBeginningOf(rest.substr(end), kXmlEnd);
}

bool IsXml(std::string_view text) {
  return std::any_of(kOutcomes.begin(), kOutcomes.end(),
                     [text](const Outcome& outcome) { return IsXmlOfOutcome(text, outcome); });
}

}  // namespace

std::string ResultXml(const Outcome& outcome, std::string_view message) {
  std::string xml =
      std::string(kXmlHead) + std::string(outcome.xml) + std::string(kXmlAfterOutcome);
  for (const char c : message) {
    switch (c) {
      case '&':
        xml += "&amp;";
        break;
      case '<':
        xml += "&lt;";
        break;
      case '>':
        xml += "&gt;";
        break;
      case '"':
        xml += "&quot;";
        break;
      case '\'':
        xml += "&apos;";
        break;
      default:
        xml += c;
    }
  }
  return xml + std::string(kXmlEnd);
}

bool IsTestlibResult(std::string_view start, std::uint64_t size) {
  if (size == 0) return true;
  if (BeginsWith(start, "<")) return size <= kLongestXml && IsXml(start);
  return size <= kLongestMessage && IsPlainMessage(start);
}
