#include "conventions/run.h"

#include <utility>

#include "check_streams.h"
#include "comparison.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/interrupt.h"

namespace {

// Ahead of every other initialisation of the program, so that an interrupt at any moment of the
// run ends it with 255, and no write past a file size limit ends it at all.
[[gnu::constructor(101)]] void SetUpSignalsFromTheStart() {
  CatchEndingSignals();
  KeepRunningPastFileSizeLimits();
}

ReportToConvention conventionReport = nullptr;
// The run's result file, from start-up until the report hands it back.
ResultFile resultFile;

// The verdict is decided: from its first write on, no signal may end the run with another status
// than the verdict's, nor leave a verdict that the status denies.
void ReportWithEndsHeldBack(const Verdict& verdict) {
  EnterRunPhase(RunPhase::kReporting);
  conventionReport(verdict, std::move(resultFile));
}

int AnswerInformationRequest(std::string_view text, const Convention& convention) {
  EnterRunPhase(RunPhase::kRunning);
  if (WriteStandardOutput(text)) return 0;
  WriteStandardError(convention.writeFailure);
  return convention.failureExitCode;
}

[[noreturn]] void FailResultFile() {
  Finish(Verdict{rcFail, Reason::kCannotWriteResult,
                 FileSubject{FileRole::kResult, resultFile.Name()}});
}

// The streams are all named before any is opened, and an earlier result emptied in between: from
// then on the streams are the list of the files that no result may be written into.
void OpenCheckedFiles(const Convention& convention, const CheckedFiles& files) {
  NameStream(inputStream, files.input, roleInput);
  NameStream(outputStream, files.output, roleOutput);
  NameStream(answerStream, files.answer, roleAnswer);
  if (!files.resultFile.IsEmpty()) {
    resultFile = EmptyEarlierResultFile(files.resultFile, files.isOwnResult);
    if (resultFile.HoldsOtherData()) FailResultFile();
  }
  if (convention.checkNamedFiles != nullptr) convention.checkNamedFiles();
  EnterRunPhase(RunPhase::kRunning);
  const auto open =
      files.probe == Probe::kForWriting ? OpenNamedStream : OpenNamedStreamWithoutProbe;
  open(inputStream);
  if (files.outputSource == OutputSource::kStandardInput) {
    OpenStreamOnStandardInput(outputStream);
  } else {
    open(outputStream);
  }
  open(answerStream);
}

}  // namespace

bool IsMistypedOption(std::string_view parameter) {
  return !parameter.empty() && parameter.front() == '-' &&
         !StatusOfNamedFile(LongString(parameter));
}

int RunChecker(const Convention& convention, int argc, char** argv) {
  conventionReport = convention.report;
  SetReport(ReportWithEndsHeldBack);
  SetUpConsole();
  const std::string_view only = convention.takeArguments(argc, argv);
  if (only == "--help") return AnswerInformationRequest(convention.help, convention);
  if (only == "--version") return AnswerInformationRequest(convention.version, convention);
  const CheckedFiles files = convention.nameFiles();
  OpenCheckedFiles(convention, files);
  CompareDistanceAndTime();
}
