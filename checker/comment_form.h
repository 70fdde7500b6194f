// How a verdict's comment and its English meaning are made of the reason's words (reasons.h) and
// what the verdict is about: the one form that every convention writes, each in its own encoding
// and length.
#pragma once

#include <string_view>

#include "reasons.h"
#include "verdict.h"

// Whether the text quotes the name of a file that is not the contestant's output in parentheses
// after it.
inline bool NamesJuryFileInParentheses(const Verdict& verdict) {
  if (!verdict.file || verdict.file->role == FileRole::kOutput) return false;
  return reasons::WordsOf(verdict.reason).juryFileName == reasons::JuryFileName::kInParentheses;
}

// Writes the parts of one of the reason's texts with what the verdict puts in and after them. out
// takes the pieces in order: Fixed (a fixed text), Name (a file name as given) and Word (a word's
// bytes as read).
template <typename Out>
void WriteReasonText(const Verdict& verdict, const reasons::TextParts& parts, Out& out) {
  const std::string_view name = verdict.file ? verdict.file->name : std::string_view();
  out.Fixed(parts.lead);
  switch (reasons::WordsOf(verdict.reason).insert) {
    case reasons::Insert::kNothing:
      break;
    case reasons::Insert::kFileName:
      out.Name(name);
      break;
    case reasons::Insert::kQuotedWord:
      out.Fixed("\"");
      out.Word(verdict.text);
      out.Fixed("\"");
      break;
  }
  out.Fixed(parts.tail);
  if (NamesJuryFileInParentheses(verdict)) {
    out.Fixed(" (");
    out.Name(name);
    out.Fixed(")");
  }
}

// Writes the comment, in code page 866: nothing for the reasons whose texts are not the checker's
// own (kUsage, kGivenComment) and for an acceptance.
template <typename Out>
void WriteComment(const Verdict& verdict, Out& out) {
  WriteReasonText(verdict, reasons::WordsOf(verdict.reason).text, out);
}

// Writes the comment's English meaning, in the same form.
template <typename Out>
void WriteMeaning(const Verdict& verdict, Out& out) {
  WriteReasonText(verdict, reasons::WordsOf(verdict.reason).meaning, out);
}
