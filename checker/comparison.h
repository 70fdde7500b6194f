// The judging of the problem: the distance and the time of the contestant's output against the
// reference answer, each within the tolerance.
#pragma once

#include <optional>
#include <string_view>

#include "real/extended_real.h"
#include "short_string.h"

// What lies behind a wrong answer: the quantity that is off, its two readings and how far apart
// they are.
struct Discrepancy {
  std::string_view quantity;  // "distance" or "time"
  ShortString expectedWord;   // as the reference answer has it
  ShortString foundWord;      // as the contestant's output has it
  ExtendedReal expected;
  ExtendedReal found;
  ExtendedReal difference;  // |expected - found|, beyond the tolerance
};

// Set when the comparison has found a wrong answer, before it ends the run.
extern std::optional<Discrepancy> foundDiscrepancy;

// Reads the answer's distance, the output's distance, the answer's time and the output's time, in
// that order, then ends the run through Finish: a wrong answer naming the quantity that is off, the
// distance first, or an acceptance.
[[noreturn]] void CompareDistanceAndTime();
