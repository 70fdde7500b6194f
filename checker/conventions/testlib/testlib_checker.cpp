/*
 * Turns the command line into three named, opened streams and, once a verdict exists, turns that
 * verdict into an exit code, a line on standard error and, if asked for, a result file.
 * StartTestlibChecker has to run first: it sets the file-wide result name and XML flag that
 * ReportVerdict and ResultFileText read later. ReportVerdict maps the verdict to an Outcome,
 * writes the result file before anything else, and ends the process through End.
 */
#include "conventions/testlib/testlib_checker.h"

#include <cstdlib>
#include <string_view>

#include "check_streams.h"
#include "comparison.h"
#include "explanation.h"
#include "platform/console.h"
#include "platform/file_names.h"
#include "result_file.h"
#include "texts.h"
#include "verdict.h"

namespace {

constexpr std::string_view kUsage =
    "usage: checker-testlib <input> <output> <answer> [<result file> [-appes]]";

// How testlib's judges read each verdict.
struct Outcome {
  int exitCode;
  std::string_view word;  // first on the line of standard error
  std::string_view xml;   // the outcome attribute of -appes
};

constexpr Outcome kAccepted{0, "ok", "accepted"};
constexpr Outcome kWrongAnswer{1, "wrong answer", "wrong-answer"};
constexpr Outcome kPresentationError{2, "wrong output format", "presentation-error"};
constexpr Outcome kFailure{3, "FAIL", "fail"};

// Set only after the parameter count has passed, so a usage failure finds it empty and writes no
// result file.
LongString resultFileName;  // empty: none
bool appes = false;          // the result file in XML

bool IsAppesFlag(std::string_view parameter) {
  return parameter == "-appes" || parameter == "-APPES";
}

// Every code without a case of its own, partial ones included, falls to the default and ends as a
// presentation error, exit code 2.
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

// Works in one pass over the source characters, so the ampersand of an entity just added is not
// escaped again: "a<b" becomes "a&lt;b".
std::string EscapedForXml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The plain form holds the message alone, without the outcome word; only the XML form names the
// outcome.
std::string ResultFileText(const Outcome& outcome, const std::string& message) {
  if (!appes) return message;
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome = \"" +
         std::string(outcome.xml) + "\">" + EscapedForXml(message) + "</result>";
}

// Does not return, so callers need no else after it, and whatever must reach the result file has
// to be written before the call.
[[noreturn]] void End(const Outcome& outcome, const std::string& message) {
  WriteStandardError(std::string(outcome.word) + " " + message + "\n");
  std::exit(outcome.exitCode);
}

constexpr std::string_view kHelp =
    "Usage: checker-testlib <input> <output> <answer> [<result file> [-appes]]\n"
    "       checker-testlib --help | --version\n"
    "\n"
    "The checker in the convention of testlib-style judges: judges the contestant's output file\n"
    "against the answer file: the distance and the time in it must each lie within 0.02 of the\n"
    "answer's. The verdict is the exit code and a line on standard error; a result file, when\n"
    "named, gets the message, or with -appes (or -APPES) the verdict as XML. The files may be\n"
    "read-only.\n"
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
    "The manual is checker-testlib(1): man checker-testlib, or doc/checker-testlib.1.html in the\n"
    "Windows release.\n";

}  // namespace

const ProgramInformation kTestlibCheckerInformation{
    "checker-testlib", kHelp, "checker-testlib " JUDGE_VERSION "\n", kFailure.exitCode};

void StartTestlibChecker(const std::vector<std::string>& arguments) {
  // Leaves out the program's path; the test for an empty vector keeps the unsigned subtraction
  // from wrapping around.
  const std::size_t count = arguments.size() - (arguments.empty() ? 0 : 1);
  // arguments[5] is read only when count is 5, that is, with six strings in the vector. The
  // indexing below relies on Finish ending the run.
  if (count < 3 || count > 5 || (count == 5 && !IsAppesFlag(arguments[5]))) {
    Finish(rcFail, ShortString(kUsage));
  }
  NameStream(inputStream, arguments[1], roleInput);
  NameStream(outputStream, arguments[2], roleOutput);
  NameStream(answerStream, arguments[3], roleAnswer);
  if (count >= 4) {
    resultFileName = LongString(arguments[4]);
    // A fifth parameter can only be the flag here, as the check above turned away anything else.
    appes = count == 5;
    EmptyEarlierResultFile(resultFileName, nullptr);
  }
  OpenNamedStreamWithoutProbe(inputStream);
  OpenNamedStreamWithoutProbe(outputStream);
  OpenNamedStreamWithoutProbe(answerStream);
}

void ReportVerdict(const Verdict& verdict) {
  const Outcome outcome = OutcomeOf(verdict.code);
  const std::string message = VerdictLine(verdict, foundDiscrepancy);
  if (resultFileName.IsEmpty()) End(outcome, message);
  // A result that cannot be written overrides the verdict: even an accepted output then ends with
  // FAIL and exit code 3.
  if (!WriteResultFile(resultFileName, ResultFileText(outcome, message))) {
    DiscardResultFile(resultFileName);
    End(kFailure,
        TextWithMeaning(ShortString(texts::kCannotWriteResult) + FileNameInCp866(resultFileName)));
  }
  End(outcome, message);
}
