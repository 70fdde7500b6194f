// How the checker reports a verdict in its own convention: on the console, its text in colour and
// the comment in light grey, or as three lines in the result file; and through the exit code. A
// failure of the check always goes to the console with exit code 5, never into the result file.
#pragma once

#include <cstdint>
#include <string_view>

#include "result_file.h"
#include "short_string.h"
#include "verdict.h"

// The three lines of the result file that a verdict other than a failure is written as.
LongString ClassicResultLines(const Verdict& verdict);

// Whether a file holds the three lines of a result file, or the start of them (result_file.h).
bool IsClassicResult(std::string_view start, std::uint64_t size);

// The usage failure, with a remark for a person on the console's next line.
[[noreturn]] void EndWithUsageFailure(std::string_view programPath, const ShortString& remark);

// Reports the verdict on the console, or in the result file where one is named, and ends the
// process: a failure always on the console, with exit code 5. The whole name is kept for the
// file; only the texts that quote it are cut at 255 characters.
[[noreturn]] void ReportClassicVerdict(const Verdict& verdict, ResultFile&& resultFile);
