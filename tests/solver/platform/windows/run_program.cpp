/*
 * Builds a command line from the quoted program path and the quoted arguments, then has RunProcess
 * start it with an empty environment and collect the results.
 */
#include "run_program.h"

#include "windows/process.h"

ProcessRun run_program(const char* path, std::string_view input,
                       const std::vector<std::string>& arguments) {
  ProcessStart start;
  start.program = path;
  start.command_line = QuotedArgument(start.program);
  for (const std::string& argument : arguments) {
    start.command_line += " " + QuotedArgument(argument);
  }
  start.input = input;
  start.empty_environment = true;
  return RunProcess(start);
}
