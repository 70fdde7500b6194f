// The verdict: the single way out of every checker. Finish decides the verdict of a result code
// and a comment, the same for every judge convention, and hands it to the program's convention,
// which reports it in its own way and ends the process.
#pragma once

#include <cstdint>

#include "short_string.h"

using ResultCode = std::int8_t;

inline constexpr ResultCode rcOk = 0;
inline constexpr ResultCode rcWrongAnswer = 1;
inline constexpr ResultCode rcPresentationError = 2;
inline constexpr ResultCode rcFail = 5;         // failure of the check itself; 3 and 4 are invalid
inline constexpr ResultCode rcPartialBase = 6;  // partial verdict n is rcPartialBase + n

// Colours of the 16-colour text screen palette in which verdicts are shown.
inline constexpr int kLightGrey = 7;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kYellow = 14;

struct Verdict {
  ResultCode code;          // rcFail for every failure of the check
  int colour;               // of the description
  ShortString description;  // the verdict text: "ok", "WA Неверный ответ", "ОШИБКА", ...
  ShortString comment;
};

// The failure of the check with this message.
Verdict FailureVerdict(const ShortString& message);

// An acceptance (rcOk) first asks outputStream whether only separators are left, and becomes a
// presentation error otherwise; a read error met there ends the run inside, through Finish again.
// The invalid codes 3 and 4 become a failure.
Verdict DecideVerdict(ResultCode code, const ShortString& comment);

// Decides the verdict and reports it (ReportVerdict).
[[noreturn]] void Finish(ResultCode code, const ShortString& comment);

// Reports the verdict as the program's judge convention has it and ends the process. Each
// program's convention (conventions/<name>/) defines it.
[[noreturn]] void ReportVerdict(const Verdict& verdict);
