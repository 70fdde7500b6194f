#include "platform/command_line.h"

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine command_line;
  if (argc > 0 && argv[0] != nullptr) command_line.program_path = argv[0];
  for (int i = 1; i < argc; ++i) {
    if (i > 1) command_line.text += ' ';
    command_line.text += argv[i];
  }
  return command_line;
}

std::vector<std::string> ReadArguments(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
  return arguments;
}
