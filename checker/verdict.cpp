#include "verdict.h"

#include <cstdlib>
#include <string>

#include "check_streams.h"
#include "cp866.h"
#include "platform/console.h"
#include "platform/file_names.h"
#include "result_file.h"

std::string ResultFileName;

namespace {

constexpr auto kAccepted = cp866::Encode("ok");
constexpr auto kPresentationError = cp866::Encode("PE Неверный формат вывода");
constexpr auto kExtraOutput = cp866::Encode("Лишняя информация в выходном файле");
constexpr auto kWrongAnswer = cp866::Encode("WA Неверный ответ");
constexpr auto kInvalidCode = cp866::Encode("Неверный код результата проверки");
constexpr auto kFailure = cp866::Encode("ОШИБКА");
constexpr auto kPartialStart = cp866::Encode("PC");
constexpr auto kPartialEnd = cp866::Encode(" Частично верный ответ");
constexpr auto kResultNumber = cp866::Encode(".Result Number = ");
constexpr auto kResultDescription = cp866::Encode(".Result Description = ");
constexpr auto kCheckComments = cp866::Encode(".Check Comments = ");
constexpr auto kCannotWriteResult =
    cp866::Encode("Невозможно создать файл с результатом проверки ");

constexpr int kLightGrey = 7;
constexpr int kLightGreen = 10;
constexpr int kLightCyan = 11;
constexpr int kLightRed = 12;
constexpr int kYellow = 14;

// The state of one Finish call.
struct Verdict {
  ResultCode code;
  ShortString comment;
  ShortString description;          // the verdict text last shown
  std::string requestedResultFile;  // ResultFileName on entry, kept when a failure empties it
};

void ShowVerdict(Verdict& verdict, int colour, ShortString text) {
  verdict.description = text;
  if (!ResultFileName.empty()) return;
  SetConsoleColour(colour);
  WriteConsole(text);
}

void ReportFailure(Verdict& verdict, ShortString message) {
  ResultFileName.clear();
  verdict.code = rcFail;
  verdict.comment = message;
  ShowVerdict(verdict, kLightRed, ShortString(kFailure));
  SoundTone();
}

ShortString PartialText(ResultCode code) {
  ShortString text(kPartialStart);
  if (code != rcPartialBase) text += std::to_string(code - rcPartialBase);
  return text + kPartialEnd;
}

void ChooseVerdict(Verdict& verdict) {
  switch (verdict.code) {
    case rcOk:
      if (OnlyBlanksLeft(outputStream)) {
        ShowVerdict(verdict, kLightGreen, ShortString(kAccepted));
      } else {
        ShowVerdict(verdict, kLightCyan, ShortString(kPresentationError));
        verdict.code = rcPresentationError;
        verdict.comment = ShortString(kExtraOutput);
      }
      break;
    case rcWrongAnswer:
      ShowVerdict(verdict, kLightRed, ShortString(kWrongAnswer));
      break;
    case rcPresentationError:
      ShowVerdict(verdict, kLightRed, ShortString(kPresentationError));
      break;
    case 3:
    case 4:
      ReportFailure(verdict, ShortString(kInvalidCode));
      break;
    case rcFail:
      ReportFailure(verdict, verdict.comment);
      break;
    default:
      ShowVerdict(verdict, kYellow, PartialText(verdict.code));
      break;
  }
}

// The three lines of the result file, each ended by carriage return and line feed.
std::string ResultFileContents(const Verdict& verdict) {
  constexpr std::string_view kLineEnd = "\r\n";
  std::string contents;
  contents.append(kResultNumber).append(std::to_string(verdict.code)).append(kLineEnd);
  contents.append(kResultDescription).append(verdict.description).append(kLineEnd);
  contents.append(kCheckComments).append(verdict.comment).append(kLineEnd);
  return contents;
}

// A result file that cannot be written becomes the failure, which removes it.
void WriteVerdictIntoResultFile(Verdict& verdict) {
  if (!WriteResultFile(ResultFileName, ResultFileContents(verdict))) {
    ReportFailure(verdict, ShortString(kCannotWriteResult) + FileNameInCp866(ResultFileName));
  }
}

}  // namespace

void Finish(ResultCode code, ShortString comment) {
  Verdict verdict{code, comment, {}, ResultFileName};
  ChooseVerdict(verdict);
  if (!ResultFileName.empty()) WriteVerdictIntoResultFile(verdict);
  const bool result_file_written = !ResultFileName.empty();
  if (!result_file_written) {
    ShowVerdict(verdict, kLightGrey, ShortString(" ") + verdict.comment + " \r\n");
  }
  RestoreConsoleColour();
  if (verdict.code == rcFail) {
    if (!verdict.requestedResultFile.empty()) DiscardResultFile(verdict.requestedResultFile);
    std::exit(rcFail);
  }
  CloseStream(inputStream);
  CloseStream(outputStream);
  CloseStream(answerStream);
  std::exit(result_file_written ? 0 : static_cast<std::uint8_t>(verdict.code));
}
