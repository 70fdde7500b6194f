// The checker's own convention: three or four parameters split from the command text, the result
// file as its fourth, every checked file probed for writing, and the verdict on the console or in
// the result file (report.h).
#pragma once

#include "conventions/run.h"

extern const Convention kClassicConvention;
