// What the programs of the other conventions print instead of judging when their only parameter
// is exactly "--help" or "--version": the judges never call them so, people do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ProgramInformation {
  std::string_view name;  // the program's name, as its messages give it
  std::string_view help;
  std::string_view version;
  int failureExitCode;  // when standard output refuses the text
};

// The text asked for by the arguments (the program's path, then the parameters), or empty.
std::string_view InformationAskedFor(const std::vector<std::string>& arguments,
                                     const ProgramInformation& program);

// Writes the text to standard output and returns the exit code: 0, or the program's failure
// code with a message on standard error when standard output cannot take it.
int AnswerInformationRequest(std::string_view text, const ProgramInformation& program);
