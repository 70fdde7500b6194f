// The comparator convention of CMS (its Batch and OutputOnly task types). CMS passes the test's
// input, the correct output and the contestant's output by name, in that order, read-only, to a
// checker that runs unprivileged, with one more parameter, batch or outputonly, from some task
// types; nothing is probed for writing. The verdict is the outcome on standard output's first line,
// 1.0 accepted or 0.0 (a wrong answer or a presentation error), and on standard error a first line
// for the contestant, translate:success or translate:wrong, that never holds an expected value,
// then "ADMIN_MESSAGE: " lines with the verdict, its meaning and the values behind it for the
// administrators. Every line of standard error holds only characters that CMS takes. The exit
// status is 0 for every verdict; a failure of the check exits with 1, its reason on standard error
// and nothing on standard output, which CMS counts as a failed evaluation.
#pragma once

#include "conventions/run.h"

extern const Convention kCmsConvention;
