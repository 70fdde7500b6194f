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

std::string resultFileName;  // empty: none
bool appes = false;          // the result file in XML

bool IsAppesFlag(std::string_view parameter) {
  return parameter == "-appes" || parameter == "-APPES";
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

std::string ResultFileText(const Outcome& outcome, const std::string& message) {
  if (!appes) return message;
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome = \"" +
         std::string(outcome.xml) + "\">" + EscapedForXml(message) + "</result>";
}

[[noreturn]] void End(const Outcome& outcome, const std::string& message) {
  WriteStandardError(std::string(outcome.word) + " " + message + "\n");
  std::exit(outcome.exitCode);
}

}  // namespace

void StartTestlibChecker(const std::vector<std::string>& arguments) {
  const std::size_t count = arguments.size() - (arguments.empty() ? 0 : 1);
  if (count < 3 || count > 5 || (count == 5 && !IsAppesFlag(arguments[5]))) {
    Finish(rcFail, ShortString(kUsage));
  }
  NameStream(inputStream, arguments[1], roleInput);
  NameStream(outputStream, arguments[2], roleOutput);
  NameStream(answerStream, arguments[3], roleAnswer);
  if (count >= 4) {
    resultFileName = arguments[4];
    appes = count == 5;
    EmptyEarlierResultFile(resultFileName);
  }
  OpenNamedStreamWithoutProbe(inputStream);
  OpenNamedStreamWithoutProbe(outputStream);
  OpenNamedStreamWithoutProbe(answerStream);
}

void ReportVerdict(const Verdict& verdict) {
  const Outcome outcome = OutcomeOf(verdict.code);
  const std::string message = VerdictLine(verdict, foundDiscrepancy);
  if (resultFileName.empty()) End(outcome, message);
  if (!WriteResultFile(resultFileName, ResultFileText(outcome, message))) {
    DiscardResultFile(resultFileName);
    End(kFailure,
        TextWithMeaning(ShortString(texts::kCannotWriteResult) + FileNameInCp866(resultFileName)));
  }
  End(outcome, message);
}
