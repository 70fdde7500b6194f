#include "conventions/classic/report.h"

#include <cstdlib>
#include <utility>

#include "check_streams.h"
#include "platform/console.h"
#include "platform/file_names.h"
#include "result_file.h"
#include "texts.h"
#include "verdict.h"

LongString ResultFileName;

namespace {

constexpr auto kResultNumber = cp866::Encode(".Result Number = ");
constexpr auto kResultDescription = cp866::Encode(".Result Description = ");
constexpr auto kCheckComments = cp866::Encode(".Check Comments = ");

// The three lines of the result file, each ended by carriage return and line feed.
LongString ResultFileContents(const Verdict& verdict) {
  constexpr std::string_view kLineEnd = "\r\n";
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

// The verdict text in its colour, then the comment line, which finishes the console line.
void ShowVerdict(const Verdict& verdict) {
  ShowOnConsole(verdict.colour, verdict.description);
  if (verdict.code == rcFail) SoundTone();
  ShowOnConsole(kLightGrey, ShortString(" ") + verdict.comment + " \r\n");
  RestoreConsoleColour();
}

// A failure leaves no verdict under the requested result file's name; the streams are left to
// the system.
[[noreturn]] void EndWithFailure(const Verdict& failure) {
  const LongString requested = std::exchange(ResultFileName, LongString());
  ShowVerdict(failure);
  if (!requested.IsEmpty()) DiscardResultFile(requested);
  std::exit(rcFail);
}

[[noreturn]] void EndAfterVerdict(int exitCode) {
  CloseStream(inputStream);
  CloseStream(outputStream);
  CloseStream(answerStream);
  std::exit(exitCode);
}

// The failure of a result file that cannot be written, in a frame of its own rather than in the
// frame of every verdict's report.
[[noreturn]] void EndWithUnwrittenResult() {
  EndWithFailure(
      FailureVerdict(ShortString(texts::kCannotWriteResult) + FileNameInCp866(ResultFileName)));
}

}  // namespace

void ReportVerdict(const Verdict& verdict) {
  if (verdict.code == rcFail) EndWithFailure(verdict);
  if (ResultFileName.IsEmpty()) {
    ShowVerdict(verdict);
    EndAfterVerdict(static_cast<std::uint8_t>(verdict.code));
  }
  if (!WriteResultFile(ResultFileName, ResultFileContents(verdict))) EndWithUnwrittenResult();
  EndAfterVerdict(0);
}
