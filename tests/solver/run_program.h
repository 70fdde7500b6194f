// Runs a built program as a child process with a text on its standard input.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "process_run.h"

// The quadrect that the end-to-end tests run: QUADRECT_PATH from the environment when it is set and
// not empty (a build from the judge source, say), else the one this build made.
inline const char* quadrect_path() {
  const char* path = std::getenv("QUADRECT_PATH");
  return path != nullptr && *path != '\0' ? path : QUADRECT_PATH;
}

// The program is started with the given arguments after its name.
ProcessRun run_program(const char* path, std::string_view input,
                       const std::vector<std::string>& arguments = {});
