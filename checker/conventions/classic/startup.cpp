#include "conventions/classic/startup.h"

#include "check_streams.h"
#include "conventions/classic/parameters.h"
#include "conventions/classic/report.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "result_file.h"
#include "texts.h"
#include "verdict.h"

ShortString ProgramName;

namespace {

constexpr std::string_view kUsageParameters =
    " <input file> <output file> <answer file> [<result file>]";

// The part of a path after its last backslash; slashes and drive colons stay.
std::string_view AfterLastBackslash(std::string_view path) {
  const std::size_t backslash = path.rfind('\\');
  if (backslash != std::string_view::npos) path.remove_prefix(backslash + 1);
  return path;
}

ShortString UsageText() {
  // The name is cut to 255 characters before its directories go, as a copy into the name does.
  const ShortString path = ShortString() + FileNameInCp866(ParamStr(0));
  ProgramName = ShortString() + QuotedName{LongString(AfterLastBackslash(path))};
  return ShortString(texts::kUsageHeading) + "\r\n" + ProgramName + kUsageParameters;
}

[[noreturn]] void FailUsage() {
  Finish(rcFail, UsageText());
}

// The usage failure, and on the console the argument that would have shifted the parameters.
void FailUsageForMisfit(const MisfitArgument& misfit) {
  const ShortString remark =
      ShortString("Argument ") + DecimalText(misfit.number) +
      " is not one parameter (parameters are split at blanks and control characters, and none "
      "may be empty): \"" +
      FileNameInCp866(misfit.word) + "\"";
  EndWithUsageFailure(UsageText(), remark);
}

// A parameter that begins with "-" and names no file is a mistyped option, not a file name.
bool IsAnOption(std::string_view parameter) {
  return !parameter.empty() && parameter.front() == '-' && !LookAtFile(LongString(parameter));
}

}  // namespace

void StartUp() {
  if (const MisfitArgument misfit = FirstMisfitArgument(); misfit.number != 0) {
    FailUsageForMisfit(misfit);
  }
  // A first parameter "--" ends the options, as it conventionally does, and is dropped; any other
  // option is the usage failure, before anything is opened or written.
  const int skipped = ParamStr(1) == "--" ? 1 : 0;
  if (skipped == 0 && IsAnOption(ParamStr(1))) FailUsage();
  const auto file = [skipped](int n) { return ParamStr(skipped + n); };
  const int count = ParamCount() - skipped;
  if (count != 3 && count != 4) FailUsage();
  ResultFileName = count == 4 ? file(4) : "";
  NameStream(inputStream, file(1), roleInput);
  NameStream(outputStream, file(2), roleOutput);
  NameStream(answerStream, file(3), roleAnswer);
  if (!ResultFileName.IsEmpty() && !EmptyEarlierResultFile(ResultFileName, IsClassicResult)) {
    EndWithUnwritableResultFile();
  }
  OpenNamedStream(inputStream);
  OpenNamedStream(outputStream);
  OpenNamedStream(answerStream);
}
