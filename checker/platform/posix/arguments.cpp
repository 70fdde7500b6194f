/*
 * Copies argv into strings in order, a null entry becoming an empty string.
 */
#include "platform/arguments.h"

std::vector<std::string> ReadArguments(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
  return arguments;
}
