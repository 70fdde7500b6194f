/*
 * Copies argv's first eight entries, leaving a null one empty; given ten, count is still 10.
 */
#include "platform/arguments.h"

Arguments ReadArguments(int argc, const char* const* argv) {
  Arguments arguments;
  arguments.count = argc > 0 ? static_cast<std::size_t>(argc) : 0;
  for (std::size_t i = 0; i < arguments.count && i < Arguments::kMostKept; ++i) {
    if (argv[i] != nullptr) arguments.kept[i] = argv[i];
  }
  return arguments;
}
