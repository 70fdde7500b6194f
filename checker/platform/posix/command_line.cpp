/*
 * Builds the command text and the zero-ended words together, after measuring the arguments.
 */
#include "platform/command_line.h"

#include <cstring>

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine commandLine;
  if (argc > 0 && argv[0] != nullptr) commandLine.programPath = argv[0];
  // One extra byte each covers the blank or zero: "a" and "bc" give 5, and text uses 4.
  std::size_t size = 0;
  for (int i = 1; i < argc; ++i) size += std::strlen(argv[i]) + 1;
  commandLine.text.Reserve(size);
  commandLine.words.Reserve(size);
  for (int i = 1; i < argc; ++i) {
    const std::string_view word(argv[i]);
    if (i > 1) commandLine.text += ' ';
    commandLine.text += word;
    commandLine.words += word;
    commandLine.words += '\0';
  }
  return commandLine;
}
