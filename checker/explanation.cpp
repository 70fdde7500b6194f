#include "explanation.h"

#include <string_view>
#include <vector>

#include "real/extended_decimal.h"
#include "text_in_utf8.h"
#include "texts.h"
#include "tolerance.h"

namespace {

// These explanations are built as standard strings.
std::string Utf8Text(const ShortString& text) {
  return std::string(TextInUtf8(text).View());
}

// A fixed text, with at most one part that varies (a file name or a word) between before and
// after, and its English meaning around the same part.
struct Meaning {
  std::string before;  // code page 866
  std::string after;
  bool varies;
  std::string_view englishBefore;
  std::string_view englishAfter;
};

const std::vector<Meaning>& Meanings() {
  using std::string;
  static const std::vector<Meaning> meanings = {
      {string(texts::kAccepted), "", false, "accepted", ""},
      {string(texts::kPresentationError), "", false, "wrong output format", ""},
      {string(texts::kWrongAnswer), "", false, "wrong answer", ""},
      {string(texts::kFailure), "", false, "failure of the check", ""},
      {string(texts::kExtraOutput), "", false, "extra information in the output file", ""},
      {string(texts::kMissingFile), "", true, "file ", " is missing"},
      {string(texts::kOpenError), "", true, "error opening file ", ""},
      {string(texts::kUnexpectedEnd), "", false,
       "unexpected end of file, a real number was expected", ""},
      {string(texts::kInsteadOf) + "\"", "\"" + string(texts::kRealExpected), true,
       "a real number was expected instead of \"", "\""},
      {string(texts::kLineTooLong), "", false, "line too long in the input file", ""},
      {string(texts::kReadError), "", false, "error reading the file", ""},
      {string(texts::kReadAfterEnd), "", false, "reading past the end of the file", ""},
      {string(texts::kCannotWriteResult), "", true, "cannot create the result file ", ""},
      {string(texts::kInvalidCode), "", false, "invalid check result code", ""},
      {string(texts::kErrorInDistance), "", false, "the distance is off by more than the tolerance",
       ""},
      {string(texts::kErrorInTime), "", false, "the time is off by more than the tolerance", ""},
  };
  return meanings;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

std::string OnOneLine(std::string text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
  }
  return line;
}

// The English meaning of a fixed text, or empty where the text is none of them.
std::string MeaningOf(const ShortString& text) {
  const std::string_view bytes = text.View();
  for (const Meaning& meaning : Meanings()) {
    const std::size_t fixed = meaning.before.size() + meaning.after.size();
    if (!StartsWith(bytes, meaning.before) || !EndsWith(bytes, meaning.after) ||
        bytes.size() < fixed || (!meaning.varies && bytes.size() != fixed)) {
      continue;
    }
    const ShortString part = text.Substring(meaning.before.size(), bytes.size() - fixed);
    return std::string(meaning.englishBefore) + Utf8Text(part) +
           std::string(meaning.englishAfter);
  }
  return {};
}

// The " (NAME)" that a failure in the input or the answer file ends with, as a count of bytes; 0
// where the text has none.
std::size_t NamedFileSuffix(const ShortString& text) {
  const std::size_t size = text.Size();
  if (size < 4 || text.View().back() != ')' || !text.IsNameByte(size - 2)) return 0;
  std::size_t start = size - 2;
  while (start > 0 && text.IsNameByte(start - 1)) --start;
  if (start < 2 || text.View().substr(start - 2, 2) != " (") return 0;
  return size - start + 2;
}

// A reading as written and as the 80-bit value it was read as.
std::string ReadingText(std::string_view quantity, std::string_view role, const ShortString& word,
                        ExtendedReal value) {
  return std::string(quantity) + " " + std::string(role) + ": " + Utf8Text(word) +
         " (80-bit value " + ToDecimalText(value) + ")";
}

std::string DiscrepancyText(const Discrepancy& discrepancy, std::string_view separator) {
  const bool above = discrepancy.difference > Tolerance;
  return ReadingText(discrepancy.quantity, "expected", discrepancy.expectedWord,
                     discrepancy.expected) +
         std::string(separator) +
         ReadingText(discrepancy.quantity, "found", discrepancy.foundWord, discrepancy.found) +
         std::string(separator) + "difference: " + ToDecimalText(discrepancy.difference) +
         (above ? ", more than" : ", not more than") + " the tolerance " + ToDecimalText(Tolerance);
}

}  // namespace

std::string TextWithMeaning(const ShortString& text) {
  const std::size_t suffix = NamedFileSuffix(text);
  const ShortString base = text.Substring(0, text.Size() - suffix);
  const std::string meaning = MeaningOf(base);
  std::string shown = OnOneLine(Utf8Text(text));
  if (meaning.empty()) return shown;
  return shown + " (" + meaning + OnOneLine(Utf8Text(text.Substring(base.Size(), suffix))) + ")";
}

std::string VerdictLines(const Verdict& verdict, const std::optional<Discrepancy>& discrepancy) {
  std::string lines = TextWithMeaning(verdict.description) + "\n";
  if (!verdict.comment.IsEmpty()) lines += TextWithMeaning(verdict.comment) + "\n";
  if (verdict.code == rcWrongAnswer && discrepancy) {
    lines += DiscrepancyText(*discrepancy, "\n") + "\n";
  }
  return lines;
}

std::string VerdictLine(const Verdict& verdict, const std::optional<Discrepancy>& discrepancy) {
  std::string line =
      verdict.comment.IsEmpty() ? MeaningOf(verdict.description) : TextWithMeaning(verdict.comment);
  if (verdict.code == rcWrongAnswer && discrepancy) {
    line += ": " + DiscrepancyText(*discrepancy, "; ");
  }
  return line;
}
