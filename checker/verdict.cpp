#include "verdict.h"

#include <string>

#include "check_streams.h"
#include "cp866.h"

namespace {

constexpr auto kAccepted = cp866::Encode("ok");
constexpr auto kPresentationError = cp866::Encode("PE Неверный формат вывода");
constexpr auto kExtraOutput = cp866::Encode("Лишняя информация в выходном файле");
constexpr auto kWrongAnswer = cp866::Encode("WA Неверный ответ");
constexpr auto kInvalidCode = cp866::Encode("Неверный код результата проверки");
constexpr auto kFailure = cp866::Encode("ОШИБКА");
constexpr auto kPartialStart = cp866::Encode("PC");
constexpr auto kPartialEnd = cp866::Encode(" Частично верный ответ");

ShortString PartialText(ResultCode code) {
  ShortString text(kPartialStart);
  if (code != rcPartialBase) text += std::to_string(code - rcPartialBase);
  return text + kPartialEnd;
}

}  // namespace

Verdict FailureVerdict(ShortString message) {
  return {rcFail, kLightRed, ShortString(kFailure), message};
}

Verdict DecideVerdict(ResultCode code, ShortString comment) {
  switch (code) {
    case rcOk:
      if (OnlyBlanksLeft(outputStream)) return {rcOk, kLightGreen, ShortString(kAccepted), comment};
      return {rcPresentationError, kLightCyan, ShortString(kPresentationError),
              ShortString(kExtraOutput)};
    case rcWrongAnswer:
      return {rcWrongAnswer, kLightRed, ShortString(kWrongAnswer), comment};
    case rcPresentationError:
      return {rcPresentationError, kLightRed, ShortString(kPresentationError), comment};
    case 3:
    case 4:
      return FailureVerdict(ShortString(kInvalidCode));
    case rcFail:
      return FailureVerdict(comment);
    default:
      return {code, kYellow, PartialText(code), comment};
  }
}

void Finish(ResultCode code, ShortString comment) {
  ReportVerdict(DecideVerdict(code, comment));
}
