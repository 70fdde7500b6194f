// How a verdict's comment is made of its reason's fixed text and what the verdict is about: the
// one form that every convention writes, each in its own encoding and length.
#pragma once

#include "texts.h"
#include "verdict.h"

// Whether the comment quotes the name of a file that is not the contestant's output in
// parentheses after its text, as every problem met in reading the input or the answer file does.
inline bool NamesJuryFileInParentheses(const Verdict& verdict) {
  if (!verdict.file || verdict.file->role == FileRole::kOutput) return false;
  switch (verdict.reason) {
    case Reason::kUnexpectedEnd:
    case Reason::kNotAReal:
    case Reason::kWordTooLong:
    case Reason::kReadError:
    case Reason::kReadAfterEnd:
      return true;
    default:
      return false;
  }
}

// Writes the comment of every reason but kUsage and kGivenComment, whose texts the convention has
// of its own. out takes the pieces in order: Fixed (a fixed text in code page 866), Name (a file
// name as given) and Word (a word's bytes as read).
template <typename Out>
void WriteComment(const Verdict& verdict, Out& out) {
  const std::string_view name = verdict.file ? verdict.file->name : std::string_view();
  switch (verdict.reason) {
    case Reason::kAccepted:
    case Reason::kUsage:
    case Reason::kGivenComment:
      break;
    case Reason::kWrongDistance:
      out.Fixed(texts::kErrorInDistance);
      break;
    case Reason::kWrongTime:
      out.Fixed(texts::kErrorInTime);
      break;
    case Reason::kExtraOutput:
      out.Fixed(texts::kExtraOutput);
      break;
    case Reason::kMissingFile:
      out.Fixed(texts::kMissingFile);
      out.Name(name);
      break;
    case Reason::kOpenError:
      out.Fixed(texts::kOpenError);
      out.Name(name);
      break;
    case Reason::kCannotWriteResult:
      out.Fixed(texts::kCannotWriteResult);
      out.Name(name);
      break;
    case Reason::kUnexpectedEnd:
      out.Fixed(texts::kUnexpectedEnd);
      break;
    case Reason::kNotAReal:
      out.Fixed(texts::kInsteadOf);
      out.Fixed("\"");
      out.Word(verdict.text);
      out.Fixed("\"");
      out.Fixed(texts::kRealExpected);
      break;
    case Reason::kWordTooLong:
      out.Fixed(texts::kLineTooLong);
      break;
    case Reason::kReadError:
      out.Fixed(texts::kReadError);
      break;
    case Reason::kReadAfterEnd:
      out.Fixed(texts::kReadAfterEnd);
      break;
    case Reason::kInvalidCode:
      out.Fixed(texts::kInvalidCode);
      break;
  }
  if (NamesJuryFileInParentheses(verdict)) {
    out.Fixed(" (");
    out.Name(name);
    out.Fixed(")");
  }
}
