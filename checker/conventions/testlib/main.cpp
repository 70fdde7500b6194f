// checker-testlib: the checker in the convention of testlib-style judges, which call it as
//
//   checker-testlib <input> <output> <answer> [<result file> [-appes]]
//   checker-testlib --help | --version
//
// It judges exactly as checker does and answers with exit code 0 (accepted), 1 (wrong answer),
// 2 (presentation error) or 3 (failure of the check), with or without a result file.

#include "comparison.h"
#include "conventions/testlib/testlib_checker.h"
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
  const std::string_view information = InformationAskedFor(arguments, TestlibCheckerInformation);
  if (!information.empty()) return AnswerInformationRequest(information, TestlibCheckerInformation);
  StartTestlibChecker(arguments);
  CompareDistanceAndTime();
}
