// checker-icpc: the checker as an output validator of the problem package format, which judges
// such as problemtools and DOMjudge call as
//
//   checker-icpc <input> <judge answer> <feedback dir> [flags...] < contestant output
//   checker-icpc --help | --version
//
// It judges exactly as checker does and answers with exit code 42 (accepted) or 43 (rejected),
// its reasons in the feedback directory.

#include "comparison.h"
#include "conventions/icpc/validator.h"
#include "platform/command_line.h"
#include "platform/interrupt.h"

namespace {

// Ahead of every other initialisation of the program, so that an interrupt at any moment of the
// run ends it with 255.
[[gnu::constructor(101)]] void EndOnKeyboardInterruptFromTheStart() {
  EndOnKeyboardInterrupt();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = ReadArguments(argc, argv);
  const std::string_view information = InformationAskedFor(arguments, ValidatorInformation);
  if (!information.empty()) return AnswerInformationRequest(information, ValidatorInformation);
  StartValidator(arguments);
  CompareDistanceAndTime();
}
