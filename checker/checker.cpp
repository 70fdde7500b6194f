// checker: judges a contestant's distance and time against the reference answer, each within an
// absolute tolerance of 0.02 in 80-bit extended arithmetic.
//
//   checker <input file> <output file> <answer file> [<result file>]
//   checker --help | --version

#include "check_streams.h"
#include "help.h"
#include "parameters.h"
#include "platform/console.h"
#include "platform/interrupt.h"
#include "real/extended_real.h"
#include "startup.h"
#include "tolerance.h"
#include "verdict.h"

namespace {

ExtendedReal answerDistance;
ExtendedReal outputDistance;
ExtendedReal answerTime;
ExtendedReal outputTime;

// A difference too large for the extended range is infinite, and so beyond the tolerance.
bool WithinTolerance(ExtendedReal answer, ExtendedReal output) {
  return Tolerance >= Abs(answer - output);
}

[[noreturn]] void CompareDistanceAndTime() {
  // All four numbers are read before anything is compared, so that a reading problem in either
  // file is reported even when the distance alone is wrong.
  answerDistance = TakeReal(answerStream);
  outputDistance = TakeReal(outputStream);
  answerTime = TakeReal(answerStream);
  outputTime = TakeReal(outputStream);
  if (!WithinTolerance(answerDistance, outputDistance)) {
    Finish(rcWrongAnswer, ShortString("Error in distance"));
  }
  if (!WithinTolerance(answerTime, outputTime)) Finish(rcWrongAnswer, ShortString("Error in time"));
  Finish(rcOk, ShortString());
}

// Ahead of every other initialisation of the program, so that an interrupt at any moment of the
// run ends it with 255.
[[gnu::constructor(101)]] void EndOnKeyboardInterruptFromTheStart() {
  EndOnKeyboardInterrupt();
}

}  // namespace

int main(int argc, char** argv) {
  SetUpConsole();
  SetCommandLine(ReadCommandLine(argc, argv));
  if (const std::string_view information = RequestedInformation(); !information.empty()) {
    WriteStandardOutput(information);
    return 0;
  }
  StartUp();
  CompareDistanceAndTime();
}
