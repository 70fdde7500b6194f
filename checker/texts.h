// The checker's fixed texts, in code page 866, each defined once for every unit that writes or
// reads it. A text that a name or a word follows ends in its blank.
#pragma once

#include "cp866.h"

namespace texts {

// Verdict texts and the comment of a downgraded acceptance.
inline constexpr auto kAccepted = cp866::Encode("ok");
inline constexpr auto kPresentationError = cp866::Encode("PE Неверный формат вывода");
inline constexpr auto kWrongAnswer = cp866::Encode("WA Неверный ответ");
inline constexpr auto kFailure = cp866::Encode("ОШИБКА");
inline constexpr auto kPartialStart = cp866::Encode("PC");
inline constexpr auto kPartialEnd = cp866::Encode(" Частично верный ответ");
inline constexpr auto kExtraOutput = cp866::Encode("Лишняя информация в выходном файле");

// Failures and presentation errors met while the files are read.
inline constexpr auto kMissingFile = cp866::Encode("Отсутствует файл ");
inline constexpr auto kOpenError = cp866::Encode("Ошибка открытия файла ");
inline constexpr auto kReadAfterEnd = cp866::Encode("Чтение после конца файла");
inline constexpr auto kReadError = cp866::Encode("Ошибка чтения файла");
inline constexpr auto kLineTooLong = cp866::Encode("Слишком длинная строка во входном файле");
inline constexpr auto kUnexpectedEnd =
    cp866::Encode("Неожиданный конец файла, ожидалось вещественное число");
// "Вместо ", the word in double quotes, then " ожидалось вещественное число".
inline constexpr auto kInsteadOf = cp866::Encode("Вместо ");
inline constexpr auto kRealExpected = cp866::Encode(" ожидалось вещественное число");

// Failures of the verdict itself and of the command line.
inline constexpr auto kInvalidCode = cp866::Encode("Неверный код результата проверки");
inline constexpr auto kCannotWriteResult =
    cp866::Encode("Невозможно создать файл с результатом проверки ");
inline constexpr auto kUsageHeading =
    cp866::Encode("Тестирующая программа должна вызываться со следующими параметрами:");

// The comments of a wrong answer.
inline constexpr std::string_view kErrorInDistance = "Error in distance";
inline constexpr std::string_view kErrorInTime = "Error in time";

}  // namespace texts
