// The judging of the problem: the distance and the time of the contestant's output against the
// reference answer, each within the tolerance.
#pragma once

// Reads the answer's distance, the output's distance, the answer's time and the output's time, in
// that order, then ends the run through Finish: a wrong answer naming the quantity that is off, the
// distance first, with what lies behind it, or an acceptance.
[[noreturn]] void CompareDistanceAndTime();
