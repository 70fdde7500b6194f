#include "comparison.h"

#include "check_streams.h"
#include "tolerance.h"
#include "verdict.h"

namespace {

// A difference too large for the extended range is infinite, and so beyond the tolerance.
bool WithinTolerance(const RealWord& answer, const RealWord& output) {
  return Tolerance >= Abs(answer.value - output.value);
}

[[noreturn]] void FinishWrong(Quantity quantity, const RealWord& answer, const RealWord& output) {
  const Discrepancy discrepancy{quantity, answer, output, Abs(answer.value - output.value)};
  const Reason reason =
      quantity == Quantity::kDistance ? Reason::kWrongDistance : Reason::kWrongTime;
  Finish(Verdict{rcWrongAnswer, reason, std::nullopt, {}, &discrepancy});
}

}  // namespace

void CompareDistanceAndTime() {
  // All four numbers are read before anything is compared, so that a reading problem in either
  // file is reported even when the distance alone is wrong.
  const RealWord answerDistance = TakeRealWord(answerStream);
  const RealWord outputDistance = TakeRealWord(outputStream);
  const RealWord answerTime = TakeRealWord(answerStream);
  const RealWord outputTime = TakeRealWord(outputStream);
  if (!WithinTolerance(answerDistance, outputDistance)) {
    FinishWrong(Quantity::kDistance, answerDistance, outputDistance);
  }
  if (!WithinTolerance(answerTime, outputTime)) {
    FinishWrong(Quantity::kTime, answerTime, outputTime);
  }
  Finish(rcOk, Reason::kAccepted);
}
