// The built checker, run on small fixtures: each row gives the files, the command line, and what
// the harness sees (exit code, result file, console text). The checker's console is standard
// error, which is no terminal there: plain UTF-8 text without colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "child_process.h"
#include "cms_reading.h"
#include "expected_texts.h"

namespace {

using namespace expected;

// Which programs a row runs in: every checker, judged by the verdict it must give there (the
// rows on how checker itself reads its command line are its own), or checker alone.
enum Conventions { kEveryConvention, kCheckerOnly };

struct Row {
  std::string name;
  Files files;
  std::vector<std::string> arguments;
  int exit_code;
  std::optional<std::string> result;  // the file "res" as UTF-8 text, or nullopt: not there
  std::string console;
  std::string argv0 = "checker";
  Conventions conventions = kEveryConvention;
};

const std::vector<std::string> kThreeFiles = {"in", "out", "ans"};
const std::vector<std::string> kWithResult = {"in", "out", "ans", "res"};

// An earlier run's verdict, longer than an acceptance: ASCII, so the same in code page 866.
const std::string kEarlierVerdict = ResultLines(1, "WA", "Error in distance");

// The test input is never read; it is there unless a row says otherwise.
Files OutputAndAnswer(std::string output, std::string answer) {
  return {{"in", "anything"}, {"out", std::move(output)}, {"ans", std::move(answer)}};
}

std::string Repeated(char c, std::size_t count) {
  return std::string(count, c);
}

// 2,000 bytes that begin as a verdict, far longer than any verdict is.
const std::string kVerdictAndMore = kEarlierVerdict + Repeated('7', 2000 - kEarlierVerdict.size());

// A path of about 300 characters, in directories since one name holds at most 255.
const std::string kLongPath =
    Repeated('d', 100) + "/" + Repeated('e', 100) + "/" + Repeated('f', 98) + ".ans";

// The first n UTF-8 characters of a text (the checker cuts at 255 code page 866 bytes, one per
// character).
std::string FirstCharacters(const std::string& text, std::size_t n) {
  std::size_t position = 0;
  for (std::size_t taken = 0; taken < n && position < text.size(); ++taken) {
    ++position;
    while (position < text.size() && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80) {
      ++position;
    }
  }
  return text.substr(0, position);
}

// The console line of a comment cut to 255 characters together with its blanks and line end.
std::string CutConsoleLine(const std::string& verdict, const std::string& comment) {
  return verdict + FirstCharacters(" " + comment + " \r\n", 255);
}

// A name longer than a file name may be, so that no file can be opened under it.
const std::string kTooLongName = Repeated('n', 300);

const std::string kWord255 = Repeated('0', 254) + "3";
const std::string kWord256 = Repeated('0', 255) + "3";
// A file is read a page first, then a whole buffer at a time: its reads end at these offsets.
constexpr std::size_t kFirstRead = 4096;
constexpr std::size_t kBuffer = 256 * 1024;
constexpr std::size_t kSecondReadEnd = kFirstRead + kBuffer;

std::vector<Row> Rows() {
  return {
      // Verdicts.
      {"accepted", OutputAndAnswer("3 4\n", "3 4\n"), kThreeFiles, 0, {}, Accepted()},
      {"accepted_with_trailing_separators",
       OutputAndAnswer("3\t4 \r\n\n  \t", "3 4"),
       kThreeFiles,
       0,
       {},
       Accepted()},
      {"accepted_below_and_above",
       OutputAndAnswer("0.985 1.015", "1 1"),
       kThreeFiles,
       0,
       {},
       Accepted()},
      {"accepted_without_input_file",
       {{"out", "3 4"}, {"ans", "3 4"}},
       kThreeFiles,
       0,
       {},
       Accepted()},
      {"input_file_not_read",
       {{"in", "x y z"}, {"out", "3 4"}, {"ans", "3 4 not read"}},
       kThreeFiles,
       0,
       {},
       Accepted()},
      {"extra_word_downgrades_acceptance",
       OutputAndAnswer("3 4 x", "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(kExtraOutput)},
      {"form_feed_after_numbers_is_extra",
       OutputAndAnswer("3 4 \f", "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(kExtraOutput)},
      {"wrong_distance_first",
       OutputAndAnswer("9 9", "5 7"),
       kThreeFiles,
       1,
       {},
       WrongAnswer(kErrorInDistance)},
      {"wrong_time",
       OutputAndAnswer("5.01 9", "5 7"),
       kThreeFiles,
       1,
       {},
       WrongAnswer(kErrorInTime)},
      {"wrong_time_ignores_extra_word",
       OutputAndAnswer("3 9 x", "3 4"),
       kThreeFiles,
       1,
       {},
       WrongAnswer(kErrorInTime)},
      {"accepted_into_result_file", OutputAndAnswer("3 4", "3 4"), kWithResult, 0,
       ResultLines(0, kAccepted, ""), ""},
      {"wrong_answer_into_result_file", OutputAndAnswer("9 9", "5 7"), kWithResult, 0,
       ResultLines(1, kWrongAnswer, kErrorInDistance), ""},
      {"extra_word_into_result_file", OutputAndAnswer("3 4 x", "3 4"), kWithResult, 0,
       ResultLines(2, kPresentationError, kExtraOutput), ""},
      {"earlier_longer_verdict_replaced_whole",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"res", kEarlierVerdict}},
       kWithResult,
       0,
       ResultLines(0, kAccepted, ""),
       ""},
      {"interrupted_earlier_verdict_replaced",
       {{"in", ""}, {"out", "9 9"}, {"ans", "5 7"}, {"res", kEarlierVerdict.substr(0, 30)}},
       kWithResult,
       0,
       ResultLines(1, kWrongAnswer, kErrorInDistance),
       ""},
      {"earlier_verdict_gone_after_a_failure",
       {{"in", ""}, {"out", "3 4"}, {"res", kEarlierVerdict}},
       kWithResult,
       5,
       "",
       Failure(kUnexpectedEnd + " (ans)")},

      // A result file that holds anything but a verdict, or the start of one, is never touched.
      {"result_file_with_other_data_kept",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"res", "3 4\n"}},
       kWithResult,
       5,
       "3 4\n",
       Failure(kCannotWriteResult + "res")},
      {"result_file_with_a_verdict_and_more_kept",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"res", kEarlierVerdict + "3 4"}},
       kWithResult,
       5,
       kEarlierVerdict + "3 4",
       Failure(kCannotWriteResult + "res")},
      {"result_file_longer_than_any_verdict_kept",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"res", kVerdictAndMore}},
       kWithResult,
       5,
       kVerdictAndMore,
       Failure(kCannotWriteResult + "res")},
      {"result_file_with_a_changed_verdict_kept",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"res", "x" + kEarlierVerdict.substr(1)}},
       kWithResult,
       5,
       "x" + kEarlierVerdict.substr(1),
       Failure(kCannotWriteResult + "res")},
      {"name_typed_twice_keeps_the_answer",
       {{"in", ""}, {"out", "3 4"}, {"res", "3 4"}},
       {"in", "out", "out", "res"},
       5,
       "3 4",
       Failure(kCannotWriteResult + "res")},
      {"other_data_kept_before_a_reading_failure",
       {{"in", ""}, {"out", "3 4"}, {"ans", "x"}, {"res", "jury data"}},
       kWithResult,
       5,
       "jury data",
       Failure(kCannotWriteResult + "res")},

      // The tolerance, judged on extended values.
      {"difference_equal_to_tolerance",
       OutputAndAnswer("0.02 0", "0 0"),
       kThreeFiles,
       0,
       {},
       Accepted()},
      {"one_against_1_02_accepted",
       OutputAndAnswer("1.02 0", "1.00 0"),
       kThreeFiles,
       0,
       {},
       Accepted()},
      {"ten_against_10_02_rejected",
       OutputAndAnswer("10.02 0", "10.00 0"),
       kThreeFiles,
       1,
       {},
       WrongAnswer(kErrorInDistance)},
      {"time_just_beyond_tolerance",
       OutputAndAnswer("0 0.0200000000000000001", "0 0"),
       kThreeFiles,
       1,
       {},
       WrongAnswer(kErrorInTime)},
      {"distance_difference_beyond_range",
       OutputAndAnswer("-1e4932 0", "1e4932 0"),
       kThreeFiles,
       1,
       {},
       WrongAnswer(kErrorInDistance)},
      {"time_difference_beyond_range",
       OutputAndAnswer("0 1.1e4932", "0 -1.1e4932"),
       kThreeFiles,
       1,
       {},
       WrongAnswer(kErrorInTime)},

      // Missing and unreadable files.
      {"output_missing",
       {{"in", ""}, {"ans", "3 4"}},
       kThreeFiles,
       2,
       {},
       PresentationError(kMissingFile + "out")},
      {"output_and_answer_missing",
       {{"in", ""}},
       kThreeFiles,
       2,
       {},
       PresentationError(kMissingFile + "out")},
      {"output_missing_into_result_file",
       {{"in", ""}},
       kWithResult,
       0,
       ResultLines(2, kPresentationError, kMissingFile + "out"),
       ""},
      {"output_through_a_file_is_missing",
       {{"in", ""}, {"ans", "3 4"}},
       {"in", "ans/out", "ans"},
       2,
       {},
       PresentationError(kMissingFile + "ans/out")},
      {"output_that_cannot_be_opened_fails",
       {{"in", ""}, {"ans", "3 4"}},
       {"in", kTooLongName, "ans"},
       5,
       {},
       CutConsoleLine(kFailure, kOpenError + kTooLongName)},
      {"output_is_the_null_device",
       {{"in", ""}, {"ans", "3 4"}},
       {"in", NullDevice(), "ans"},
       2,
       {},
       PresentationError(kUnexpectedEnd)},
      {"answer_missing",
       {{"in", ""}, {"out", "3 4"}},
       kThreeFiles,
       5,
       {},
       Failure(kUnexpectedEnd + " (ans)")},
      {"failure_never_reaches_result_file",
       {{"in", ""}, {"out", "3 4"}},
       kWithResult,
       5,
       {},
       Failure(kUnexpectedEnd + " (ans)")},
      {"output_is_a_directory",
       {{"in", ""}, {"out/file", ""}, {"ans", "3 4"}},
       kThreeFiles,
       5,
       {},
       Failure(kOpenError + "out")},
      {"input_is_a_directory",
       {{"in/file", ""}, {"out", "3 4"}, {"ans", "3 4"}},
       kThreeFiles,
       5,
       {},
       Failure(kOpenError + "in")},
      {"answer_opens_only_for_reading",
       {{"in", ""}, {"out", "3 4"}},
       {"in", "out", "/sys/kernel/uevent_seqnum"},
       5,
       {},
       Failure(kOpenError + "/sys/kernel/uevent_seqnum")},
      {"output_read_fails",
       {{"in", ""}, {"ans", "3 4"}},
       {"in", "/proc/self/mem", "ans"},
       5,
       {},
       Failure(kReadError)},
      {"answer_read_fails",
       {{"in", ""}, {"out", "3 4"}},
       {"in", "out", "/proc/self/mem"},
       5,
       {},
       Failure(kReadError + " (/proc/self/mem)")},

      // Numbers that are not there or are not reals.
      {"output_empty",
       OutputAndAnswer("", "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(kUnexpectedEnd)},
      {"output_only_separators",
       OutputAndAnswer(" \t\r\n\r\n ", "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(kUnexpectedEnd)},
      {"output_one_number",
       OutputAndAnswer("3", "9 9"),
       kThreeFiles,
       2,
       {},
       PresentationError(kUnexpectedEnd)},
      {"answer_one_number_read_before_output_time",
       OutputAndAnswer("3 x", "3"),
       kThreeFiles,
       5,
       {},
       Failure(kUnexpectedEnd + " (ans)")},
      {"output_not_a_real",
       OutputAndAnswer("3 4,5", "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(NotAReal("4,5"))},
      {"answer_not_a_real",
       OutputAndAnswer("3 4", "3 abc"),
       kThreeFiles,
       5,
       {},
       Failure(NotAReal("abc") + " (ans)")},
      {"word_quoted_as_the_screen_shows_it",
       OutputAndAnswer("\x80\xAF\xE0\xFF\x01\x1B[2J 4", "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(NotAReal("Апр\u00A0☺←[2J"))},
      // The screen shows a NUL as a blank; the other conventions' texts never do.
      {"nul_in_an_output_word",
       OutputAndAnswer(std::string("1\0002 4", 5), "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(NotAReal("1 2"))},
      {"answer_not_a_real_into_result_file_fails",
       OutputAndAnswer("3 4", "x 4"),
       kWithResult,
       5,
       {},
       Failure(NotAReal("x") + " (ans)")},

      // Byte 26 ends a file; form feed and vertical tab are no separators.
      {"end_mark_hides_the_rest",
       OutputAndAnswer("1.5 2.5\x1A junk", "1.5 2.5"),
       kThreeFiles,
       0,
       {},
       Accepted()},
      {"end_mark_before_second_number",
       OutputAndAnswer("1.5\x1A"
                       "2.5",
                       "1.5 2.5"),
       kThreeFiles,
       2,
       {},
       PresentationError(kUnexpectedEnd)},
      {"end_mark_in_answer",
       OutputAndAnswer("1.5 2.5",
                       "1.5\x1A"
                       "2.5"),
       kThreeFiles,
       5,
       {},
       Failure(kUnexpectedEnd + " (ans)")},
      {"end_mark_first",
       OutputAndAnswer("\x1A"
                       "3 4",
                       "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(kUnexpectedEnd)},
      {"form_feed_joins_numbers",
       OutputAndAnswer("3\f4", "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(NotAReal("3♀4"))},
      {"vertical_tab_joins_numbers",
       OutputAndAnswer("3\v4", "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(NotAReal("3♂4"))},
      {"form_feed_in_answer",
       OutputAndAnswer("3 4", "3\f4"),
       kThreeFiles,
       5,
       {},
       Failure(NotAReal("3♀4") + " (ans)")},
      {"carriage_return_and_line_feed",
       OutputAndAnswer("3\r\n4", "3\r\n4\r\n"),
       kThreeFiles,
       0,
       {},
       Accepted()},
      {"line_feed_alone", OutputAndAnswer("3\n4", "3 4"), kThreeFiles, 0, {}, Accepted()},
      {"carriage_return_alone", OutputAndAnswer("3\r4", "3 4"), kThreeFiles, 0, {}, Accepted()},

      // Words of 255 and 256 bytes, and the texts cut at 255 characters.
      {"output_word_of_255",
       OutputAndAnswer(kWord255 + " 4", "3 4"),
       kThreeFiles,
       0,
       {},
       Accepted()},
      {"answer_word_of_255",
       OutputAndAnswer("3 4", kWord255 + " 4"),
       kThreeFiles,
       0,
       {},
       Accepted()},
      {"output_word_of_256",
       OutputAndAnswer(kWord256 + " 4", "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(kLineTooLong)},
      // Its first byte the last of the first read: the rest comes with the next one.
      {"output_word_of_256_across_the_first_read_edge",
       OutputAndAnswer(Repeated(' ', kFirstRead - 1) + kWord256 + " 4", "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(kLineTooLong)},
      {"answer_word_of_256",
       OutputAndAnswer("3 4", kWord256 + " 4"),
       kThreeFiles,
       5,
       {},
       Failure(kLineTooLong + " (ans)")},
      {"long_output_word_message_cut",
       OutputAndAnswer(Repeated('x', 255) + " 4", "3 4"),
       kThreeFiles,
       2,
       {},
       CutConsoleLine(kPresentationError, NotAReal(Repeated('x', 255)))},
      {"long_answer_word_message_cut_before_name",
       OutputAndAnswer("3 4", Repeated('x', 250)),
       kThreeFiles,
       5,
       {},
       CutConsoleLine(kFailure, NotAReal(Repeated('x', 250)) + " (ans)")},
      {"answer_name_cut_in_message",
       {{"in", ""}, {"out", "3 4"}},
       {"in", "out", kLongPath},
       5,
       {},
       CutConsoleLine(kFailure, FirstCharacters(kUnexpectedEnd + " (" + kLongPath, 255))},
      {"answer_read_by_its_whole_long_name",
       {{"in", ""}, {"out", "3 4"}, {kLongPath, "3 4"}},
       {"in", "out", kLongPath},
       0,
       {},
       Accepted()},

      // Reading across the large buffer: runs of separators, numbers and words on its edge.
      {"extra_word_after_a_long_run_of_blanks",
       OutputAndAnswer("3 4" + Repeated(' ', 3 * kBuffer) + "x", "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(kExtraOutput)},
      {"end_mark_after_a_long_run_of_blanks",
       OutputAndAnswer("3 4" + Repeated('\n', kBuffer + 5) + "\x1A x", "3 4"),
       kThreeFiles,
       0,
       {},
       Accepted()},
      {"word_across_the_first_read_edge",
       OutputAndAnswer(Repeated(' ', kFirstRead - 1) + "12 4", "12 4"),
       kThreeFiles,
       0,
       {},
       Accepted()},
      // The second read is shorter than the first: the bytes after its end are the first's.
      {"separators_to_the_end_of_a_short_second_read",
       OutputAndAnswer(Repeated(' ', kFirstRead - 96) + "3" + Repeated(' ', 95) + "4 ", "3 4"),
       kThreeFiles,
       0,
       {},
       Accepted()},
      {"word_across_the_buffer_edge",
       OutputAndAnswer(Repeated(' ', kSecondReadEnd - 1) + "12 4", "12 4"),
       kThreeFiles,
       0,
       {},
       Accepted()},
      {"number_just_after_the_buffer_edge",
       OutputAndAnswer(Repeated('\t', kSecondReadEnd) + "12 4", "12 5"),
       kThreeFiles,
       1,
       {},
       WrongAnswer(kErrorInTime)},

      // The result file that cannot be written.
      {"result_file_in_missing_directory",
       OutputAndAnswer("3 4", "3 4"),
       {"in", "out", "ans", "nowhere/res"},
       5,
       {},
       Failure(kCannotWriteResult + "nowhere/res")},
      {"result_file_is_the_null_device",
       OutputAndAnswer("3 4", "3 4"),
       {"in", "out", "ans", NullDevice()},
       0,
       {},
       ""},
      {"result_file_cannot_be_written",
       OutputAndAnswer("3 4", "3 4"),
       {"in", "out", "ans", "/dev/full"},
       5,
       {},
       Failure(kCannotWriteResult + "/dev/full")},

      // The command line.
      {"parameters_split_at_blanks_and_controls",
       OutputAndAnswer("3 4", "3 4"),
       {" in\t  out   ans\t"},
       0,
       {},
       Accepted(), "checker", kCheckerOnly},
      {"parameters_with_separators_around_them",
       OutputAndAnswer("3 4", "3 4"),
       {" in\t", "out ", "\nans"},
       0,
       {},
       Accepted(), "checker", kCheckerOnly},
      {"quote_is_an_ordinary_character",
       {{"\"in", ""}, {"out\"", "3 4"}, {"ans", "3 4"}},
       {"\"in out\" ans res"},
       0,
       ResultLines(0, kAccepted, ""),
       "", "checker", kCheckerOnly},
      {"result_name_shown_as_its_own_text",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"Рез/x", ""}},
       {"in", "out", "ans", "Рез"},
       5,
       {},
       Failure(kCannotWriteResult + "Рез")},
      {"quoted_name_is_two_parameters",
       {{"in", ""}, {"ans", "3 4"}},
       {"\"in out\" ans"},
       2,
       {},
       PresentationError(kMissingFile + "out\""), "checker", kCheckerOnly},
      // Where the system hands over the arguments, a name with a blank would shift the others
      // unseen (the answer taken for the result file): each argument must be one parameter.
      {"usage_for_a_blank_in_the_input_name",
       {{"in put", ""}, {"out", "3 4"}, {"ans", "3 4"}},
       {"in put", "out", "ans"},
       5,
       {},
       Failure(kUsageHeading + "checker" + kUsageTail) + NotOneParameter(1, "in put"), "checker", kCheckerOnly},
      {"usage_for_a_blank_in_the_output_name",
       {{"in", ""}, {"the out", "3 4"}, {"ans", "3 4"}},
       {"in", "the out", "ans"},
       5,
       {},
       Failure(kUsageHeading + "checker" + kUsageTail) + NotOneParameter(2, "the out"), "checker", kCheckerOnly},
      {"usage_for_a_tab_in_the_result_name",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"res", kEarlierVerdict}},
       {"in", "out", "ans", "res\tult"},
       5,
       kEarlierVerdict,
       Failure(kUsageHeading + "checker" + kUsageTail) + NotOneParameter(4, "res○ult"), "checker", kCheckerOnly},
      {"usage_for_an_empty_argument",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"res", kEarlierVerdict}},
       {"in", "", "out", "ans", "res"},
       5,
       kEarlierVerdict,
       Failure(kUsageHeading + "checker" + kUsageTail) + NotOneParameter(2, ""), "checker", kCheckerOnly},
      {"usage_for_empty_arguments_only", {}, {"", "", ""}, 5, {},
       Failure(kUsageHeading + "checker" + kUsageTail) + NotOneParameter(1, ""), "checker", kCheckerOnly},
      {"usage_without_parameters", {}, {}, 5, {}, Failure(kUsageHeading + "checker" + kUsageTail), "checker", kCheckerOnly},
      {"parameters_after_the_end_of_options",
       OutputAndAnswer("3 4", "3 4"),
       {"--", "in", "out", "ans", "res"},
       0,
       ResultLines(0, kAccepted, ""),
       "", "checker", kCheckerOnly},
      {"usage_for_a_mistyped_option",
       OutputAndAnswer("3 4", "3 4"),
       {"-x", "in", "out", "ans"},
       5,
       {},
       Failure(kUsageHeading + "checker" + kUsageTail), "checker", kCheckerOnly},
      {"parameter_with_a_dash_that_names_a_file",
       {{"-in", ""}, {"out", "3 4"}, {"ans", "3 4"}},
       {"-in", "out", "ans"},
       0,
       {},
       Accepted()},
      {"usage_with_two_parameters",
       {},
       {"A.IN", "A.OUT"},
       5,
       {},
       Failure(kUsageHeading + "CHECK.EXE" + kUsageTail),
       "C:\\JUDGE\\CHECK.EXE", kCheckerOnly},
      {"usage_with_five_parameters",
       OutputAndAnswer("3 4", "3 4"),
       {"in", "out", "ans", "res", "more"},
       5,
       {},
       Failure(kUsageHeading + "checker" + kUsageTail), "checker", kCheckerOnly},
      {"usage_keeps_slashes_and_colons",
       {},
       {"a"},
       5,
       {},
       Failure(kUsageHeading + "x:/y.exe" + kUsageTail),
       "D:\\tools\\x:/y.exe", kCheckerOnly},
      {"usage_with_path_without_backslash",
       {},
       {"a"},
       5,
       {},
       Failure(kUsageHeading + "/usr/local/bin/checker" + kUsageTail),
       "/usr/local/bin/checker", kCheckerOnly},
      {"usage_with_empty_program_path", {}, {"a"}, 5, {}, Failure(kUsageHeading + kUsageTail), "", kCheckerOnly},
      {"usage_with_long_program_path_cut",
       {},
       {"a"},
       5,
       {},
       CutConsoleLine(kFailure,
                      FirstCharacters(kUsageHeading + Repeated('p', 200) + kUsageTail, 255)),
       Repeated('p', 200), kCheckerOnly},
  };
}

std::vector<std::string> FileNames(const Files& files) {
  std::vector<std::string> names;
  for (const auto& [name, contents] : files) names.push_back(name);
  return names;
}

// Names the row in test reports instead of dumping its bytes.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

class CheckerRun : public testing::TestWithParam<Row> {};

TEST_P(CheckerRun, ShowsTheVerdict) {
  const Row& row = GetParam();
  const std::string unavailable = WhyNotRunnableHere(row.arguments, FileNames(row.files));
  if (!unavailable.empty()) GTEST_SKIP() << unavailable;
  TemporaryDirectory directory;
  directory.Write(row.files);

  const ProcessRun run = RunChecker(directory.path(), row.argv0, row.arguments);

  EXPECT_EQ(run.exit_code, row.exit_code);
  EXPECT_EQ(run.standard_error, row.console);
  EXPECT_EQ(run.standard_output, "");
  std::string result;
  const bool result_written = directory.Read("res", result);
  EXPECT_EQ(result_written, row.result.has_value());
  RecordInTranscript(row.name, run, result_written ? &result : nullptr);
  if (result_written && row.result) {
    EXPECT_EQ(Cp866ToUtf8(result), *row.result);
  }
  // Whatever the run, the checker writes no file but the result file.
  for (const auto& [name, contents] : row.files) {
    std::string now;
    if (name == "res") continue;
    EXPECT_TRUE(directory.Read(name, now) && now == contents) << name;
  }
}

// The verdict of a row in every judge convention: checker's exit codes, and its result file's first
// line where it wrote one; the problem-package validator's 42 and 43, and 1 for a failure;
// testlib's 0 to 3.
enum class Verdict { kAccepted, kWrongAnswer, kPresentationError, kFailure };

struct ConventionCodes {
  std::string name;
  std::array<int, 4> exit_codes;  // by Verdict
};

const ConventionCodes kIcpc{"checker-icpc", {42, 43, 43, 1}};
const ConventionCodes kTestlib{"checker-testlib", {0, 1, 2, 3}};
// CMS reads the verdict from standard output and standard error, a failure from the exit status.
const ConventionCodes kCms{"checker-cms", {0, 0, 0, 1}};
const std::array<std::string, 4> kCmsSummaries = {
    "outcome 1: translate:success", "outcome 0: translate:wrong", "outcome 0: translate:wrong",
    "failed: exit status 1"};

std::optional<Verdict> VerdictOf(int checker_exit_code, const std::optional<std::string>& result) {
  if (checker_exit_code == 5) return Verdict::kFailure;
  const int code = result ? std::stoi(result->substr(std::string(".Result Number = ").size()))
                          : checker_exit_code;
  if (code < 0 || code > 2) return std::nullopt;
  return static_cast<Verdict>(code);
}

// Rows whose verdict differs in the other conventions, or that do not carry over to them, and
// why. The other conventions probe no file for writing, take names as given rather than split at
// blanks, and have call forms of their own; the problem-package validator reads the contestant's
// output from standard input, which the judge has always opened.
struct Elsewhere {
  std::optional<Verdict> icpc;
  std::optional<Verdict> testlib;
};

const std::map<std::string, Elsewhere> kElsewhere = {
    // Without the probe, a directory opens for reading and then fails to read; standard input
    // that is a directory is nothing a judge gives, nor every platform.
    {"output_is_a_directory", {std::nullopt, Verdict::kFailure}},
    // Without the probe, an input that is a directory fails its first read, which its opening
    // makes.
    {"input_is_a_directory", {Verdict::kFailure, Verdict::kFailure}},
    // Standard input that is /proc/self/mem is the memory of a process gone by the time it is read.
    {"output_read_fails", {std::nullopt, Verdict::kFailure}},
    {"output_missing", {std::nullopt, Verdict::kPresentationError}},
    {"output_and_answer_missing", {std::nullopt, Verdict::kPresentationError}},
    {"output_missing_into_result_file", {std::nullopt, Verdict::kPresentationError}},
    {"output_through_a_file_is_missing", {std::nullopt, Verdict::kPresentationError}},
    {"output_that_cannot_be_opened_fails", {std::nullopt, Verdict::kFailure}},
    // checker's own result lines are other data to checker-testlib, whose result file is its
    // message or XML: it leaves them untouched and fails.
    {"earlier_longer_verdict_replaced_whole", {Verdict::kAccepted, Verdict::kFailure}},
    {"interrupted_earlier_verdict_replaced", {Verdict::kWrongAnswer, Verdict::kFailure}},
};
// checker-cms names its files as checker-testlib does, but takes no result file.
const std::map<std::string, Verdict> kCmsWithoutResultFile = {
    {"earlier_longer_verdict_replaced_whole", Verdict::kAccepted},
    {"interrupted_earlier_verdict_replaced", Verdict::kWrongAnswer},
};

// Whether the checker-testlib under test is its judge source built for ejudge (-DEJUDGE), which
// takes every argument after the answer as ejudge's: the test of ejudge's compile line says so with
// CHECKER_TESTLIB_BUILT_FOR_EJUDGE=1.
bool TestlibBuiltForEjudge() {
  const char* built = std::getenv("CHECKER_TESTLIB_BUILT_FOR_EJUDGE");
  return built != nullptr && std::string(built) == "1";
}

// Rows for every convention carry over but for the validator and checker-cms, which have no result
// file, where the result file decides the verdict; and but for checker-testlib built for ejudge,
// which has none, where the row names one.
bool CarriesOver(const Row& row, const ConventionCodes& convention) {
  const bool decided_by_result_file = row.console.find(kCannotWriteResult) != std::string::npos;
  const bool names_result_file = row.arguments.size() > 3;
  return row.conventions == kEveryConvention &&
         !((&convention == &kIcpc || &convention == &kCms) && decided_by_result_file) &&
         !(&convention == &kTestlib && TestlibBuiltForEjudge() && names_result_file);
}

// The words of a row's file, as the checker reads them: up to a byte 26, split at separators.
std::vector<std::string> WordsOf(const Files& files, const std::string& name) {
  std::vector<std::string> words;
  for (const auto& [file, contents] : files) {
    if (file != name) continue;
    std::string word;
    for (const char c : contents.substr(0, contents.find('\x1A')) + " ") {
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
        word += c;
      } else if (!word.empty()) {
        words.push_back(word);
        word.clear();
      }
    }
  }
  return words;
}

// A text's tokens: what lies between blanks, line ends, parentheses, quotes, colons and
// semicolons.
std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens(1);
  for (const char c : text) {
    if (std::string_view(" \t\r\n()\":;").find(c) == std::string_view::npos) {
      tokens.back() += c;
    } else if (!tokens.back().empty()) {
      tokens.emplace_back();
    }
  }
  return tokens;
}

bool IsNumber(const std::string& token) {
  static const std::regex kNumber("[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][-+]?[0-9]+)?");
  return std::regex_match(token, kNumber);
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// What a text that a contestant may be shown holds of the jury's, derived from the row: a word
// of the input or the answer, or a number (a value, a difference), that is no word of the
// output; a jury file's name where a text names a file (in parentheses, or after "file"), or
// anywhere for a name that is not a plain word such as "in" of the English texts. Empty when
// there is nothing.
std::string JuryDataIn(const std::string& text, const Row& row) {
  const std::vector<std::string>& a = row.arguments;
  const std::vector<std::string> output = WordsOf(row.files, a[1]);
  std::vector<std::string> jury = WordsOf(row.files, a[0]);
  for (const std::string& word : WordsOf(row.files, a[2])) jury.push_back(word);
  const std::vector<std::string> tokens = Tokens(text);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (Contains(output, tokens[i])) continue;
    if (Contains(jury, tokens[i]) || IsNumber(tokens[i])) return "the jury's word " + tokens[i];
  }
  std::vector<std::string> names = {"feedback"};
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i != 1) names.push_back(a[i]);
  }
  for (const std::string& name : names) {
    const bool plain =
        std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!plain && text.find(name) != std::string::npos) return "the name " + name;
    if (text.find("(" + name + ")") != std::string::npos) return "the name " + name;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
      const bool namesAFile =
          tokens[i - 1].rfind("file", 0) == 0 || tokens[i - 1].rfind("файл", 0) == 0;
      if (namesAFile && tokens[i] == name) return "the name " + name;
    }
  }
  return {};
}

// What the contestant may be shown, the team message of the validator and standard error of
// checker-testlib, holds nothing of the jury's; the validator writes a team message for every
// verdict and none after a failure of the check.
void ExpectNothingOfTheJury(const Row& row, const ConventionCodes& convention, Verdict verdict,
                            const TemporaryDirectory& directory, const ProcessRun& run) {
  if (&convention == &kIcpc) {
    std::string team;
    EXPECT_EQ(directory.Read("feedback/teammessage.txt", team), verdict != Verdict::kFailure)
        << "teammessage.txt";
    EXPECT_EQ(JuryDataIn(team, row), "") << "teammessage.txt: " << team;
  } else if (&convention == &kTestlib) {
    EXPECT_EQ(JuryDataIn(run.standard_error, row), "") << "standard error: " << run.standard_error;
  }
}

int ExpectedExitCode(const ConventionCodes& convention, Verdict verdict) {
  return convention.exit_codes[static_cast<std::size_t>(verdict)];
}

// The verdict a row must get from the convention, or nullopt where the row does not carry over.
std::optional<Verdict> ExpectedVerdict(const Row& row, const ConventionCodes& convention) {
  if (!CarriesOver(row, convention)) return std::nullopt;
  const auto own = kCmsWithoutResultFile.find(row.name);
  if (&convention == &kCms && own != kCmsWithoutResultFile.end()) return own->second;
  const auto differs = kElsewhere.find(row.name);
  if (differs != kElsewhere.end()) {
    return &convention == &kIcpc ? differs->second.icpc : differs->second.testlib;
  }
  return VerdictOf(row.exit_code, row.result);
}

TEST_P(CheckerRun, InEveryConvention) {
  const Row& row = GetParam();
  const std::string unavailable = WhyNotRunnableHere(row.arguments, FileNames(row.files));
  if (!unavailable.empty()) GTEST_SKIP() << unavailable;
  for (const ConventionCodes* convention : {&kIcpc, &kTestlib, &kCms}) {
    const std::optional<Verdict> expected = ExpectedVerdict(row, *convention);
    if (!expected) continue;
    TemporaryDirectory directory;
    directory.Write(row.files);
    directory.Write("feedback/.made", "");
    const std::vector<std::string>& a = row.arguments;
    const ProcessRun run =
        convention == &kIcpc ? RunProgram(ProgramPath("CHECKER_ICPC_PATH", CHECKER_ICPC_PATH),
                                          directory.path(), {a[0], a[2], "feedback/"}, a[1])
        : convention == &kCms
            ? RunProgram(ProgramPath("CHECKER_CMS_PATH", CHECKER_CMS_PATH), directory.path(),
                         {a[0], a[2], a[1]}, "")
            : RunProgram(ProgramPath("CHECKER_TESTLIB_PATH", CHECKER_TESTLIB_PATH),
                         directory.path(), a, "");
    EXPECT_EQ(run.exit_code, ExpectedExitCode(*convention, *expected)) << convention->name;
    ExpectNothingOfTheJury(row, *convention, *expected, directory, run);
    if (convention == &kCms) {
      EXPECT_EQ(Summary(ReadAsCms(run)), kCmsSummaries[static_cast<std::size_t>(*expected)]);
    } else {
      EXPECT_EQ(run.standard_output, "") << convention->name;
    }
    RecordInTranscript(convention->name + ":" + row.name, run, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CheckerRun, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

TEST(CheckerRun, WritesAResultFileWithTheWholeLongName) {
  TemporaryDirectory directory;
  directory.Write(OutputAndAnswer("9 9", "5 7"));
  directory.Write(kLongPath, kEarlierVerdict);
  const std::string name = kLongPath;
  const ProcessRun run = RunChecker(directory.path(), "checker", {"in", "out", "ans", name});
  EXPECT_EQ(run.exit_code, 0);
  std::string result;
  ASSERT_TRUE(directory.Read(kLongPath, result));
  EXPECT_EQ(Cp866ToUtf8(result), ResultLines(1, kWrongAnswer, kErrorInDistance));
}

// checker-testlib as ejudge calls it: the test's input, the output and the answer (use_corr), then
// the test's .inf file (use_info) and two folders (use_tgz), never a result file. ejudge reads
// the exit code as 0 accepted, 1 wrong answer, 2 presentation error, and 3, as any code but 0, 1,
// 2, 4, 5 and 6, as a failed check. Each row runs with EJUDGE=1 in the environment, as ejudge
// runs a checker, and without it: there checker-testlib built for ejudge gives ejudge's call too,
// and the program of the testlib convention takes a fourth argument for its result file, a .inf
// file of settings then being other data that it refuses.
struct EjudgeCall {
  std::string name;
  Files files;                           // beside the folders tgz and work
  std::vector<std::string> arguments;
  std::vector<std::string> environment;  // beside EJUDGE=1
  int exit_code;                         // in ejudge's call
  std::string score;                     // standard output in ejudge's call
  int testlib_exit_code;                 // of the testlib convention without EJUDGE=1
  bool testlib_keeps_inf;                // whether that run leaves test.inf as it was
};

void PrintTo(const EjudgeCall& call, std::ostream* out) {
  *out << call.name;
}

const std::string kSettingsInf = "params = 7\ncomment = \"a test\"\n";
const std::vector<std::string> kWithInf = {"in", "out", "ans", "test.inf"};
const std::vector<std::string> kWithInfAndFolders = {"in", "out", "ans", "test.inf", "tgz", "work"};
const std::vector<std::string> kWithFolders = {"in", "out", "ans", "tgz", "work"};
const std::vector<std::string> kScoring = {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=5"};

Files WithInf(const std::string& output, const std::string& answer, const std::string& inf) {
  Files files = OutputAndAnswer(output, answer);
  files.emplace_back("test.inf", inf);
  return files;
}

std::vector<EjudgeCall> EjudgeCalls() {
  return {
      {"accepted_empty_inf", WithInf("3 4", "3 4", ""), kWithInf, {}, 0, "", 0, false},
      {"wrong_answer_empty_inf", WithInf("9 9", "5 7", ""), kWithInf, {}, 1, "", 1, false},
      {"presentation_error_settings_inf", WithInf("3 4 x", "3 4", kSettingsInf), kWithInf, {}, 2,
       "", 3, true},
      {"bad_answer_settings_inf", WithInf("3 4", "x", kSettingsInf), kWithInf, {}, 3, "", 3, true},
      {"accepted_inf_and_folders", WithInf("3 4", "3 4", kSettingsInf), kWithInfAndFolders, {}, 0,
       "", 3, true},
      {"wrong_answer_empty_inf_and_folders", WithInf("9 9", "5 7", ""), kWithInfAndFolders, {}, 1,
       "", 3, true},
      {"accepted_folders_alone", OutputAndAnswer("3 4", "3 4"), kWithFolders, {}, 0, "", 3, true},
      {"more_than_ejudge_passes", WithInf("3 4", "3 4", ""),
       {"in", "out", "ans", "test.inf", "tgz", "work", "more"}, {}, 3, "", 3, true},
      // The options ended first: every parameter after "--" counts, those beyond the last one
      // that the program looks at too.
      {"options_end_before_ejudge_call", WithInf("3 4", "3 4", kSettingsInf),
       {"--", "in", "out", "ans", "test.inf", "tgz", "work"}, {}, 0, "", 3, true},
      {"options_end_before_more_than_ejudge_passes", WithInf("3 4", "3 4", ""),
       {"--", "in", "out", "ans", "test.inf", "tgz", "work", "more", "more"}, {}, 3, "", 3, true},
      {"two_files_without_use_corr", WithInf("3 4", "3 4", ""), {"in", "out"}, {}, 3, "", 3, true},
      // A scoring checker: the whole score for an acceptance, 0 for any other verdict, none after a
      // failure.
      {"scoring_accepted", WithInf("3 4", "3 4", ""), kWithInf, kScoring, 0, "5\n", 0, false},
      {"scoring_wrong_answer", WithInf("9 9", "5 7", kSettingsInf), kWithInfAndFolders, kScoring,
       1, "0\n", 3, true},
      {"scoring_presentation_error", WithInf("3 4 x", "3 4", ""), kWithInf, kScoring, 2, "0\n", 2,
       false},
      {"scoring_bad_answer", WithInf("3 4", "x", kSettingsInf), kWithInf, kScoring, 3, "", 3, true},
      {"scoring_without_a_whole_score", WithInf("3 4", "3 4", ""), kWithInf,
       {"EJUDGE_SCORING_CHECKER=1"}, 0, "", 0, false},
      // An empty name after the answer is ejudge's too (its use_tgz folders may be empty); without
      // ejudge it is a result name, which is refused as checker refuses it.
      {"empty_result_name", OutputAndAnswer("3 4", "3 4"), {"in", "out", "ans", ""}, {}, 0, "", 3,
       true},
      {"empty_result_name_with_appes", OutputAndAnswer("3 4", "3 4"),
       {"in", "out", "ans", "", "-appes"}, {}, 0, "", 3, true},
  };
}

class EjudgeRun : public testing::TestWithParam<EjudgeCall> {};

TEST_P(EjudgeRun, KeepsEveryJuryFile) {
  const EjudgeCall& call = GetParam();
  for (const bool ejudge_environment : {true, false}) {
    const bool as_ejudge = ejudge_environment || TestlibBuiltForEjudge();
    std::vector<std::string> environment = call.environment;
    if (ejudge_environment) environment.emplace_back("EJUDGE=1");
    TemporaryDirectory directory;
    directory.Write(call.files);
    directory.Write("tgz/.made", "");
    directory.Write("work/.made", "");
    const ProcessRun run =
        RunProgram(ProgramPath("CHECKER_TESTLIB_PATH", CHECKER_TESTLIB_PATH), directory.path(),
                   call.arguments, "", environment);
    const std::string form = ejudge_environment ? "with EJUDGE=1" : "without EJUDGE=1";
    EXPECT_EQ(run.exit_code, as_ejudge ? call.exit_code : call.testlib_exit_code) << form;
    EXPECT_EQ(run.standard_output, as_ejudge ? call.score : "") << form;
    RecordInTranscript("ejudge:" + call.name + (ejudge_environment ? ":EJUDGE=1" : ""), run,
                       nullptr);
    Files jury = call.files;
    jury.emplace_back("tgz/.made", "");
    jury.emplace_back("work/.made", "");
    for (const auto& [name, contents] : jury) {
      std::string now;
      const bool may_change = !as_ejudge && name == "test.inf" && !call.testlib_keeps_inf;
      EXPECT_TRUE(may_change || (directory.Read(name, now) && now == contents)) << name << ", "
                                                                                << form;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ejudge, EjudgeRun, testing::ValuesIn(EjudgeCalls()),
                         [](const testing::TestParamInfo<EjudgeCall>& call) {
                           return call.param.name;
                         });

}  // namespace
