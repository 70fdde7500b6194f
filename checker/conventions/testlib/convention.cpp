#include "conventions/testlib/convention.h"

#include <cstddef>
#include <string_view>
#include <utility>

#include "conventions/given_names.h"
#include "conventions/testlib/testlib_result.h"
#include "explanation.h"
#include "long_string.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "result_file.h"

namespace {

constexpr std::string_view kUsage =
    "usage: checker-testlib <input> <output> <answer> [<result file> [-appes]]";

bool appes = false;     // the result file in XML
bool byEjudge = false;  // ejudge's call: what follows the answer is ejudge's, no result file

// ejudge builds a checker's source with -DEJUDGE.
#if defined(EJUDGE)
constexpr bool kBuiltForEjudge = true;
#else
constexpr bool kBuiltForEjudge = false;
#endif

// After the answer ejudge passes the test's .inf file (use_info) and two folders (use_tgz).
constexpr std::size_t kMostEjudgeExtras = 3;

// ejudge sets EJUDGE=1 in a checker's environment.
bool RunByEjudge() {
  return kBuiltForEjudge || EnvironmentValue("EJUDGE").View() == "1";
}

bool IsAppesFlag(std::string_view parameter) {
  return parameter == "-appes" || parameter == "-APPES";
}

bool IsDecimalNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// ejudge's scoring checker gives the test's score on standard output, which ejudge reads after a
// wrong answer or an acceptance (in its testlib mode it reads standard error instead, where a line
// that is no "points N" scores by the exit code): the test's whole score, EJUDGE_MAX_SCORE, for an
// acceptance, 0 for any other verdict. Where EJUDGE_MAX_SCORE is no decimal number an acceptance
// writes nothing, and ejudge gives it the whole score by default. A failure writes none: ejudge
// reads no score after it.
void WriteEjudgeScore(const Outcome& outcome) {
  if (!byEjudge || EnvironmentValue("EJUDGE_SCORING_CHECKER").View() != "1") return;
  if (outcome.exitCode == kFailure.exitCode) return;
  const LongString whole = EnvironmentValue("EJUDGE_MAX_SCORE");
  if (outcome.exitCode != kAccepted.exitCode) {
    WriteStandardOutput("0\n");
  } else if (IsDecimalNumber(whole)) {
    WriteStandardOutput(whole + "\n");
  }
}

Outcome OutcomeOf(ResultCode code) {
  switch (code) {
    case rcOk:
      return kAccepted;
    case rcWrongAnswer:
      return kWrongAnswer;
    case rcFail:
      return kFailure;
    default:
      return kPresentationError;
  }
}

LongString ResultFileText(const Outcome& outcome, std::string_view message) {
  return appes ? ResultXml(outcome, message) : LongString(message);
}

// Standard error is shown to contestants by some judges: it gets the contestant's words, never
// the jury's data.
[[noreturn]] void End(const Outcome& outcome, const Verdict& verdict) {
  WriteEjudgeScore(outcome);
  WriteStandardError(LongString(outcome.word) + " " + ContestantLine(verdict) + "\n");
  EndProcess(outcome.exitCode);
}

constexpr std::string_view kHelp =
    "Usage: checker-testlib <input> <output> <answer> [<result file> [-appes]]\n"
    "       checker-testlib --help | --version\n"
    "\n"
    "The checker in the convention of testlib-style judges: judges the contestant's output file\n"
    "against the answer file: the distance and the time in it must each lie within 0.02 of the\n"
    "answer's. The verdict is the exit code and a line on standard error, in words that a\n"
    "contestant may see: no value of the answer, no file name, no reason of a failure of the\n"
    "check. A result file, when named, gets the whole message with the values, or with -appes\n"
    "(or -APPES) the verdict as XML. The files may be read-only.\n"
    "\n"
    "A first parameter that begins with - and names no file is the usage failure, with nothing\n"
    "opened or written; a first -- ends the options. The result file is left untouched, and the\n"
    "run fails, when it is one of the checked files, has more than one name (hard links), or\n"
    "holds anything but a result of this program (its message, its XML, or their start). An\n"
    "empty result name is the usage failure.\n"
    "\n"
    "Run by ejudge (EJUDGE=1 in the environment, or built with -DEJUDGE), up to three arguments\n"
    "after the answer are ejudge's own (the test's .inf file, the use_tgz folders) and are never\n"
    "opened: there is no result file. With EJUDGE_SCORING_CHECKER=1 standard output gets the\n"
    "test's score: EJUDGE_MAX_SCORE for an acceptance, 0 for a wrong answer or a presentation\n"
    "error, nothing after a failure.\n"
    "\n"
    "Options (each alone, instead of the files):\n"
    "  --help     show this text and exit\n"
    "  --version  show the name and version and exit\n"
    "\n"
    "Exit status, with or without a result file:\n"
    "  0    accepted\n"
    "  1    wrong answer\n"
    "  2    presentation error\n"
    "  3    failure of the check itself, such as a bad answer file or command line, or\n"
    "       standard output refusing the text of --help or --version\n"
    "  255  keyboard interrupt\n"
    "\n"
    "Each message gives the checker's Russian text with its English meaning after it;\n"
    "checker(1) lists them all, under VERDICTS.\n"
    "The manual is checker-testlib(1): man checker-testlib, or doc/checker-testlib.1.html in the\n"
    "Windows release.\n";

// Whether the parameters are a call form: three files, then a result file (whose name is not
// empty) and -appes where given; in ejudge's call, three files and ejudge's own after them.
bool IsCallForm(const GivenParameters& parameters) {
  const std::size_t count = parameters.count;
  if (count < 3) return false;
  if (byEjudge) return count <= 3 + kMostEjudgeExtras;
  if (count == 3) return true;
  const auto& names = parameters.names;
  return count <= 5 && !names[3].IsEmpty() && (count == 4 || IsAppesFlag(names[4]));
}

// The three files by name, then a result file and -appes where given; never in ejudge's call,
// whose arguments after the answer are its jury's files, never opened.
CheckedFiles NameTestlibFiles() {
  byEjudge = RunByEjudge();
  const GivenParameters given = ParametersAfterProgramPath();
  if (given.startsWithOption || !IsCallForm(given)) Finish(rcFail, kUsage);
  CheckedFiles files;
  if (!byEjudge && given.count >= 4) {
    files.resultFile = given.names[3];
    appes = given.count == 5;
  }
  files.input = given.names[0];
  files.output = given.names[1];
  files.answer = given.names[2];
  files.isOwnResult = IsTestlibResult;
  return files;
}

// The result file, which the judges that name one read for the jury, gets the whole message.
[[noreturn]] void ReportTestlibVerdict(const Verdict& verdict, ResultFile&& resultFile) {
  const Outcome outcome = OutcomeOf(verdict.code);
  // A result file that cannot be written, or holds other data, stays as it is.
  if (!resultFile.IsNamed() || verdict.reason == Reason::kCannotWriteResult) {
    End(outcome, verdict);
  }
  const FileSubject file{FileRole::kResult, resultFile.Name()};  // kept once handed back
  if (!WriteResultFile(std::move(resultFile), ResultFileText(outcome, VerdictLine(verdict)))) {
    End(kFailure, Verdict{rcFail, Reason::kCannotWriteResult, file});
  }
  End(outcome, verdict);
}

constexpr Convention TestlibConvention() {
  Convention convention;
  convention.help = kHelp;
  convention.version = "checker-testlib " JUDGE_VERSION "\n";
  convention.writeFailure = "checker-testlib: cannot write to standard output\n";
  convention.failureExitCode = kFailure.exitCode;
  convention.takeArguments = TakeGivenArguments;
  convention.nameFiles = NameTestlibFiles;
  convention.report = ReportTestlibVerdict;
  return convention;
}

}  // namespace

constexpr Convention kTestlibConvention = TestlibConvention();
