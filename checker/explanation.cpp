#include "explanation.h"

#include <string_view>

#include "comment_form.h"
#include "cp866.h"
#include "platform/file_names.h"
#include "real/extended_decimal.h"
#include "texts.h"
#include "tolerance.h"

namespace {

LongString Utf8Screen(std::string_view cp866Text) {
  return cp866::ScreenUtf8Text(cp866Text);
}

// A word's bytes as a code page 866 screen shows them, but for a NUL, which it shows as a blank.
LongString WordInUtf8(std::string_view word, NulByte nul) {
  LongString text;
  for (std::size_t at; (at = word.find('\0')) != std::string_view::npos;) {
    text += Utf8Screen(word.substr(0, at));
    text += nul == NulByte::kKept ? std::string_view("\0", 1) : std::string_view("\\x00");
    word.remove_prefix(at + 1);
  }
  return text + Utf8Screen(word);
}

// Who reads a text: the jury is shown the names of files, a contestant none.
enum class Reader : bool { kJury, kContestant };

// The pieces of a comment or its meaning in UTF-8: the fixed texts and the words as a code page
// 866 screen shows them, the names as the system's names read.
struct Utf8Comment {
  NulByte nul;
  Reader reader;
  LongString text;

  void Fixed(std::string_view fixed) { text += Utf8Screen(fixed); }
  void Name(std::string_view name) {
    if (reader == Reader::kJury) text += NameInUtf8(name);
  }
  void Word(std::string_view word) { text += WordInUtf8(word, nul); }
};

LongString OnOneLine(std::string_view text) {
  LongString line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
  }
  return line;
}

// Empty for a partial verdict, which no checker here gives.
std::string_view VerdictTextMeaning(ResultCode code) {
  const texts::VerdictText* verdict = texts::VerdictTextOf(code);
  return verdict != nullptr ? verdict->meaning : std::string_view();
}

LongString VerdictTextInUtf8(ResultCode code) {
  if (const texts::VerdictText* verdict = texts::VerdictTextOf(code)) {
    return Utf8Screen(verdict->text);
  }
  LongString text = Utf8Screen(texts::kPartialStart);
  if (code != rcPartialBase) text += DecimalText(code - rcPartialBase).View();
  return text + Utf8Screen(texts::kPartialEnd);
}

// The file as a person calls it: "the answer file ans". The contestant's output without a name
// is the one on standard input (the validator's); any other file without one was named so.
LongString FileCalled(const FileSubject& file) {
  static constexpr std::string_view kRoles[] = {"input", "output", "answer", "result"};
  const LongString role = LongString("the ") + kRoles[static_cast<std::size_t>(file.role)];
  if (!file.name.empty()) return role + " file " + NameInUtf8(file.name);
  if (file.role == FileRole::kOutput) return role + " on standard input";
  return role + " file whose name is empty";
}

// Where the checker's own text misleads, the meaning says what it was: a file that is missing or
// cannot be opened rather than an end met in it, a file that cannot be read and what it is.
LongString MendedMeaning(const Verdict& verdict) {
  if (!verdict.file) return {};
  const FileSubject& file = *verdict.file;
  const bool endMet =
      verdict.reason == Reason::kUnexpectedEnd || verdict.reason == Reason::kReadAfterEnd;
  if (endMet && file.state == FileState::kMissing) return FileCalled(file) + " is missing";
  if (endMet && file.state == FileState::kUnopenable) return FileCalled(file) + " cannot be opened";
  if (verdict.reason != Reason::kReadError) return {};
  const bool directory = file.state == FileState::kDirectory;
  return LongString("error reading ") + FileCalled(file) +
         (directory ? ", which is a directory" : "");
}

LongString CommentMeaning(const Verdict& verdict, NulByte nul, Reader reader) {
  if (LongString mended = MendedMeaning(verdict); !mended.IsEmpty()) return mended;
  const std::string_view withoutName = reasons::WordsOf(verdict.reason).meaningWithoutName;
  if (reader == Reader::kContestant && !withoutName.empty()) return withoutName;
  Utf8Comment meaning{nul, reader, {}};
  WriteMeaning(verdict, meaning);
  return meaning.text;
}

// A reading as written and as the 80-bit value it was read as.
LongString ReadingText(std::string_view quantity, std::string_view role, const RealWord& reading) {
  return LongString(quantity) + " " + role + ": " + Utf8Screen(reading.word) + " (80-bit value " +
         ToDecimalText(reading.value) + ")";
}

LongString DiscrepancyText(const Discrepancy& discrepancy, std::string_view separator) {
  const std::string_view quantity =
      discrepancy.quantity == Quantity::kDistance ? "distance" : "time";
  const bool above = discrepancy.difference > Tolerance;
  // One value's text at a time: each is large enough to be kept no longer than its statement.
  LongString text = ReadingText(quantity, "expected", discrepancy.expected) + separator +
                    ReadingText(quantity, "found", discrepancy.found) + separator + "difference: ";
  text += ToDecimalText(discrepancy.difference);
  text += above ? ", more than" : ", not more than";
  text += " the tolerance ";
  text += ToDecimalText(Tolerance);
  return text;
}

// The blanks at the end of a text, which a contestant's comment loses with the name after them.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The comment with its meaning, for its reader: without names, a contestant's loses the blank
// that led to one.
LongString CommentFor(const Verdict& verdict, NulByte nul, Reader reader) {
  if (verdict.reason == Reason::kGivenComment) return OnOneLine(verdict.text);
  Utf8Comment comment{nul, reader, {}};
  WriteComment(verdict, comment);
  const LongString text(reader == Reader::kContestant ? WithoutTrailingBlanks(comment.text)
                                                      : comment.text.View());
  const LongString meaning = CommentMeaning(verdict, nul, reader);
  if (meaning.IsEmpty()) return text;
  return text + " (" + meaning + ")";
}

// What a contestant is told of the comment: nothing of a failure of the check but a usage text.
LongString ContestantComment(const Verdict& verdict) {
  if (verdict.code == rcFail && verdict.reason != Reason::kGivenComment) return {};
  return CommentFor(verdict, NulByte::kWrittenOut, Reader::kContestant);
}

LongString LinesOf(const Verdict& verdict, const LongString& comment, const Discrepancy* values) {
  LongString lines = VerdictTextWithMeaning(verdict) + "\n";
  if (!comment.IsEmpty()) lines += comment + "\n";
  if (values != nullptr) lines += DiscrepancyText(*values, "\n") + "\n";
  return lines;
}

LongString LineOf(const Verdict& verdict, const LongString& comment, const Discrepancy* values) {
  LongString line = comment.IsEmpty() ? LongString(VerdictTextMeaning(verdict.code)) : comment;
  if (values != nullptr) line += LongString(": ") + DiscrepancyText(*values, "; ");
  return line;
}

}  // namespace

LongString NameInUtf8(std::string_view name) {
  return QuotedNameInUtf8(FileNameInCp866(name).bytes.View());
}

LongString VerdictTextWithMeaning(const Verdict& verdict) {
  const std::string_view meaning = VerdictTextMeaning(verdict.code);
  LongString text = VerdictTextInUtf8(verdict.code);
  if (meaning.empty()) return text;
  return text + " (" + meaning + ")";
}

LongString CommentWithMeaning(const Verdict& verdict, NulByte nul) {
  return CommentFor(verdict, nul, Reader::kJury);
}

LongString VerdictLines(const Verdict& verdict, NulByte nul) {
  return LinesOf(verdict, CommentWithMeaning(verdict, nul), verdict.discrepancy);
}

LongString VerdictLine(const Verdict& verdict) {
  return LineOf(verdict, CommentWithMeaning(verdict), verdict.discrepancy);
}

LongString ContestantLines(const Verdict& verdict) {
  return LinesOf(verdict, ContestantComment(verdict), nullptr);
}

LongString ContestantLine(const Verdict& verdict) {
  return LineOf(verdict, ContestantComment(verdict), nullptr);
}
