// What a test sees of a program or a piece of one that it ran in a child process: the one result
// every test of the project takes, whatever the platform.
#pragma once

#include <string>

struct ProcessRun {
  int exit_code = -1;  // -1 when the child could not be started or did not exit normally
  std::string standard_output;
  // Standard error, which is the checker's console; or everything a terminal received, where the
  // child's console was one.
  std::string standard_error;
};
