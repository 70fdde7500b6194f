// What checker-testlib writes into a result file, and how it tells such a file from any other
// data: the message alone (plain), or with -appes the verdict as XML, each on one line with no
// line end.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "long_string.h"
#include "verdict.h"  // the reasons first, some of whose names the outcomes below share

// How testlib's judges read each verdict.
struct Outcome {
  int exitCode;
  std::string_view word;  // first on the line of standard error
  std::string_view xml;   // the outcome attribute of -appes
};

inline constexpr Outcome kAccepted{0, "ok", "accepted"};
inline constexpr Outcome kWrongAnswer{1, "wrong answer", "wrong-answer"};
inline constexpr Outcome kPresentationError{2, "wrong output format", "presentation-error"};
inline constexpr Outcome kFailure{3, "FAIL", "fail"};
inline constexpr std::array<Outcome, 4> kOutcomes{kAccepted, kWrongAnswer, kPresentationError,
                                                  kFailure};

// The -appes form of the verdict: the message escaped in an XML element.
LongString ResultXml(const Outcome& outcome, std::string_view message);

// Whether a result file holds what checker-testlib writes there, or the start of it that an
// interrupted run left: start is its first bytes, size its whole size. The XML form is told
// exactly. A plain message is taken to be one line of UTF-8 without control characters that begins
// with a text that a message of this program begins with, no longer than any message can be.
bool IsTestlibResult(std::string_view start, std::uint64_t size);
