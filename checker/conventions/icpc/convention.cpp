#include "conventions/icpc/convention.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#include "conventions/given_names.h"
#include "explanation.h"
#include "long_string.h"
#include "platform/console.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "result_file.h"

namespace {

constexpr int kAcceptedExitCode = 42;
constexpr int kRejectedExitCode = 43;
constexpr int kJudgeErrorExitCode = 1;

constexpr std::string_view kUsage =
    "usage: checker-icpc <input> <judge answer> <feedback dir> < <contestant output>";

// The feedback directory and what follows it, as the parameters give them. The reports go into
// the directory only once the jury files are named (isInUse).
struct Feedback {
  LongString directory;
  std::optional<LongString> firstFlag;  // none when nothing follows the directory
  bool isInUse = false;
};
Feedback feedback;

LongString FeedbackFile(std::string_view name) {
  return LongString(WithoutTrailingSeparators(feedback.directory)) + "/" + name;
}

// A file of the feedback directory, by its name there, written as WriteOwnFiles writes the run's
// own files; false where it cannot be.
bool WriteFeedback(std::string_view name, std::string_view text) {
  return feedback.isInUse && WriteOwnFiles({{FeedbackFile(name), text}}) == 1;
}

[[noreturn]] void EndWithJudgeError(std::string_view message) {
  if (!WriteFeedback("judgeerror.txt", message)) WriteStandardError(message);
  EndProcess(kJudgeErrorExitCode);
}

constexpr std::string_view kHelp =
    "Usage: checker-icpc <input> <judge answer> <feedback dir> < <contestant output>\n"
    "       checker-icpc --help | --version\n"
    "\n"
    "The checker as an output validator of the problem package format (problemtools, DOMjudge):\n"
    "judges the contestant's output, on standard input, against the judge answer: the distance\n"
    "and the time in it must each lie within 0.02 of the answer's. The reasons go into the\n"
    "feedback directory: judgemessage.txt for the jury, with the values behind a wrong answer,\n"
    "and teammessage.txt for the contestant, the verdict and its reason without the answer's\n"
    "values or any file name; after a failure of the check judgeerror.txt alone.\n"
    "The files may be read-only. No flags are defined: any flag is a failure of the check.\n"
    "\n"
    "Refused with the reason on standard error, nothing written: a first parameter that begins\n"
    "with - and names no file (a first -- ends the options), fewer than three names, an empty\n"
    "feedback directory name, a name given twice (the three must be different files), and a\n"
    "regular file as the feedback directory (a jury file in its place). A closed standard input\n"
    "is a failure of the check. No message is ever written into the input or the answer, by a\n"
    "link or otherwise, and a message file that cannot be written whole is removed again.\n"
    "\n"
    "Options (each alone, instead of the files):\n"
    "  --help     show this text and exit\n"
    "  --version  show the name and version and exit\n"
    "\n"
    "Exit status:\n"
    "  42   accepted\n"
    "  43   wrong answer or presentation error\n"
    "  1    failure of the check itself, such as a bad answer file, a slip in the parameters,\n"
    "       a flag, a closed standard input, a feedback directory that cannot be written, or\n"
    "       standard output refusing the text of --help or --version\n"
    "  255  keyboard interrupt\n"
    "\n"
    "Each message gives the checker's Russian text with its English meaning after it;\n"
    "checker(1) lists them all, under VERDICTS.\n"
    "The manual is checker-icpc(1): man checker-icpc, or doc/checker-icpc.1.html in the Windows\n"
    "release.\n";

// The checks of the parameters before the feedback directory is taken: a refusal ends the run
// with its reason on standard error only, as there is no feedback directory yet to write it into.
// Parameters swapped put a jury file, a regular file, where the directory belongs (or the
// directory twice).
void CheckParameters(const GivenParameters& parameters) {
  if (parameters.startsWithOption) {
    Finish(rcFail, LongString("checker-icpc takes no options, but was given ") +
                       NameInUtf8(parameters.names[0]));
  }
  if (parameters.count < 3) Finish(rcFail, kUsage);
  const ThreeNames juryNames = {parameters.names[0], parameters.names[1], parameters.names[2]};
  const LongString& directory = juryNames[2];
  if (directory.IsEmpty()) Finish(rcFail, "the feedback directory's name is empty");
  const ThreeFiles juryFiles = LookAtThreeFiles(juryNames);
  if (NameTheSameFile(juryNames, juryFiles)) {
    Finish(rcFail,
           "the input, the judge answer and the feedback directory must be three different files");
  }
  if (juryFiles[2] && juryFiles[2]->isRegular) {
    Finish(rcFail, LongString("the feedback directory is a file, not a directory: ") +
                       NameInUtf8(directory));
  }
}

// The input and the answer by name, the output on standard input.
CheckedFiles NameValidatorFiles() {
  const GivenParameters given = ParametersAfterProgramPath();
  CheckParameters(given);
  feedback.directory = given.names[2];
  if (given.count > 3) feedback.firstFlag = given.names[3];
  CheckedFiles files;
  files.input = given.names[0];
  files.answer = given.names[1];
  files.outputSource = OutputSource::kStandardInput;
  return files;
}

// Once the jury files are named, so that no report of a failure, whatever the order of the
// parameters, is written into one of them through the feedback directory.
void CheckNamedValidatorFiles() {
  feedback.isInUse = true;
  if (!StandardInputIsOpen()) Finish(rcFail, "standard input, the contestant's output, is closed");
  if (const std::optional<LongString>& flag = feedback.firstFlag) {
    Finish(rcFail, LongString("checker-icpc takes no flags, but was given ") + NameInUtf8(*flag) +
                       ": remove validator_flags from problem.yaml");
  }
}

[[noreturn]] void EndAsUnwritable(std::string_view name) {
  EndWithJudgeError(LongString("cannot write ") + NameInUtf8(FeedbackFile(name)) + "\n");
}

// The jury's message holds everything; the team's, which judges show the contestant, only what
// the contestant may see. A failure of the check is the jury's alone and gets no team message.
// Both messages are written or neither: a judge error leaves no verdict behind.
[[noreturn]] void ReportValidatorVerdict(const Verdict& verdict, ResultFile&&) {
  if (verdict.code == rcFail) EndWithJudgeError(CommentWithMeaning(verdict) + "\n");
  static constexpr std::string_view kMessages[] = {"judgemessage.txt", "teammessage.txt"};
  const std::size_t written =
      WriteOwnFiles({{FeedbackFile(kMessages[0]), VerdictLines(verdict)},
                     {FeedbackFile(kMessages[1]), ContestantLines(verdict)}});
  if (written < std::size(kMessages)) EndAsUnwritable(kMessages[written]);
  EndProcess(verdict.code == rcOk ? kAcceptedExitCode : kRejectedExitCode);
}

constexpr Convention IcpcConvention() {
  Convention convention;
  convention.help = kHelp;
  convention.version = "checker-icpc " JUDGE_VERSION "\n";
  convention.writeFailure = "checker-icpc: cannot write to standard output\n";
  convention.failureExitCode = kJudgeErrorExitCode;
  convention.takeArguments = TakeGivenArguments;
  convention.nameFiles = NameValidatorFiles;
  convention.checkNamedFiles = CheckNamedValidatorFiles;
  convention.report = ReportValidatorVerdict;
  return convention;
}

}  // namespace

constexpr Convention kIcpcConvention = IcpcConvention();
