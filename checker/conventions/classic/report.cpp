#include "conventions/classic/report.h"

#include <utility>

#include "check_streams.h"
#include "comment_form.h"
#include "platform/console.h"
#include "platform/file_names.h"
#include "platform/interrupt.h"
#include "result_file.h"
#include "texts.h"

namespace {

constexpr auto kResultNumber = cp866::Encode(".Result Number = ");
constexpr auto kResultDescription = cp866::Encode(".Result Description = ");
constexpr auto kCheckComments = cp866::Encode(".Check Comments = ");

constexpr std::string_view kLineEnd = "\r\n";

// Colours of the 16-colour text screen palette in which verdicts are shown.
constexpr int kLightGrey = 7;
constexpr int kLightGreen = 10;
constexpr int kLightCyan = 11;
constexpr int kLightRed = 12;
constexpr int kYellow = 14;

constexpr std::string_view kUsageParameters =
    " <input file> <output file> <answer file> [<result file>]";

// A verdict as the checker's own texts have it: the verdict text in its colour and the comment,
// each cut at 255 characters.
struct ClassicVerdict {
  ResultCode code;
  int colour;               // of the description
  ShortString description;  // "ok", "WA Неверный ответ", "ОШИБКА", ...
  ShortString comment;
};

// The comment's pieces, cut where the text reaches 255 characters.
struct CommentText {
  ShortString text;

  void Fixed(std::string_view fixed) { text.Append(fixed); }
  void Name(std::string_view name) { text.Append(FileNameInCp866(name)); }
  void Word(std::string_view word) { text.Append(word); }
};

// The part of a path after its last backslash; slashes and drive colons stay.
std::string_view AfterLastBackslash(std::string_view path) {
  const std::size_t backslash = path.rfind('\\');
  if (backslash != std::string_view::npos) path.remove_prefix(backslash + 1);
  return path;
}

// The program's path is cut to 255 characters before its directories go, as a copy into the
// program's name does.
ShortString UsageText(std::string_view programPath) {
  const ShortString path = ShortString() + FileNameInCp866(programPath);
  const ShortString programName = ShortString() + QuotedName{LongString(AfterLastBackslash(path))};
  return ShortString(texts::kUsageHeading) + "\r\n" + programName + kUsageParameters;
}

ShortString CommentOf(const Verdict& verdict) {
  if (verdict.reason == Reason::kUsage) return UsageText(verdict.text);
  if (verdict.reason == Reason::kGivenComment) return ShortString(verdict.text);
  CommentText comment;
  WriteComment(verdict, comment);
  return comment.text;
}

ShortString PartialText(ResultCode code) {
  ShortString text(texts::kPartialStart);
  if (code != rcPartialBase) text += DecimalText(code - rcPartialBase);
  return text + texts::kPartialEnd;
}

// A presentation error is light cyan where it downgrades an acceptance, light red where it was
// found as such.
ClassicVerdict ClassicVerdictOf(const Verdict& verdict) {
  const ShortString comment = CommentOf(verdict);
  switch (verdict.code) {
    case rcOk:
      return {rcOk, kLightGreen, ShortString(texts::kAccepted), comment};
    case rcWrongAnswer:
      return {rcWrongAnswer, kLightRed, ShortString(texts::kWrongAnswer), comment};
    case rcPresentationError:
      return {rcPresentationError, verdict.reason == Reason::kExtraOutput ? kLightCyan : kLightRed,
              ShortString(texts::kPresentationError), comment};
    case rcFail:
      return {rcFail, kLightRed, ShortString(texts::kFailure), comment};
    default:
      return {verdict.code, kYellow, PartialText(verdict.code), comment};
  }
}

// The three lines of the result file, each ended by carriage return and line feed.
LongString ResultFileContents(const ClassicVerdict& verdict) {
  LongString contents;
  contents.Append(kResultNumber).Append(DecimalText(verdict.code)).Append(kLineEnd);
  contents.Append(kResultDescription).Append(verdict.description).Append(kLineEnd);
  contents.Append(kCheckComments).Append(verdict.comment).Append(kLineEnd);
  return contents;
}

void ShowOnConsole(int colour, const ShortString& text) {
  SetConsoleColour(colour);
  WriteConsole(text);
}

void ShowRemark(const ShortString& remark) {
  WriteConsole(remark);
  WriteConsole(ShortString("\r\n"));
}

// The verdict text in its colour, then the comment line, which finishes the console line, and a
// remark for a person on a line of its own where there is one.
void ShowVerdict(const ClassicVerdict& verdict, const ShortString* remark) {
  ShowOnConsole(verdict.colour, verdict.description);
  if (verdict.code == rcFail) SoundTone();
  ShowOnConsole(kLightGrey, ShortString(" ") + verdict.comment + " \r\n");
  if (remark != nullptr) ShowRemark(*remark);
  RestoreConsoleColour();
}

// A person who called the checker by hand, on a terminal, is shown where the call and the
// verdicts are explained in English; a judge's log keeps the usage failure alone.
void ShowUsageHint(std::string_view programPath) {
  if (!ConsoleIsTerminal()) return;
  std::string_view program = AfterLastBackslash(programPath);
  if (const std::size_t slash = program.rfind('/'); slash != std::string_view::npos) {
    program.remove_prefix(slash + 1);
  }
  const ShortString name = ShortString() + FileNameInCp866(program);
  ShowRemark(ShortString("The call and the verdicts in English: ") + name + " --help");
}

// A failure leaves no verdict under the result file's name; the streams are left to the system.
[[noreturn]] void EndWithFailure(const Verdict& failure, const ShortString* remark,
                                 ResultFile&& resultFile) {
  ShowVerdict(ClassicVerdictOf(failure), remark);
  if (failure.reason == Reason::kUsage) ShowUsageHint(failure.text);
  DiscardResultFile(std::move(resultFile));
  EndProcess(rcFail);
}

[[noreturn]] void EndAfterVerdict(int exitCode) {
  CloseStream(inputStream);
  CloseStream(outputStream);
  CloseStream(answerStream);
  EndProcess(exitCode);
}

// The failure of a result file that cannot be written (handed back already, its name kept), in a
// frame of its own rather than in the frame of every verdict's report.
[[noreturn]] void EndWithUnwritableResultFile(ResultFile&& resultFile) {
  const FileSubject file{FileRole::kResult, resultFile.Name()};
  EndWithFailure(Verdict{rcFail, Reason::kCannotWriteResult, file}, nullptr, std::move(resultFile));
}

// The verdict that is not a failure, on the console or in the result file.
[[noreturn]] void EndWithVerdict(const ClassicVerdict& verdict, ResultFile&& resultFile) {
  if (!resultFile.IsNamed()) {
    ShowVerdict(verdict, nullptr);
    EndAfterVerdict(static_cast<std::uint8_t>(verdict.code));
  }
  if (!WriteResultFile(std::move(resultFile), ResultFileContents(verdict))) {
    EndWithUnwritableResultFile(std::move(resultFile));
  }
  EndAfterVerdict(0);
}

// How a value of the result file's lines may read: the code, a "-" and at most three digits; the
// texts, at most 255 bytes, none of them a line end.
bool IsCodeValue(std::string_view value) {
  if (!value.empty() && value.front() == '-') value.remove_prefix(1);
  return value.size() <= 3 && value.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsTextValue(std::string_view value) {
  return value.size() <= ShortString::kCapacity && value.find('\n') == std::string_view::npos;
}

// Takes one line of the form heading, value, line end from the start of rest, or as much of it as
// rest holds. False when rest leaves that form, or holds no more of it (atEnd set).
bool TakeResultLine(std::string_view& rest, std::string_view heading,
                    bool (*isValue)(std::string_view), bool& atEnd) {
  if (rest.size() <= heading.size()) {
    atEnd = true;
    return heading.substr(0, rest.size()) == rest;
  }
  if (rest.substr(0, heading.size()) != heading) return false;
  rest.remove_prefix(heading.size());
  const std::size_t end = std::min(rest.find('\r'), rest.size());
  if (!isValue(rest.substr(0, end))) return false;
  rest.remove_prefix(end);
  if (rest.size() <= kLineEnd.size()) {
    atEnd = true;
    return kLineEnd.substr(0, rest.size()) == rest;
  }
  if (rest.substr(0, kLineEnd.size()) != kLineEnd) return false;
  rest.remove_prefix(kLineEnd.size());
  return true;
}

}  // namespace

void EndWithUsageFailure(std::string_view programPath, const ShortString& remark) {
  EnterRunPhase(RunPhase::kReporting);  // as the report that Finish calls does
  EndWithFailure(Verdict{rcFail, Reason::kUsage, std::nullopt, programPath}, &remark, ResultFile());
}

LongString ClassicResultLines(const Verdict& verdict) {
  return ResultFileContents(ClassicVerdictOf(verdict));
}

bool IsClassicResult(std::string_view start, std::uint64_t size) {
  constexpr std::size_t kLongestResult = kResultNumber.size + 4 + kResultDescription.size +
                                         kCheckComments.size + 2 * ShortString::kCapacity +
                                         3 * kLineEnd.size();
  if (size > kLongestResult || start.size() != size) return false;
  bool atEnd = false;
  return TakeResultLine(start, kResultNumber, IsCodeValue, atEnd) &&
         (atEnd || TakeResultLine(start, kResultDescription, IsTextValue, atEnd)) &&
         (atEnd || TakeResultLine(start, kCheckComments, IsTextValue, atEnd)) &&
         (atEnd || start.empty());
}

void ReportClassicVerdict(const Verdict& verdict, ResultFile&& resultFile) {
  if (verdict.code == rcFail) EndWithFailure(verdict, nullptr, std::move(resultFile));
  EndWithVerdict(ClassicVerdictOf(verdict), std::move(resultFile));
}
