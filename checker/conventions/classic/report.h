// How the checker reports a verdict in its own convention: on the console, its text in colour and
// the comment in light grey, or as three lines in the result file; and through the exit code. A
// failure of the check always goes to the console with exit code 5, never into the result file.
#pragma once

#include "long_string.h"

// The result file to write, or empty for the console. The whole name is kept for creating the
// file; only the texts that quote it are cut at 255 characters.
extern LongString ResultFileName;
