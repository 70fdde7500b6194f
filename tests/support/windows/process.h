// Programs started by the tests on Windows: a command line of their own, a working directory,
// standard input from a text, and standard output and standard error collected through pipes.
#pragma once

#include "process_run.h"

#include <string>
#include <vector>

struct ProcessStart {
  std::string program;       // a Windows path, or an absolute POSIX path as CMake gives it
  std::string command_line;  // exactly as the program receives it
  std::string directory;     // empty: the current one
  std::string input;
  bool empty_environment = false;  // else the program inherits this process's environment
  std::vector<std::string> environment;  // "NAME=value" entries that an empty one holds
  // Non-empty: the program's standard handles are the null device, and the collecting pipes reach
  // it as inherited handles, whose values this environment variable holds ("output,error").
  std::string pipes_variable;
};

ProcessRun RunProcess(const ProcessStart& start);

// An argument as the C runtime reads it back from a command line: in double quotes, a run of
// backslashes doubled where a quote follows it, a quote escaped.
std::string QuotedArgument(const std::string& argument);

// A path for the wide functions: an absolute POSIX path is taken on drive Z:, where wine shows the
// host's root.
std::wstring WindowsPath(const std::string& path);

std::wstring WideFromUtf8Text(const std::string& utf8);
