#include "platform/command_line.h"

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine commandLine;
  if (argc > 0 && argv[0] != nullptr) commandLine.programPath = argv[0];
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine.text += ' ';
    commandLine.text += argv[i];
  }
  return commandLine;
}

std::vector<std::string> ReadArguments(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
  return arguments;
}
