// The verdict: the single way out of every checker. Finish decides the verdict of a run, the same
// for every judge convention, as a structure that names what ended the run and what it was about;
// the program's convention renders it in its own words and ends the process.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "real/extended_real.h"
#include "short_string.h"

using ResultCode = std::int8_t;

inline constexpr ResultCode rcOk = 0;
inline constexpr ResultCode rcWrongAnswer = 1;
inline constexpr ResultCode rcPresentationError = 2;
inline constexpr ResultCode rcFail = 5;         // failure of the check itself; 3 and 4 are invalid
inline constexpr ResultCode rcPartialBase = 6;  // partial verdict n is rcPartialBase + n

// What ended the run: one value for each of the checker's fixed texts.
enum class Reason : std::uint8_t {
  kAccepted,
  kWrongDistance,      // the distance is off by more than the tolerance
  kWrongTime,          // the distance is right, the time is off
  kExtraOutput,        // both numbers right, and more than separators after them
  kMissingFile,        // the output is not there
  kOpenError,          // a file opens for reading but not for writing, or cannot be opened at all
  kUnexpectedEnd,      // a file ends before a number
  kNotAReal,           // a word that is not a real number
  kWordTooLong,        // a word of more than 255 bytes
  kReadError,          // the system reports a read error
  kReadAfterEnd,       // a byte asked for at the end
  kCannotWriteResult,  // the result file cannot be made, or may not be written
  kInvalidCode,        // result codes 3 and 4
  kUsage,              // the command line is none of the program's call forms
  kGivenComment,       // a result code and a comment of the caller's own (a partial verdict)
};

// Which of the files a verdict is about.
enum class FileRole : std::uint8_t { kInput, kOutput, kAnswer, kResult };

// How that file stood: open (or not yet looked at), missing, there but not to be opened, or a
// directory.
enum class FileState : std::uint8_t { kOpen, kMissing, kUnopenable, kDirectory };

struct FileSubject {
  FileRole role;
  std::string_view name;  // exactly as given, whole
  FileState state = FileState::kOpen;
};

// A number as read: its word, exactly as the file has it, and its value.
struct RealWord {
  ShortString word;
  ExtendedReal value;
};

enum class Quantity : std::uint8_t { kDistance, kTime };

// What lies behind a wrong answer: the quantity that is off, its two readings and how far apart
// they are.
struct Discrepancy {
  Quantity quantity;
  const RealWord& expected;  // as the reference answer has it
  const RealWord& found;     // as the contestant's output has it
  ExtendedReal difference;   // |expected - found|, beyond the tolerance
};

// Everything a verdict refers to lives until the process ends, which Finish does: a verdict holds
// views of it, not copies.
struct Verdict {
  ResultCode code;  // rcFail for every failure of the check
  Reason reason;
  std::optional<FileSubject> file;  // the file the reason is about, where it is about one
  // The word that is not a real number (kNotAReal), the caller's comment (kGivenComment), the
  // program's path (kUsage).
  std::string_view text = {};
  const Discrepancy* discrepancy = nullptr;  // kWrongDistance and kWrongTime
};

// Decides the verdict that a run ends with and has the program's convention report it. An
// acceptance (rcOk) first asks outputStream whether only separators are left, and becomes a
// presentation error otherwise; a read error met there ends the run inside, through Finish again.
// The invalid codes 3 and 4 become a failure.
[[noreturn]] void Finish(const Verdict& verdict);

// The same for a reason that is about no file.
[[noreturn]] void Finish(ResultCode code, Reason reason);

// The same for a comment of the caller's own, in the encoding of its convention's texts.
[[noreturn]] void Finish(ResultCode code, std::string_view givenComment);

// How the program's convention reports a verdict: it ends the process, with EndProcess.
using ReportVerdict = void (*)(const Verdict& verdict);

// Ends the process at once with the exit status, running no exit handlers: a checker buffers
// nothing (every byte has gone out through the system's write by then) and has nothing to tear
// down, and a run's last steps are part of every test's cost.
[[noreturn]] void EndProcess(int exitStatus);

// The report that Finish hands every verdict to. Each program's run sets its convention's once,
// before anything can end the run; the core's tests set one of their own.
void SetReport(ReportVerdict report);
