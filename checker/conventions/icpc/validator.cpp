/*
 * Turns a verdict into an exit code and a text in the feedback directory. NameValidatorFiles puts
 * the directory's name into feedbackDirectory, which the reporting functions share.
 * ReportValidatorVerdict later writes the verdict's lines there and exits, or hands a failure to
 * EndWithJudgeError. Until the directory is named, a failure's text goes to standard error.
 */
#include "conventions/icpc/validator.h"

#include <cstdlib>
#include <string_view>

#include "conventions/given_names.h"
#include "explanation.h"
#include "platform/console.h"
#include "platform/file_names.h"
#include "result_file.h"

namespace {

constexpr int kAcceptedExitCode = 42;
constexpr int kRejectedExitCode = 43;
constexpr int kJudgeErrorExitCode = 1;

constexpr std::string_view kUsage =
    "usage: checker-icpc <input> <judge answer> <feedback dir> < <contestant output>";

std::string feedbackDirectory;  // empty until the parameters have named it

// Trailing separators go first, so "out" and "out/" both lead to "out/judgemessage.txt".
LongString FeedbackFile(std::string_view name) {
  return LongString(WithoutTrailingSeparators(feedbackDirectory)) + "/" + name;
}

// A feedback file that cannot be written leaves its text to standard error.
bool WriteFeedback(std::string_view name, const std::string& text) {
  // The emptiness test must come first: without a directory the path would begin with "/" and
  // point at the root.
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

// The input and the answer by name, the output on standard input.
CheckedFiles NameValidatorFiles() {
  const std::vector<std::string>& arguments = GivenArguments();
  // The program's path is entry 0, so three parameters make a size of 4. With fewer,
  // feedbackDirectory is still empty and the usage text reaches standard error.
  if (arguments.size() < 4) Finish(rcFail, kUsage);
  // Set ahead of the flag check, so that the refusal of a flag can go into judgeerror.txt.
  feedbackDirectory = arguments[3];
  if (arguments.size() > 4) {
    const std::string flag(QuotedNameInUtf8(FileNameInCp866(arguments[4]).bytes.View()).View());
    Finish(rcFail, "checker-icpc takes no flags, but was given " + flag);
  }
  return {arguments[1], "", arguments[2], false};
}

[[noreturn]] void ReportValidatorVerdict(const Verdict& verdict) {
  // Failures must leave here, because the last line gives 43 to every code but rcOk.
  if (verdict.code == rcFail) EndWithJudgeError(CommentWithMeaning(verdict) + "\n");
  // Without its message even an accepted run ends with 1, so 42 and 43 are given only once
  // judgemessage.txt is written.
  if (!WriteFeedback("judgemessage.txt", VerdictLines(verdict))) {
    EndWithJudgeError("cannot write " + std::string(FeedbackFile("judgemessage.txt").View()) +
                      "\n");
  }
  std::exit(verdict.code == rcOk ? kAcceptedExitCode : kRejectedExitCode);
}

}  // namespace

// The judge error code serves here too, so a refused help text ends with 1 and cannot pass for a
// verdict.
const Convention kValidatorConvention{"checker-icpc",
                                      kHelp,
                                      "checker-icpc " JUDGE_VERSION "\n",
                                      "checker-icpc: cannot write to standard output\n",
                                      kJudgeErrorExitCode,
                                      TakeGivenArguments,
                                      NameValidatorFiles,
                                      ReportValidatorVerdict};
