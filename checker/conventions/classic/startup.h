// Start-up of the checker: the parameter count, the result file name and the three streams.
#pragma once

#include "short_string.h"

// Parameter 0 after its last backslash; used only in the usage text.
extern ShortString ProgramName;

// With three or four parameters: takes the result file name (the fourth, or none) and opens
// inputStream, outputStream and answerStream on parameters 1, 2 and 3, in that order. Any other
// count ends the run with the usage failure.
void StartUp();
