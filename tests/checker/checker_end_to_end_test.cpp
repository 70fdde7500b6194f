// The built checker, run on small fixtures: each row gives the files, the command line, and what
// the harness sees (exit code, result file, console text). The checker's console is standard
// error, which is no terminal there: plain UTF-8 text without colours.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

struct Row {
  std::string name;
  Files files;
  std::vector<std::string> arguments;
  int exit_code;
  std::optional<std::string> result;  // the file "res" as UTF-8 text, or nullopt: not there
  std::string console;
  std::string argv0 = "checker";
};

const std::vector<std::string> kThreeFiles = {"in", "out", "ans"};
const std::vector<std::string> kWithResult = {"in", "out", "ans", "res"};

// The test input is never read; it is there unless a row says otherwise.
Files OutputAndAnswer(std::string output, std::string answer) {
  return {{"in", "anything"}, {"out", std::move(output)}, {"ans", std::move(answer)}};
}

std::string Repeated(char c, std::size_t count) {
  return std::string(count, c);
}

const std::string kUsage = "Тестирующая программа должна вызываться со следующими параметрами:\r\n";
const std::string kUsageTail = " <input file> <output file> <answer file> [<result file>]";
const std::string kOk = "ok  \r\n";
const std::string kExtra = "PE Неверный формат вывода Лишняя информация в выходном файле \r\n";
const std::string kWrongDistance = "WA Неверный ответ Error in distance \r\n";
const std::string kWrongTime = "WA Неверный ответ Error in time \r\n";
const std::string kUnexpectedEnd = "Неожиданный конец файла, ожидалось вещественное число";
const std::string kTooLong = "Слишком длинная строка во входном файле";

std::string PresentationError(const std::string& comment) {
  return "PE Неверный формат вывода " + comment + " \r\n";
}
std::string Failure(const std::string& comment) {
  return "ОШИБКА " + comment + " \r\n";
}
std::string NotAReal(const std::string& word) {
  return "Вместо \"" + word + "\" ожидалось вещественное число";
}
std::string ResultLines(int number, const std::string& description, const std::string& comment) {
  return ".Result Number = " + std::to_string(number) + "\r\n.Result Description = " + description +
         "\r\n.Check Comments = " + comment + "\r\n";
}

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

const std::string kWord255 = Repeated('0', 254) + "3";
const std::string kWord256 = Repeated('0', 255) + "3";
// A file is read a page first, then a whole buffer at a time: its reads end at these offsets.
constexpr std::size_t kFirstRead = 4096;
constexpr std::size_t kBuffer = 256 * 1024;
constexpr std::size_t kSecondReadEnd = kFirstRead + kBuffer;

std::vector<Row> Rows() {
  return {
      // Verdicts.
      {"accepted", OutputAndAnswer("3 4\n", "3 4\n"), kThreeFiles, 0, {}, kOk},
      {"accepted_with_trailing_separators",
       OutputAndAnswer("3\t4 \r\n\n  \t", "3 4"),
       kThreeFiles,
       0,
       {},
       kOk},
      {"accepted_below_and_above", OutputAndAnswer("0.985 1.015", "1 1"), kThreeFiles, 0, {}, kOk},
      {"accepted_without_input_file", {{"out", "3 4"}, {"ans", "3 4"}}, kThreeFiles, 0, {}, kOk},
      {"input_file_not_read",
       {{"in", "x y z"}, {"out", "3 4"}, {"ans", "3 4 not read"}},
       kThreeFiles,
       0,
       {},
       kOk},
      {"extra_word_downgrades_acceptance",
       OutputAndAnswer("3 4 x", "3 4"),
       kThreeFiles,
       2,
       {},
       kExtra},
      {"form_feed_after_numbers_is_extra",
       OutputAndAnswer("3 4 \f", "3 4"),
       kThreeFiles,
       2,
       {},
       kExtra},
      {"wrong_distance_first", OutputAndAnswer("9 9", "5 7"), kThreeFiles, 1, {}, kWrongDistance},
      {"wrong_time", OutputAndAnswer("5.01 9", "5 7"), kThreeFiles, 1, {}, kWrongTime},
      {"wrong_time_ignores_extra_word",
       OutputAndAnswer("3 9 x", "3 4"),
       kThreeFiles,
       1,
       {},
       kWrongTime},
      {"accepted_into_result_file", OutputAndAnswer("3 4", "3 4"), kWithResult, 0,
       ResultLines(0, "ok", ""), ""},
      {"wrong_answer_into_result_file", OutputAndAnswer("9 9", "5 7"), kWithResult, 0,
       ResultLines(1, "WA Неверный ответ", "Error in distance"), ""},
      {"extra_word_into_result_file", OutputAndAnswer("3 4 x", "3 4"), kWithResult, 0,
       ResultLines(2, "PE Неверный формат вывода", "Лишняя информация в выходном файле"), ""},
      {"earlier_longer_verdict_replaced_whole",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"res", Repeated('x', 300)}},
       kWithResult,
       0,
       ResultLines(0, "ok", ""),
       ""},
      {"earlier_verdict_gone_after_a_failure",
       {{"in", ""}, {"out", "3 4"}, {"res", Repeated('x', 300)}},
       kWithResult,
       5,
       {},
       Failure(kUnexpectedEnd + " (ans)")},

      // The tolerance, judged on extended values.
      {"difference_equal_to_tolerance", OutputAndAnswer("0.02 0", "0 0"), kThreeFiles, 0, {}, kOk},
      {"one_against_1_02_accepted", OutputAndAnswer("1.02 0", "1.00 0"), kThreeFiles, 0, {}, kOk},
      {"ten_against_10_02_rejected",
       OutputAndAnswer("10.02 0", "10.00 0"),
       kThreeFiles,
       1,
       {},
       kWrongDistance},
      {"time_just_beyond_tolerance",
       OutputAndAnswer("0 0.0200000000000000001", "0 0"),
       kThreeFiles,
       1,
       {},
       kWrongTime},
      {"distance_difference_beyond_range",
       OutputAndAnswer("-1e4932 0", "1e4932 0"),
       kThreeFiles,
       1,
       {},
       kWrongDistance},
      {"time_difference_beyond_range",
       OutputAndAnswer("0 1.1e4932", "0 -1.1e4932"),
       kThreeFiles,
       1,
       {},
       kWrongTime},

      // Missing and unreadable files.
      {"output_missing",
       {{"in", ""}, {"ans", "3 4"}},
       kThreeFiles,
       2,
       {},
       PresentationError("Отсутствует файл out")},
      {"output_and_answer_missing",
       {{"in", ""}},
       kThreeFiles,
       2,
       {},
       PresentationError("Отсутствует файл out")},
      {"output_missing_into_result_file",
       {{"in", ""}},
       kWithResult,
       0,
       ResultLines(2, "PE Неверный формат вывода", "Отсутствует файл out"),
       ""},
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
       Failure("Ошибка открытия файла out")},
      {"input_is_a_directory",
       {{"in/file", ""}, {"out", "3 4"}, {"ans", "3 4"}},
       kThreeFiles,
       5,
       {},
       Failure("Ошибка открытия файла in")},
      {"answer_opens_only_for_reading",
       {{"in", ""}, {"out", "3 4"}},
       {"in", "out", "/sys/kernel/uevent_seqnum"},
       5,
       {},
       Failure("Ошибка открытия файла /sys/kernel/uevent_seqnum")},
      {"output_read_fails",
       {{"in", ""}, {"ans", "3 4"}},
       {"in", "/proc/self/mem", "ans"},
       5,
       {},
       Failure("Ошибка чтения файла")},
      {"answer_read_fails",
       {{"in", ""}, {"out", "3 4"}},
       {"in", "out", "/proc/self/mem"},
       5,
       {},
       Failure("Ошибка чтения файла (/proc/self/mem)")},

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
       kOk},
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
       kOk},
      {"line_feed_alone", OutputAndAnswer("3\n4", "3 4"), kThreeFiles, 0, {}, kOk},
      {"carriage_return_alone", OutputAndAnswer("3\r4", "3 4"), kThreeFiles, 0, {}, kOk},

      // Words of 255 and 256 bytes, and the texts cut at 255 characters.
      {"output_word_of_255", OutputAndAnswer(kWord255 + " 4", "3 4"), kThreeFiles, 0, {}, kOk},
      {"answer_word_of_255", OutputAndAnswer("3 4", kWord255 + " 4"), kThreeFiles, 0, {}, kOk},
      {"output_word_of_256",
       OutputAndAnswer(kWord256 + " 4", "3 4"),
       kThreeFiles,
       2,
       {},
       PresentationError(kTooLong)},
      {"answer_word_of_256",
       OutputAndAnswer("3 4", kWord256 + " 4"),
       kThreeFiles,
       5,
       {},
       Failure(kTooLong + " (ans)")},
      {"long_output_word_message_cut",
       OutputAndAnswer(Repeated('x', 255) + " 4", "3 4"),
       kThreeFiles,
       2,
       {},
       CutConsoleLine("PE Неверный формат вывода", "Вместо \"" + Repeated('x', 247))},
      {"long_answer_word_message_cut_before_name",
       OutputAndAnswer("3 4", Repeated('x', 250)),
       kThreeFiles,
       5,
       {},
       CutConsoleLine("ОШИБКА", "Вместо \"" + Repeated('x', 247))},
      {"answer_name_cut_in_message",
       {{"in", ""}, {"out", "3 4"}},
       {"in", "out", kLongPath},
       5,
       {},
       CutConsoleLine("ОШИБКА", FirstCharacters(kUnexpectedEnd + " (" + kLongPath, 255))},
      {"answer_read_by_its_whole_long_name",
       {{"in", ""}, {"out", "3 4"}, {kLongPath, "3 4"}},
       {"in", "out", kLongPath},
       0,
       {},
       kOk},

      // Reading across the large buffer: runs of separators, numbers and words on its edge.
      {"extra_word_after_a_long_run_of_blanks",
       OutputAndAnswer("3 4" + Repeated(' ', 3 * kBuffer) + "x", "3 4"),
       kThreeFiles,
       2,
       {},
       kExtra},
      {"end_mark_after_a_long_run_of_blanks",
       OutputAndAnswer("3 4" + Repeated('\n', kBuffer + 5) + "\x1A x", "3 4"),
       kThreeFiles,
       0,
       {},
       kOk},
      {"word_across_the_first_read_edge",
       OutputAndAnswer(Repeated(' ', kFirstRead - 1) + "12 4", "12 4"),
       kThreeFiles,
       0,
       {},
       kOk},
      {"word_across_the_buffer_edge",
       OutputAndAnswer(Repeated(' ', kSecondReadEnd - 1) + "12 4", "12 4"),
       kThreeFiles,
       0,
       {},
       kOk},
      {"number_just_after_the_buffer_edge",
       OutputAndAnswer(Repeated('\t', kSecondReadEnd) + "12 4", "12 5"),
       kThreeFiles,
       1,
       {},
       kWrongTime},

      // The result file that cannot be written.
      {"result_file_in_missing_directory",
       OutputAndAnswer("3 4", "3 4"),
       {"in", "out", "ans", "nowhere/res"},
       5,
       {},
       Failure("Невозможно создать файл с результатом проверки nowhere/res")},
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
       Failure("Невозможно создать файл с результатом проверки /dev/full")},

      // The command line.
      {"parameters_split_at_blanks_and_controls",
       OutputAndAnswer("3 4", "3 4"),
       {" in\t", "", "out  ans\n"},
       0,
       {},
       kOk},
      {"quote_is_an_ordinary_character",
       {{"\"in", ""}, {"out\"", "3 4"}, {"ans", "3 4"}},
       {"\"in out\"", "ans", "res"},
       0,
       ResultLines(0, "ok", ""),
       ""},
      {"result_name_shown_as_its_own_text",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"Рез/x", ""}},
       {"in", "out", "ans", "Рез"},
       5,
       {},
       Failure("Невозможно создать файл с результатом проверки Рез")},
      {"quoted_name_is_two_parameters",
       {{"in", ""}, {"ans", "3 4"}},
       {"\"in out\"", "ans"},
       2,
       {},
       PresentationError("Отсутствует файл out\"")},
      {"usage_without_parameters", {}, {}, 5, {}, Failure(kUsage + "checker" + kUsageTail)},
      {"usage_with_two_parameters",
       {},
       {"A.IN", "A.OUT"},
       5,
       {},
       Failure(kUsage + "CHECK.EXE" + kUsageTail),
       "C:\\JUDGE\\CHECK.EXE"},
      {"usage_with_five_parameters",
       OutputAndAnswer("3 4", "3 4"),
       {"in", "out", "ans", "res", "more"},
       5,
       {},
       Failure(kUsage + "checker" + kUsageTail)},
      {"usage_keeps_slashes_and_colons",
       {},
       {"a"},
       5,
       {},
       Failure(kUsage + "x:/y.exe" + kUsageTail),
       "D:\\tools\\x:/y.exe"},
      {"usage_with_path_without_backslash",
       {},
       {"a"},
       5,
       {},
       Failure(kUsage + "/usr/local/bin/checker" + kUsageTail),
       "/usr/local/bin/checker"},
      {"usage_with_empty_program_path", {}, {"a"}, 5, {}, Failure(kUsage + kUsageTail), ""},
      {"usage_with_long_program_path_cut",
       {},
       {"a"},
       5,
       {},
       CutConsoleLine("ОШИБКА", FirstCharacters(kUsage + Repeated('p', 200) + kUsageTail, 255)),
       Repeated('p', 200)},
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
  for (const auto& [name, contents] : row.files) directory.Write(name, contents);

  const ChildResult run = RunChecker(directory.path(), row.argv0, row.arguments);

  EXPECT_EQ(run.exit_code, row.exit_code);
  EXPECT_EQ(run.console, row.console);
  EXPECT_EQ(run.standard_output, "");
  std::string result;
  const bool result_written = directory.Read("res", result);
  EXPECT_EQ(result_written, row.result.has_value());
  RecordInTranscript(row.name, run, result_written ? &result : nullptr);
  if (result_written && row.result) {
    EXPECT_EQ(Cp866ToUtf8(result), *row.result);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CheckerRun, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

TEST(CheckerRun, WritesAResultFileWithTheWholeLongName) {
  TemporaryDirectory directory;
  for (const auto& [name, contents] : OutputAndAnswer("9 9", "5 7")) {
    directory.Write(name, contents);
  }
  directory.Write(kLongPath, "to be replaced");
  const std::string name = kLongPath;
  const ChildResult run = RunChecker(directory.path(), "checker", {"in", "out", "ans", name});
  EXPECT_EQ(run.exit_code, 0);
  std::string result;
  ASSERT_TRUE(directory.Read(kLongPath, result));
  EXPECT_EQ(Cp866ToUtf8(result), ResultLines(1, "WA Неверный ответ", "Error in distance"));
}

}  // namespace
