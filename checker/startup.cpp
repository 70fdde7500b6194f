#include "startup.h"

#include "check_streams.h"
#include "parameters.h"
#include "cp866.h"
#include "platform/file_names.h"
#include "result_file.h"
#include "verdict.h"

ShortString ProgramName;

namespace {

constexpr auto kUsageHeading =
    cp866::Encode("Тестирующая программа должна вызываться со следующими параметрами:");
constexpr std::string_view kUsageParameters =
    " <input file> <output file> <answer file> [<result file>]";

// The part of a path after its last backslash; slashes and drive colons stay.
std::string_view AfterLastBackslash(std::string_view path) {
  const std::size_t backslash = path.rfind('\\');
  return backslash == std::string_view::npos ? path : path.substr(backslash + 1);
}

[[noreturn]] void FailUsage() {
  // The name is cut to 255 characters before its directories go, as a copy into the name does.
  const ShortString path = ShortString() + FileNameInCp866(ParamStr(0));
  ProgramName = ShortString() + QuotedName{std::string(AfterLastBackslash(path))};
  Finish(rcFail, ShortString(kUsageHeading) + "\r\n" + ProgramName + kUsageParameters);
}

}  // namespace

void StartUp() {
  const int count = ParamCount();
  if (count != 3 && count != 4) FailUsage();
  ResultFileName = count == 4 ? ParamStr(4) : "";
  CheckedFileNames = {std::string(ParamStr(1)), std::string(ParamStr(2)), std::string(ParamStr(3))};
  if (!ResultFileName.empty()) EmptyEarlierResultFile(ResultFileName);
  OpenStream(inputStream, ParamStr(1), roleInput);
  OpenStream(outputStream, ParamStr(2), roleOutput);
  OpenStream(answerStream, ParamStr(3), roleAnswer);
}
