#include "explanation.h"

#include <array>
#include <string_view>

#include "cp866.h"
#include "real/extended_decimal.h"
#include "text_in_utf8.h"
#include "tolerance.h"

namespace {

// A fixed text, with at most one part that varies (a file name or a word) between before and
// after, and its English meaning around the same part.
struct Meaning {
  std::string_view before;  // code page 866
  std::string_view after;
  bool varies;
  std::string_view englishBefore;
  std::string_view englishAfter;
};

constexpr auto kOk = cp866::Encode("ok");
constexpr auto kPresentationError = cp866::Encode("PE Неверный формат вывода");
constexpr auto kWrongAnswer = cp866::Encode("WA Неверный ответ");
constexpr auto kFailure = cp866::Encode("ОШИБКА");
constexpr auto kExtraOutput = cp866::Encode("Лишняя информация в выходном файле");
constexpr auto kMissingFile = cp866::Encode("Отсутствует файл ");
constexpr auto kOpenError = cp866::Encode("Ошибка открытия файла ");
constexpr auto kUnexpectedEnd =
    cp866::Encode("Неожиданный конец файла, ожидалось вещественное число");
constexpr auto kInsteadOf = cp866::Encode("Вместо \"");
constexpr auto kRealExpected = cp866::Encode("\" ожидалось вещественное число");
constexpr auto kLineTooLong = cp866::Encode("Слишком длинная строка во входном файле");
constexpr auto kReadError = cp866::Encode("Ошибка чтения файла");
constexpr auto kReadAfterEnd = cp866::Encode("Чтение после конца файла");
constexpr auto kCannotWriteResult =
    cp866::Encode("Невозможно создать файл с результатом проверки ");
constexpr auto kInvalidCode = cp866::Encode("Неверный код результата проверки");

const std::array<Meaning, 16> kMeanings = {{
    {kOk, "", false, "accepted", ""},
    {kPresentationError, "", false, "wrong output format", ""},
    {kWrongAnswer, "", false, "wrong answer", ""},
    {kFailure, "", false, "failure of the check", ""},
    {kExtraOutput, "", false, "extra information in the output file", ""},
    {kMissingFile, "", true, "file ", " is missing"},
    {kOpenError, "", true, "error opening file ", ""},
    {kUnexpectedEnd, "", false, "unexpected end of file, a real number was expected", ""},
    {kInsteadOf, kRealExpected, true, "a real number was expected instead of \"", "\""},
    {kLineTooLong, "", false, "line too long in the input file", ""},
    {kReadError, "", false, "error reading the file", ""},
    {kReadAfterEnd, "", false, "reading past the end of the file", ""},
    {kCannotWriteResult, "", true, "cannot create the result file ", ""},
    {kInvalidCode, "", false, "invalid check result code", ""},
    {"Error in distance", "", false, "the distance is off by more than the tolerance", ""},
    {"Error in time", "", false, "the time is off by more than the tolerance", ""},
}};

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
  for (const Meaning& meaning : kMeanings) {
    const std::size_t fixed = meaning.before.size() + meaning.after.size();
    if (!StartsWith(bytes, meaning.before) || !EndsWith(bytes, meaning.after) ||
        bytes.size() < fixed || (!meaning.varies && bytes.size() != fixed)) {
      continue;
    }
    const ShortString part = text.Substring(meaning.before.size(), bytes.size() - fixed);
    return std::string(meaning.englishBefore) + TextInUtf8(part) +
           std::string(meaning.englishAfter);
  }
  return {};
}

// The " (NAME)" that a failure in the input or the answer file ends with, as a count of bytes; 0
// where the text has none.
std::size_t NamedFileSuffix(const ShortString& text) {
  const std::size_t size = text.size();
  if (size < 4 || text.View().back() != ')' || !text.IsNameByte(size - 2)) return 0;
  std::size_t start = size - 2;
  while (start > 0 && text.IsNameByte(start - 1)) --start;
  if (start < 2 || text.View().substr(start - 2, 2) != " (") return 0;
  return size - start + 2;
}

std::string DiscrepancyText(const Discrepancy& discrepancy, std::string_view separator) {
  const bool above = discrepancy.difference > Tolerance;
  return std::string(discrepancy.quantity) + " expected " + TextInUtf8(discrepancy.expectedWord) +
         " = " + ToDecimalText(discrepancy.expected) + std::string(separator) +
         std::string(discrepancy.quantity) + " found " + TextInUtf8(discrepancy.foundWord) + " = " +
         ToDecimalText(discrepancy.found) + std::string(separator) + "difference " +
         ToDecimalText(discrepancy.difference) + (above ? " > " : " <= ") + "tolerance " +
         ToDecimalText(Tolerance);
}

}  // namespace

std::string TextWithMeaning(const ShortString& text) {
  const std::size_t suffix = NamedFileSuffix(text);
  const ShortString base = text.Substring(0, text.size() - suffix);
  const std::string meaning = MeaningOf(base);
  std::string shown = OnOneLine(TextInUtf8(text));
  if (meaning.empty()) return shown;
  return shown + " (" + meaning + OnOneLine(TextInUtf8(text.Substring(base.size(), suffix))) + ")";
}

std::string VerdictLines(const Verdict& verdict, const std::optional<Discrepancy>& discrepancy) {
  std::string lines = TextWithMeaning(verdict.description) + "\n";
  if (!verdict.comment.empty()) lines += TextWithMeaning(verdict.comment) + "\n";
  if (verdict.code == rcWrongAnswer && discrepancy) {
    lines += DiscrepancyText(*discrepancy, "\n") + "\n";
  }
  return lines;
}

std::string VerdictLine(const Verdict& verdict, const std::optional<Discrepancy>& discrepancy) {
  std::string line =
      verdict.comment.empty() ? MeaningOf(verdict.description) : TextWithMeaning(verdict.comment);
  if (verdict.code == rcWrongAnswer && discrepancy) {
    line += ": " + DiscrepancyText(*discrepancy, ", ");
  }
  return line;
}
