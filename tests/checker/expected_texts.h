// What the checker's tests expect it to show: its texts in UTF-8, its console lines and the three
// lines of its result file. Written out here, apart from the checker's own texts, so that a text
// changed there shows up as a failing test.
#pragma once

#include <string>

namespace expected {

inline const std::string kAccepted = "ok";
inline const std::string kPresentationError = "PE Неверный формат вывода";
inline const std::string kWrongAnswer = "WA Неверный ответ";
inline const std::string kFailure = "ОШИБКА";
inline const std::string kPartial = " Частично верный ответ";  // after "PC" and the number

inline const std::string kExtraOutput = "Лишняя информация в выходном файле";
inline const std::string kMissingFile = "Отсутствует файл ";
inline const std::string kOpenError = "Ошибка открытия файла ";
inline const std::string kReadAfterEnd = "Чтение после конца файла";
inline const std::string kReadError = "Ошибка чтения файла";
inline const std::string kLineTooLong = "Слишком длинная строка во входном файле";
inline const std::string kUnexpectedEnd = "Неожиданный конец файла, ожидалось вещественное число";
inline const std::string kInvalidCode = "Неверный код результата проверки";
inline const std::string kCannotWriteResult = "Невозможно создать файл с результатом проверки ";
inline const std::string kUsageHeading =
    "Тестирующая программа должна вызываться со следующими параметрами:\r\n";
// After the program's name, on the usage text's second line.
inline const std::string kUsageTail = " <input file> <output file> <answer file> [<result file>]";
inline const std::string kErrorInDistance = "Error in distance";
inline const std::string kErrorInTime = "Error in time";

// The comment of a word that is not a real.
inline std::string NotAReal(const std::string& word) {
  return "Вместо \"" + word + "\" ожидалось вещественное число";
}

// The console line of a verdict and its comment, uncut.
inline std::string ConsoleLine(const std::string& verdict, const std::string& comment) {
  return verdict + " " + comment + " \r\n";
}
inline std::string Failure(const std::string& comment) {
  return ConsoleLine(kFailure, comment);
}
inline std::string PresentationError(const std::string& comment) {
  return ConsoleLine(kPresentationError, comment);
}
inline std::string WrongAnswer(const std::string& comment) {
  return ConsoleLine(kWrongAnswer, comment);
}
inline std::string Accepted() {
  return ConsoleLine(kAccepted, "");
}

// The console's remark, after the usage failure, on an argument that is not one parameter.
inline std::string NotOneParameter(int number, const std::string& word) {
  return "Argument " + std::to_string(number) +
         " is not one parameter (parameters are split at blanks and control characters, and none "
         "may be empty): \"" +
         word + "\"\r\n";
}

// The result file of a verdict, as UTF-8 text.
inline std::string ResultLines(int number, const std::string& description,
                               const std::string& comment) {
  return ".Result Number = " + std::to_string(number) + "\r\n.Result Description = " + description +
         "\r\n.Check Comments = " + comment + "\r\n";
}

}  // namespace expected
