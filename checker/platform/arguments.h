// The arguments as the C runtime splits them, for the conventions that take names as given,
// blanks and all (the checker's own convention splits the command text itself: command_line.h).
#pragma once

#include <array>
#include <cstddef>

#include "long_string.h"

// The first arguments, the program's path first, and how many there are in all: the conventions
// that take their names this way look at a few of them only. Names are UTF-8.
struct Arguments {
  static constexpr std::size_t kMostKept = 8;
  std::array<LongString, kMostKept> kept;  // empty beyond count
  std::size_t count = 0;
};

Arguments ReadArguments(int argc, const char* const* argv);
