#include "explanation.h"

#include <string_view>

#include "comment_form.h"
#include "cp866.h"
#include "platform/file_names.h"
#include "real/extended_decimal.h"
#include "tolerance.h"

namespace {

std::string Utf8Screen(std::string_view cp866Text) {
  return std::string(cp866::ScreenUtf8Text(cp866Text).View());
}

// The comment's pieces in UTF-8: the fixed texts and the words as a code page 866 screen shows
// them, the names as the system's names read.
struct Utf8Comment {
  std::string text;

  void Fixed(std::string_view fixed) { text += Utf8Screen(fixed); }
  void Name(std::string_view name) { text += NameInUtf8(name); }
  void Word(std::string_view word) { text += Utf8Screen(word); }
};

std::string OnOneLine(std::string_view text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
  }
  return line;
}

std::string_view VerdictTextMeaning(ResultCode code) {
  switch (code) {
    case rcOk:
      return "accepted";
    case rcWrongAnswer:
      return "wrong answer";
    case rcPresentationError:
      return "wrong output format";
    case rcFail:
      return "failure of the check";
    default:
      return {};  // a partial verdict, which no checker here gives
  }
}

std::string VerdictTextInUtf8(ResultCode code) {
  switch (code) {
    case rcOk:
      return Utf8Screen(texts::kAccepted);
    case rcWrongAnswer:
      return Utf8Screen(texts::kWrongAnswer);
    case rcPresentationError:
      return Utf8Screen(texts::kPresentationError);
    case rcFail:
      return Utf8Screen(texts::kFailure);
    default: {
      std::string text = Utf8Screen(texts::kPartialStart);
      if (code != rcPartialBase) text += std::string(DecimalText(code - rcPartialBase).View());
      return text + Utf8Screen(texts::kPartialEnd);
    }
  }
}

// The file as a person calls it: "the answer file ans". The contestant's output without a name
// is the one on standard input (the validator's); any other file without one was named so.
std::string FileCalled(const FileSubject& file) {
  static constexpr std::string_view kRoles[] = {"input", "output", "answer", "result"};
  const std::string role(kRoles[static_cast<std::size_t>(file.role)]);
  if (!file.name.empty()) return "the " + role + " file " + NameInUtf8(file.name);
  if (file.role == FileRole::kOutput) return "the " + role + " on standard input";
  return "the " + role + " file whose name is empty";
}

// Where the checker's own text misleads, the meaning says what it was: a file that is missing or
// cannot be opened rather than an end met in it, a file that cannot be read and what it is.
std::string MendedMeaning(const Verdict& verdict) {
  if (!verdict.file) return {};
  const FileSubject& file = *verdict.file;
  const bool endMet =
      verdict.reason == Reason::kUnexpectedEnd || verdict.reason == Reason::kReadAfterEnd;
  if (endMet && file.state == FileState::kMissing) return FileCalled(file) + " is missing";
  if (endMet && file.state == FileState::kUnopenable) return FileCalled(file) + " cannot be opened";
  if (verdict.reason != Reason::kReadError) return {};
  const bool directory = file.state == FileState::kDirectory;
  return "error reading " + FileCalled(file) + (directory ? ", which is a directory" : "");
}

std::string CommentMeaning(const Verdict& verdict) {
  if (std::string mended = MendedMeaning(verdict); !mended.empty()) return mended;
  const std::string name = verdict.file ? NameInUtf8(verdict.file->name) : std::string();
  std::string meaning;
  switch (verdict.reason) {
    case Reason::kAccepted:
    case Reason::kUsage:
    case Reason::kGivenComment:
      return {};
    case Reason::kWrongDistance:
      return "the distance is off by more than the tolerance";
    case Reason::kWrongTime:
      return "the time is off by more than the tolerance";
    case Reason::kExtraOutput:
      return "extra information in the output file";
    case Reason::kMissingFile:
      return "file " + name + " is missing";
    case Reason::kOpenError:
      return "error opening file " + name;
    case Reason::kCannotWriteResult:
      return "cannot create the result file " + name;
    case Reason::kInvalidCode:
      return "invalid check result code";
    case Reason::kUnexpectedEnd:
      meaning = "unexpected end of file, a real number was expected";
      break;
    case Reason::kNotAReal:
      meaning = "a real number was expected instead of \"" + Utf8Screen(verdict.text) + "\"";
      break;
    case Reason::kWordTooLong:
      meaning = "line too long in the input file";
      break;
    case Reason::kReadError:
      meaning = "error reading the file";
      break;
    case Reason::kReadAfterEnd:
      meaning = "reading past the end of the file";
      break;
  }
  if (NamesJuryFileInParentheses(verdict)) meaning += " (" + name + ")";
  return meaning;
}

// A reading as written and as the 80-bit value it was read as.
std::string ReadingText(std::string_view quantity, std::string_view role, const RealWord& reading) {
  return std::string(quantity) + " " + std::string(role) + ": " + Utf8Screen(reading.word) +
         " (80-bit value " + ToDecimalText(reading.value) + ")";
}

std::string DiscrepancyText(const Discrepancy& discrepancy, std::string_view separator) {
  const std::string_view quantity = discrepancy.quantity == Quantity::kDistance ? "distance" : "time";
  const bool above = discrepancy.difference > Tolerance;
  return ReadingText(quantity, "expected", discrepancy.expected) + std::string(separator) +
         ReadingText(quantity, "found", discrepancy.found) + std::string(separator) +
         "difference: " + ToDecimalText(discrepancy.difference) +
         (above ? ", more than" : ", not more than") + " the tolerance " + ToDecimalText(Tolerance);
}

}  // namespace

std::string NameInUtf8(std::string_view name) {
  return std::string(QuotedNameInUtf8(FileNameInCp866(name).bytes.View()).View());
}

std::string VerdictTextWithMeaning(const Verdict& verdict) {
  const std::string_view meaning = VerdictTextMeaning(verdict.code);
  const std::string text = VerdictTextInUtf8(verdict.code);
  return meaning.empty() ? text : text + " (" + std::string(meaning) + ")";
}

std::string CommentWithMeaning(const Verdict& verdict) {
  if (verdict.reason == Reason::kGivenComment) return OnOneLine(verdict.text);
  Utf8Comment comment;
  WriteComment(verdict, comment);
  const std::string meaning = CommentMeaning(verdict);
  if (meaning.empty()) return comment.text;
  return comment.text + " (" + meaning + ")";
}

std::string VerdictLines(const Verdict& verdict) {
  std::string lines = VerdictTextWithMeaning(verdict) + "\n";
  if (const std::string comment = CommentWithMeaning(verdict); !comment.empty()) {
    lines += comment + "\n";
  }
  if (verdict.discrepancy != nullptr) lines += DiscrepancyText(*verdict.discrepancy, "\n") + "\n";
  return lines;
}

std::string VerdictLine(const Verdict& verdict) {
  std::string line = CommentWithMeaning(verdict);
  if (line.empty()) line = std::string(VerdictTextMeaning(verdict.code));
  if (verdict.discrepancy != nullptr) line += ": " + DiscrepancyText(*verdict.discrepancy, "; ");
  return line;
}
