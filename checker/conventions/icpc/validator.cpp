#include "conventions/icpc/validator.h"

#include <cstdlib>
#include <string_view>

#include "check_streams.h"
#include "comparison.h"
#include "explanation.h"
#include "platform/console.h"
#include "platform/file_names.h"
#include "result_file.h"
#include "text_in_utf8.h"
#include "verdict.h"

namespace {

constexpr int kAcceptedExitCode = 42;
constexpr int kRejectedExitCode = 43;
constexpr int kJudgeErrorExitCode = 1;

constexpr std::string_view kUsage =
    "usage: checker-icpc <input> <judge answer> <feedback dir> < <contestant output>";

std::string feedbackDirectory;  // empty until the parameters have named it

LongString FeedbackFile(std::string_view name) {
  return LongString(WithoutTrailingSeparators(feedbackDirectory)) + "/" + name;
}

// A feedback file that cannot be written leaves its text to standard error.
bool WriteFeedback(std::string_view name, const std::string& text) {
  return !feedbackDirectory.empty() && WriteResultFile(FeedbackFile(name), text);
}

[[noreturn]] void EndWithJudgeError(const std::string& message) {
  if (!WriteFeedback("judgeerror.txt", message)) WriteStandardError(message);
  std::exit(kJudgeErrorExitCode);
}

constexpr std::string_view kHelp =
    "Usage: checker-icpc <input> <judge answer> <feedback dir> < <contestant output>\n"
    "       checker-icpc --help | --version\n"
    "\n"
    "The checker as an output validator of the problem package format (problemtools, DOMjudge):\n"
    "judges the contestant's output, on standard input, against the judge answer: the distance\n"
    "and the time in it must each lie within 0.02 of the answer's. The reasons go into the\n"
    "feedback directory: judgemessage.txt, or judgeerror.txt after a failure of the check.\n"
    "The files may be read-only. No flags are defined: any flag is a failure of the check.\n"
    "\n"
    "Options (each alone, instead of the files):\n"
    "  --help     show this text and exit\n"
    "  --version  show the name and version and exit\n"
    "\n"
    "Exit status:\n"
    "  42   accepted\n"
    "  43   wrong answer or presentation error\n"
    "  1    failure of the check itself, such as a bad answer file, a flag or a feedback\n"
    "       directory that cannot be written, or standard output refusing the text of --help\n"
    "       or --version\n"
    "  255  keyboard interrupt\n"
    "\n"
    "The manual is checker-icpc(1): man checker-icpc, or doc/checker-icpc.1.html in the Windows\n"
    "release.\n";

}  // namespace

const ProgramInformation kValidatorInformation{
    "checker-icpc", kHelp, "checker-icpc " JUDGE_VERSION "\n", kJudgeErrorExitCode};

void StartValidator(const std::vector<std::string>& arguments) {
  if (arguments.size() < 4) Finish(rcFail, ShortString(kUsage));
  feedbackDirectory = arguments[3];
  if (arguments.size() > 4) {
    Finish(rcFail, ShortString("checker-icpc takes no flags, but was given ") +
                       FileNameInCp866(arguments[4]));
  }
  NameStream(inputStream, arguments[1], roleInput);
  NameStream(outputStream, "", roleOutput);  // standard input
  NameStream(answerStream, arguments[2], roleAnswer);
  OpenNamedStreamWithoutProbe(inputStream);
  OpenStreamOnStandardInput(outputStream);
  OpenNamedStreamWithoutProbe(answerStream);
}

void ReportVerdict(const Verdict& verdict) {
  if (verdict.code == rcFail) EndWithJudgeError(TextWithMeaning(verdict.comment) + "\n");
  if (!WriteFeedback("judgemessage.txt", VerdictLines(verdict, foundDiscrepancy))) {
    EndWithJudgeError("cannot write " + std::string(FeedbackFile("judgemessage.txt").View()) +
                      "\n");
  }
  std::exit(verdict.code == rcOk ? kAcceptedExitCode : kRejectedExitCode);
}
