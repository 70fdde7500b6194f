// The verdict: the single way out of the checker. Finish shows the verdict in colour on the
// console, or writes it as three lines into the result file, and ends the process with the
// verdict's exit code.
#pragma once

#include <cstdint>
#include <string>

#include "short_string.h"

using ResultCode = std::int8_t;

inline constexpr ResultCode rcOk = 0;
inline constexpr ResultCode rcWrongAnswer = 1;
inline constexpr ResultCode rcPresentationError = 2;
inline constexpr ResultCode rcFail = 5;         // failure of the check itself; 3 and 4 are invalid
inline constexpr ResultCode rcPartialBase = 6;  // partial verdict n is rcPartialBase + n

// The result file to write, or empty for the console. The whole name is kept for creating the
// file; only the texts that quote it are cut at 255 characters.
extern std::string ResultFileName;

// An acceptance (rcOk) first asks outputStream whether only separators are left, and becomes a
// presentation error otherwise. A failure (rcFail, or the invalid 3 and 4) always goes to the
// console with exit code 5, never into the result file; and it removes the requested result file,
// or leaves it empty, so that no verdict can be read there (result_file.h).
[[noreturn]] void Finish(ResultCode code, ShortString comment);
