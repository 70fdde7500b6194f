/*
 * Forks a child, executes the program there with an empty environment, and returns its collected
 * output and exit code.
 */
#include "run_program.h"

#include "posix/process.h"

ProcessRun run_program(const char* path, std::string_view input,
                       const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {path};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const ProcessRun run = RunInChild([&] { ExecProgram(path, argv); }, input);
  return run;
}
