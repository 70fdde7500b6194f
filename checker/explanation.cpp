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

// A word's bytes as a code page 866 screen shows them, but for a NUL, which it shows as a blank.
std::string WordInUtf8(std::string_view word, NulByte nul) {
  std::string text;
  for (std::size_t at; (at = word.find('\0')) != std::string_view::npos;) {
    text += Utf8Screen(word.substr(0, at));
    text += nul == NulByte::kKept ? std::string(1, '\0') : std::string("\\x00");
    word.remove_prefix(at + 1);
  }
  return text + Utf8Screen(word);
}

// Who reads a text: the jury is shown the names of files, a contestant none.
enum class Reader : bool { kJury, kContestant };

// The comment's pieces in UTF-8: the fixed texts and the words as a code page 866 screen shows
// them, the names as the system's names read.
struct Utf8Comment {
  NulByte nul;
  Reader reader;
  std::string text;

  void Fixed(std::string_view fixed) { text += Utf8Screen(fixed); }
  void Name(std::string_view name) {
    if (reader == Reader::kJury) text += NameInUtf8(name);
  }
  void Word(std::string_view word) { text += WordInUtf8(word, nul); }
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

std::string CommentMeaning(const Verdict& verdict, NulByte nul, Reader reader) {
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
      return reader == Reader::kJury ? "file " + name + " is missing"
                                     : "the output file is missing";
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
      meaning = "a real number was expected instead of \"" + WordInUtf8(verdict.text, nul) + "\"";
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
  const std::string_view quantity =
      discrepancy.quantity == Quantity::kDistance ? "distance" : "time";
  const bool above = discrepancy.difference > Tolerance;
  return ReadingText(quantity, "expected", discrepancy.expected) + std::string(separator) +
         ReadingText(quantity, "found", discrepancy.found) + std::string(separator) +
         "difference: " + ToDecimalText(discrepancy.difference) +
         (above ? ", more than" : ", not more than") + " the tolerance " + ToDecimalText(Tolerance);
}

// The comment with its meaning, for its reader: without names, a contestant's loses the blank
// that led to one.
std::string CommentFor(const Verdict& verdict, NulByte nul, Reader reader) {
  if (verdict.reason == Reason::kGivenComment) return OnOneLine(verdict.text);
  Utf8Comment comment{nul, reader, {}};
  WriteComment(verdict, comment);
  if (reader == Reader::kContestant) {
    while (!comment.text.empty() && comment.text.back() == ' ') comment.text.pop_back();
  }
  const std::string meaning = CommentMeaning(verdict, nul, reader);
  if (meaning.empty()) return comment.text;
  return comment.text + " (" + meaning + ")";
}

// What a contestant is told of the comment: nothing of a failure of the check but a usage text.
std::string ContestantComment(const Verdict& verdict) {
  if (verdict.code == rcFail && verdict.reason != Reason::kGivenComment) return {};
  return CommentFor(verdict, NulByte::kWrittenOut, Reader::kContestant);
}

std::string LinesOf(const Verdict& verdict, const std::string& comment, const Discrepancy* values) {
  std::string lines = VerdictTextWithMeaning(verdict) + "\n";
  if (!comment.empty()) lines += comment + "\n";
  if (values != nullptr) lines += DiscrepancyText(*values, "\n") + "\n";
  return lines;
}

std::string LineOf(const Verdict& verdict, const std::string& comment, const Discrepancy* values) {
  std::string line = comment.empty() ? std::string(VerdictTextMeaning(verdict.code)) : comment;
  if (values != nullptr) line += ": " + DiscrepancyText(*values, "; ");
  return line;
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

std::string CommentWithMeaning(const Verdict& verdict, NulByte nul) {
  return CommentFor(verdict, nul, Reader::kJury);
}

std::string VerdictLines(const Verdict& verdict, NulByte nul) {
  return LinesOf(verdict, CommentWithMeaning(verdict, nul), verdict.discrepancy);
}

std::string VerdictLine(const Verdict& verdict) {
  return LineOf(verdict, CommentWithMeaning(verdict), verdict.discrepancy);
}

std::string ContestantLines(const Verdict& verdict) {
  return LinesOf(verdict, ContestantComment(verdict), nullptr);
}

std::string ContestantLine(const Verdict& verdict) {
  return LineOf(verdict, ContestantComment(verdict), nullptr);
}
