/*
 * Matches a lone parameter against the two requests and prints the chosen text, turning a refused
 * write into the program's failure code.
 */
#include "conventions/information.h"

#include "platform/console.h"

std::string_view InformationAskedFor(const std::vector<std::string>& arguments,
                                     const ProgramInformation& program) {
  // "--help" beside a file name makes three arguments, so it asks for nothing.
  if (arguments.size() != 2) return {};
  if (arguments[1] == "--help") return program.help;
  if (arguments[1] == "--version") return program.version;
  return {};
}

int AnswerInformationRequest(std::string_view text, const ProgramInformation& program) {
  if (WriteStandardOutput(text)) return 0;
  WriteStandardError(std::string(program.name) + ": cannot write to standard output\n");
  return program.failureExitCode;
}
