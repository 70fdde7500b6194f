// The words of every reason a run ends with, in one table: the checker's fixed text in code page
// 866, its English meaning, and what the text holds of the verdict's file and word. Every
// convention writes a reason's comment from here (comment_form.h), and checker-testlib knows its
// own messages by the texts they begin with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cp866.h"
#include "verdict.h"

namespace reasons {

// What a text holds between its lead and its tail.
enum class Insert : std::uint8_t {
  kNothing,
  kFileName,    // the name of the verdict's file, as given
  kQuotedWord,  // the word read, in double quotes
};

// Whether the name of a file that is not the contestant's output follows the text in
// parentheses, as it does after every problem met in reading the input or the answer file.
enum class JuryFileName : bool { kLeftOut, kInParentheses };

// A text held in the table's row itself. Pointers to the texts would make the table data that
// every start of a program relocates, a page of it; held so, it is constants that only a run
// which writes a reason reads.
using HeldText = cp866::Text<64>;

// A text in two parts, with the reason's insert between them; a part that a name or a word
// follows ends in its blank.
struct TextParts {
  HeldText lead;
  HeldText tail = {};
};

struct ReasonWords {
  Reason reason;
  TextParts text;     // in code page 866
  TextParts meaning;  // in English
  Insert insert = Insert::kNothing;
  JuryFileName juryFileName = JuryFileName::kLeftOut;
  // The meaning for a reader who is shown no file names, where the meaning names one and the
  // reason may reach such a reader; empty where the meaning serves every reader.
  HeldText meaningWithoutName = {};
};

inline constexpr auto kExtraOutput = cp866::Encode("Лишняя информация в выходном файле");
inline constexpr auto kMissingFile = cp866::Encode("Отсутствует файл ");
inline constexpr auto kOpenError = cp866::Encode("Ошибка открытия файла ");
inline constexpr auto kUnexpectedEnd =
    cp866::Encode("Неожиданный конец файла, ожидалось вещественное число");
inline constexpr auto kInsteadOf = cp866::Encode("Вместо ");
inline constexpr auto kRealExpected = cp866::Encode(" ожидалось вещественное число");
inline constexpr auto kLineTooLong = cp866::Encode("Слишком длинная строка во входном файле");
inline constexpr auto kReadError = cp866::Encode("Ошибка чтения файла");
inline constexpr auto kReadAfterEnd = cp866::Encode("Чтение после конца файла");
inline constexpr auto kCannotWriteResult =
    cp866::Encode("Невозможно создать файл с результатом проверки ");
inline constexpr auto kInvalidCode = cp866::Encode("Неверный код результата проверки");

// In the order of Reason. The acceptance has no comment; the usage failure and a comment of the
// caller's own have texts that the convention or the caller gives.
inline constexpr std::array<ReasonWords, 15> kTable{{
    {Reason::kAccepted, {}, {}},
    {Reason::kWrongDistance,
     {"Error in distance"},
     {"the distance is off by more than the tolerance"}},
    {Reason::kWrongTime, {"Error in time"}, {"the time is off by more than the tolerance"}},
    {Reason::kExtraOutput, {kExtraOutput}, {"extra information in the output file"}},
    {Reason::kMissingFile,
     {kMissingFile},
     {"file ", " is missing"},
     Insert::kFileName,
     JuryFileName::kLeftOut,
     "the output file is missing"},
    {Reason::kOpenError, {kOpenError}, {"error opening file "}, Insert::kFileName},
    {Reason::kUnexpectedEnd,
     {kUnexpectedEnd},
     {"unexpected end of file, a real number was expected"},
     Insert::kNothing,
     JuryFileName::kInParentheses},
    {Reason::kNotAReal,
     {kInsteadOf, kRealExpected},
     {"a real number was expected instead of "},
     Insert::kQuotedWord,
     JuryFileName::kInParentheses},
    {Reason::kWordTooLong,
     {kLineTooLong},
     {"line too long in the input file"},
     Insert::kNothing,
     JuryFileName::kInParentheses},
    {Reason::kReadError,
     {kReadError},
     {"error reading the file"},
     Insert::kNothing,
     JuryFileName::kInParentheses},
    {Reason::kReadAfterEnd,
     {kReadAfterEnd},
     {"reading past the end of the file"},
     Insert::kNothing,
     JuryFileName::kInParentheses},
    {Reason::kCannotWriteResult,
     {kCannotWriteResult},
     {"cannot create the result file "},
     Insert::kFileName},
    {Reason::kInvalidCode, {kInvalidCode}, {"invalid check result code"}},
    {Reason::kUsage, {}, {}},
    {Reason::kGivenComment, {}, {}},
}};

// Every row stands at its reason's place, so that a reason finds its words by its value.
constexpr bool EveryRowAtItsPlace() {
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    if (static_cast<std::size_t>(kTable[i].reason) != i) return false;
  }
  return true;
}
static_assert(EveryRowAtItsPlace(), "the rows of reasons::kTable follow the order of Reason");
static_assert(kTable.size() == static_cast<std::size_t>(Reason::kGivenComment) + 1,
              "every Reason has its row in reasons::kTable");

constexpr const ReasonWords& WordsOf(Reason reason) {
  return kTable[static_cast<std::size_t>(reason)];
}

}  // namespace reasons
