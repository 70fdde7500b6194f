#include "conventions/given_names.h"

#include <optional>

#include "comparison.h"
#include "platform/arguments.h"
#include "platform/console.h"
#include "platform/files.h"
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

// The same name, or two names of one existing file.
bool NamesOfOneFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const std::optional<FileFacts> first = LookAtFile(LongString(a));
  const std::optional<FileFacts> second = LookAtFile(LongString(b));
  return first && second && first->identity == second->identity;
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

GivenParameters ParametersOf(const std::vector<std::string>& arguments) {
  GivenParameters parameters;
  if (arguments.size() > 1) parameters.names.assign(arguments.begin() + 1, arguments.end());
  if (parameters.names.empty()) return parameters;
  const std::string& first = parameters.names.front();
  if (first == "--") {
    parameters.names.erase(parameters.names.begin());
  } else {
    parameters.startsWithOption =
        !first.empty() && first.front() == '-' && !LookAtFile(LongString(first));
  }
  return parameters;
}

bool NameTheSameFile(const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      if (NamesOfOneFile(names[i], names[j])) return true;
    }
  }
  return false;
}

bool NamesRegularFile(const std::string& name) {
  const std::optional<FileFacts> facts = LookAtFile(LongString(name));
  return facts && facts->isRegular;
}
