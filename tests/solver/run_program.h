// Runs a built program as a child process with a text on its standard input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct run_result {
  std::string out;
  std::string err;
  int exit_code;  // -1 when the program could not be run or did not exit normally
};

// The program is started with the given arguments after its name.
run_result run_program(const char* path, std::string_view input,
                       const std::vector<std::string>& arguments = {});
