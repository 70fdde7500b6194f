// The checker's fixed texts of the verdicts, in code page 866, each defined once for every unit
// that writes or reads it, with the English meanings of those that the judges show people. The
// texts of the reasons are in reasons.h.
#pragma once

#include <array>
#include <string_view>

#include "cp866.h"
#include "verdict.h"

namespace texts {

inline constexpr auto kAccepted = cp866::Encode("ok");
inline constexpr auto kPresentationError = cp866::Encode("PE Неверный формат вывода");
inline constexpr auto kWrongAnswer = cp866::Encode("WA Неверный ответ");
inline constexpr auto kFailure = cp866::Encode("ОШИБКА");
// A partial verdict's text: the start, the number where it is not 0, then the end.
inline constexpr auto kPartialStart = cp866::Encode("PC");
inline constexpr auto kPartialEnd = cp866::Encode(" Частично верный ответ");

// The first line of the usage failure of the checker's own convention.
inline constexpr auto kUsageHeading =
    cp866::Encode("Тестирующая программа должна вызываться со следующими параметрами:");

// A verdict's text with its meaning.
struct VerdictText {
  ResultCode code;
  std::string_view text;  // in code page 866
  std::string_view meaning;
};

// Every verdict's but a partial one's, which no checker here gives and which has no meaning.
inline constexpr std::array<VerdictText, 4> kVerdictTexts{{
    {rcOk, kAccepted, "accepted"},
    {rcWrongAnswer, kWrongAnswer, "wrong answer"},
    {rcPresentationError, kPresentationError, "wrong output format"},
    {rcFail, kFailure, "failure of the check"},
}};

// The text of the verdict with the code, or nullptr for a partial verdict.
constexpr const VerdictText* VerdictTextOf(ResultCode code) {
  for (const VerdictText& verdict : kVerdictTexts) {
    if (verdict.code == code) return &verdict;
  }
  return nullptr;
}

}  // namespace texts
