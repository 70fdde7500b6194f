#include "verdict.h"

#include "check_streams.h"
#include "platform/interrupt.h"
#include "texts.h"

namespace {

ShortString PartialText(ResultCode code) {
  ShortString text(texts::kPartialStart);
  if (code != rcPartialBase) text += DecimalText(code - rcPartialBase);
  return text + texts::kPartialEnd;
}

}  // namespace

Verdict FailureVerdict(const ShortString& message) {
  return {rcFail, kLightRed, ShortString(texts::kFailure), message};
}

Verdict DecideVerdict(ResultCode code, const ShortString& comment) {
  switch (code) {
    case rcOk:
      if (OnlyBlanksLeft(outputStream))
        return {rcOk, kLightGreen, ShortString(texts::kAccepted), comment};
      return {rcPresentationError, kLightCyan, ShortString(texts::kPresentationError),
              ShortString(texts::kExtraOutput)};
    case rcWrongAnswer:
      return {rcWrongAnswer, kLightRed, ShortString(texts::kWrongAnswer), comment};
    case rcPresentationError:
      return {rcPresentationError, kLightRed, ShortString(texts::kPresentationError), comment};
    case 3:
    case 4:
      return FailureVerdict(ShortString(texts::kInvalidCode));
    case rcFail:
      return FailureVerdict(comment);
    default:
      return {code, kYellow, PartialText(code), comment};
  }
}

void Finish(ResultCode code, const ShortString& comment) {
  LetKeyboardInterruptThrough();
  ReportVerdict(DecideVerdict(code, comment));
}
