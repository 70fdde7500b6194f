#include "run_program.h"

#include "windows/process.h"

run_result run_program(const char* path, std::string_view input) {
  ProcessStart start;
  start.program = path;
  start.command_line = "\"" + start.program + "\"";
  start.input = input;
  start.empty_environment = true;
  const ProcessRun run = RunProcess(start);
  return {run.standard_output, run.standard_error, run.exit_code};
}
