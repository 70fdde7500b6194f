#include "conventions/classic/convention.h"

#include "conventions/classic/help.h"
#include "conventions/classic/parameters.h"
#include "conventions/classic/report.h"
#include "platform/command_line.h"
#include "platform/file_names.h"

namespace {

[[noreturn]] void FailUsage() {
  Finish(Verdict{rcFail, Reason::kUsage, std::nullopt, ParamStr(0)});
}

// The usage failure, and on the console the argument that would have shifted the parameters.
[[noreturn]] void FailUsageForMisfit(const MisfitArgument& misfit) {
  const ShortString remark =
      ShortString("Argument ") + DecimalText(misfit.number) +
      " is not one parameter (parameters are split at blanks and control characters, and none "
      "may be empty): \"" +
      FileNameInCp866(misfit.word) + "\"";
  EndWithUsageFailure(ParamStr(0), remark);
}

std::string_view TakeCommandLine(int argc, char** argv) {
  SetCommandLine(ReadCommandLine(argc, argv));
  return ParamCount() == 1 ? ParamStr(1) : std::string_view();
}

// Three or four parameters: the result file name is the fourth, or none.
CheckedFiles NameClassicFiles() {
  if (const MisfitArgument misfit = FirstMisfitArgument(); misfit.number != 0) {
    FailUsageForMisfit(misfit);
  }
  // A first parameter "--" ends the options, as it conventionally does, and is dropped; any other
  // option is the usage failure, before anything is opened or written.
  const int skipped = ParamStr(1) == "--" ? 1 : 0;
  if (skipped == 0 && IsMistypedOption(ParamStr(1))) FailUsage();
  const auto file = [skipped](int n) { return ParamStr(skipped + n); };
  const int count = ParamCount() - skipped;
  if (count != 3 && count != 4) FailUsage();
  CheckedFiles files;
  files.input = file(1);
  files.output = file(2);
  files.answer = file(3);
  files.probe = Probe::kForWriting;
  if (count == 4) files.resultFile = file(4);
  files.isOwnResult = IsClassicResult;
  return files;
}

constexpr Convention ClassicConvention() {
  Convention convention;
  convention.help = kClassicHelp;
  convention.version = kClassicVersion;
  convention.writeFailure = "checker: cannot write to standard output\r\n";
  convention.failureExitCode = rcFail;
  convention.takeArguments = TakeCommandLine;
  convention.nameFiles = NameClassicFiles;
  convention.report = ReportClassicVerdict;
  return convention;
}

}  // namespace

constexpr Convention kClassicConvention = ClassicConvention();
