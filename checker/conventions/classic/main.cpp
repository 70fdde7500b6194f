// checker: judges a contestant's distance and time against the reference answer, each within an
// absolute tolerance of 0.02 in 80-bit extended arithmetic.
//
//   checker <input file> <output file> <answer file> [<result file>]
//   checker --help | --version

#include "comparison.h"
#include "conventions/classic/help.h"
#include "conventions/classic/parameters.h"
#include "conventions/classic/startup.h"
#include "platform/console.h"
#include "platform/interrupt.h"

namespace {

// Ahead of every other initialisation of the program, so that an interrupt at any moment of the
// run ends it with 255, and no write past a file size limit ends it at all.
[[gnu::constructor(101)]] void SetUpSignalsFromTheStart() {
  EndOnKeyboardInterrupt();
  KeepRunningPastFileSizeLimits();
}

}  // namespace

int main(int argc, char** argv) {
  SetUpConsole();
  SetCommandLine(ReadCommandLine(argc, argv));
  if (const std::string_view information = RequestedInformation(); !information.empty()) {
    return AnswerRequest(information);
  }
  StartUp();
  CompareDistanceAndTime();
}
