#include "run_program.h"

#include "windows/process.h"

namespace {

// An argument as the C runtime reads it back from a command line: in double quotes, a run of
// backslashes doubled where a quote follows it, a quote escaped.
std::string quoted(const std::string& argument) {
  std::string text = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    text += c;
  }
  text.append(2 * backslashes, '\\');
  return text + "\"";
}

}  // namespace

ProcessRun run_program(const char* path, std::string_view input,
                       const std::vector<std::string>& arguments) {
  ProcessStart start;
  start.program = path;
  start.command_line = quoted(start.program);
  for (const std::string& argument : arguments) start.command_line += " " + quoted(argument);
  start.input = input;
  start.empty_environment = true;
  const ProcessRun run = RunProcess(start);
  return run;
}
