#include "conventions/given_names.h"

#include "comparison.h"
#include "platform/arguments.h"
#include "platform/console.h"
#include "platform/interrupt.h"

namespace {

// Ahead of every other initialisation of the program, so that an interrupt at any moment of the
// run ends it with 255, and no write past a file size limit ends it at all.
[[gnu::constructor(101)]] void SetUpSignalsFromTheStart() {
  EndOnKeyboardInterrupt();
  KeepRunningPastFileSizeLimits();
}

std::string_view InformationAskedFor(const std::vector<std::string>& arguments,
                                     const ProgramInformation& program) {
  if (arguments.size() != 2) return {};
  if (arguments[1] == "--help") return program.help;
  if (arguments[1] == "--version") return program.version;
  return {};
}

int AnswerInformationRequest(std::string_view text, const ProgramInformation& program) {
  LetKeyboardInterruptThrough();
  if (WriteStandardOutput(text)) return 0;
  WriteStandardError(std::string(program.name) + ": cannot write to standard output\n");
  return program.failureExitCode;
}

}  // namespace

int RunWithGivenNames(int argc, char** argv, const ProgramInformation& program,
                      StartUpWithNames startUp) {
  const std::vector<std::string> arguments = ReadArguments(argc, argv);
  const std::string_view information = InformationAskedFor(arguments, program);
  if (!information.empty()) return AnswerInformationRequest(information, program);
  startUp(arguments);
  CompareDistanceAndTime();
}
