/*
 * Funnels the three ways to finish a run into one path: build a Verdict, let Decided correct it,
 * pass it to the stored report. That pointer starts null, so SetReport must come first.
 */
#include "verdict.h"

#include <cstdlib>

#include "check_streams.h"

namespace {

ReportVerdict report = nullptr;

Verdict Decided(const Verdict& verdict) {
  switch (verdict.code) {
    case rcOk:
      // Only an acceptance reads on here; a wrong answer followed by extra output stays a wrong
      // answer.
      if (OnlyBlanksLeft(outputStream)) return verdict;
      return {rcPresentationError, Reason::kExtraOutput, std::nullopt};
    case 3:
    case 4:
      return {rcFail, Reason::kInvalidCode, std::nullopt};
    default:
      return verdict;
  }
}

}  // namespace

void SetReport(ReportVerdict reportVerdict) {
  report = reportVerdict;
}

void Finish(const Verdict& verdict) {
  report(Decided(verdict));
  std::abort();  // a report ends the process
}

void EndProcess(int exitStatus) {
  std::_Exit(exitStatus);
}

void Finish(ResultCode code, Reason reason) {
  Finish(Verdict{code, reason, std::nullopt});
}

void Finish(ResultCode code, std::string_view givenComment) {
  Finish(Verdict{code, Reason::kGivenComment, std::nullopt, givenComment});
}
