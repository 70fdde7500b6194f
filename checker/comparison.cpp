#include "comparison.h"

#include "check_streams.h"
#include "texts.h"
#include "tolerance.h"
#include "verdict.h"

std::optional<Discrepancy> foundDiscrepancy;

namespace {

// A difference too large for the extended range is infinite, and so beyond the tolerance.
bool WithinTolerance(const RealWord& answer, const RealWord& output) {
  return Tolerance >= Abs(answer.value - output.value);
}

[[noreturn]] void FinishWrong(std::string_view quantity, const RealWord& answer,
                              const RealWord& output, std::string_view comment) {
  foundDiscrepancy = Discrepancy{quantity,     answer.word,  output.word,
                                 answer.value, output.value, Abs(answer.value - output.value)};
  Finish(rcWrongAnswer, ShortString(comment));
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
    FinishWrong("distance", answerDistance, outputDistance, texts::kErrorInDistance);
  }
  if (!WithinTolerance(answerTime, outputTime)) {
    FinishWrong("time", answerTime, outputTime, texts::kErrorInTime);
  }
  Finish(rcOk, ShortString());
}
