// checker-cms as CMS runs it: in its sandbox, on read-only copies named input.txt,
// correct_output.txt and user_output.txt, and read by CMS's rules (cms_reading.h). The verdicts
// themselves are the end-to-end table's, which runs through every convention; here are CMS's own
// forms, the words and names that CMS would refuse if they were shown as they are, and the call.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "cms_reading.h"
#include "expected_texts.h"

namespace {

using namespace expected;

const std::vector<std::string> kCmsFiles = {"input.txt", "correct_output.txt", "user_output.txt"};
// The help test cuts off the first seven characters, "usage: ", and puts "Usage: " in their place,
// so a change to that prefix must be made there too.
const std::string kUsageLine =
    "usage: checker-cms <input> <correct output> <contestant output> [batch|outputonly]\n";

std::string CmsPath() {
  // The quoted name is the environment variable; the bare one is a macro that holds the path from
  // the build.
  return ProgramPath("CHECKER_CMS_PATH", CHECKER_CMS_PATH);
}

Files WithOutputs(std::string correct, std::string user) {
  // The input stays the same while the rows vary the two outputs; a row that needs another set of
  // files lists them in full.
  return {{"input.txt", "1\n60 60\n"},
          {"correct_output.txt", std::move(correct)},
          {"user_output.txt", std::move(user)}};
}

std::string AdminLines(const std::vector<std::string>& texts) {
  std::string lines;
  // Each text ends its own line, so the result can be appended straight after a first line that
  // already has its line feed.
  for (const std::string& text : texts) lines += "ADMIN_MESSAGE: " + text + "\n";
  return lines;
}

const std::string kAcceptedLines = "translate:success\n" + AdminLines({"ok (accepted)"});

std::string PresentationErrorLines(const std::string& comment) {
  // The contestant's line says no more than that the output is wrong; the kind of error and the
  // comment follow as administrators' lines, in that order, and the order counts because the whole
  // text is compared.
  return "translate:wrong\n" + AdminLines({kPresentationError + " (wrong output format)", comment});
}

// A word that is not a real, as the administrators' line shows it.
std::string NotARealLines(const std::string& shown) {
  // shown goes in unchanged, once through NotAReal and once in the English half, so the caller
  // must pass the word already escaped. For "%s%d%n%%" the English half ends in: instead of
  // "%s%d%n%%".
  return PresentationErrorLines(NotAReal(shown) + " (a real number was expected instead of \"" +
                                shown + "\")");
}

// The failure line of a word in the correct output that is not a real.
std::string CorrectOutputNotAReal(const std::string& shown) {
  // The file's name follows both halves of the message. The line carries no ADMIN_MESSAGE prefix,
  // as the run ends with status 1 and CMS fails the evaluation before it reads standard error.
  const std::string name = " (correct_output.txt)";
  return NotAReal(shown) + name + " (a real number was expected instead of \"" + shown + "\"" +
         name + ")\n";
}

std::string Bytes(int first, int last) {
  std::string bytes;
  // Both ends are included, and the counter is an int because an 8-bit one could not pass 0xFF to
  // end the loop. Bytes(0x80, 0xFF) gives 128 bytes.
  for (int byte = first; byte <= last; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

// One run of checker-cms: the files to lay out, the arguments to pass, and the exact status and
// bytes expected back. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct CmsCase {
  std::string name;
  Files files;
  std::vector<std::string> arguments;
  int exit_code;
  std::string standard_output;
  std::string standard_error;
};

// GoogleTest finds this overload by the argument's type and prints the row's name instead of
// dumping its fields, some of which hold control bytes.
void PrintTo(const CmsCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<CmsCase> CmsCases() {
  const std::string no_break_space = "\\xC2\\xA0";  // code page 866's byte 255, as CMS takes it
  return {
      {"accepted", WithOutputs("1 1\n", "1.0 1.0\n"), kCmsFiles, 0, "1.0\n", kAcceptedLines},
      {"batch_task_type_ignored",
       WithOutputs("1 1", "1 1"),
       {"input.txt", "correct_output.txt", "user_output.txt", "batch"},
       0,
       "1.0\n",
       kAcceptedLines},
      {"output_only_task_type_ignored",
       WithOutputs("1 1", "1 1"),
       {"input.txt", "correct_output.txt", "user_output.txt", "outputonly"},
       0,
       "1.0\n",
       kAcceptedLines},
      {"wrong_answer_values_for_administrators_only", WithOutputs("12.5 3", "12.52 3"), kCmsFiles,
       0, "0.0\n",
       "translate:wrong\n" +
           AdminLines({kWrongAnswer + " (wrong answer)",
                       kErrorInDistance + " (the distance is off by more than the tolerance)",
                       "distance expected: 12.5 (80-bit value 12.5)",
                       "distance found: 12.52 (80-bit value 12.5200000000000000004)",
                       "difference: 0.0200000000000000004163, more than the tolerance "
                       "0.0199999999999999999996"})},
      {"presentation_error_is_wrong_to_the_contestant", WithOutputs("1 1", "1 1 km"), kCmsFiles, 0,
       "0.0\n", PresentationErrorLines(kExtraOutput + " (extra information in the output file)")},

      // Words that CMS would refuse as they are, and names that it would.
      // A NUL, which the screen shows as a blank, is a byte CMS refuses: it never reads as one.
      {"control_bytes_as_the_screen_shows_them",
       WithOutputs("1 1", std::string("\x01\x02\x1B[2J\x7F", 7) + std::string(1, '\0') + " 1"),
       kCmsFiles, 0, "0.0\n", NotARealLines("☺☻←[2J⌂\\x00")},
      // Code page 866 shows four bytes as signs of the Latin-1 range, which CMS refuses.
      {"high_bytes_shown_latin1_signs_escaped",
       WithOutputs("1 1", Bytes(0x80, 0xFF) + " 1"), kCmsFiles, 0, "0.0\n",
       NotARealLines(Cp866ToUtf8(Bytes(0x80, 0xF7)) + "\\xC2\\xB0∙\\xC2\\xB7√№\\xC2\\xA4■" +
                     no_break_space)},
      // And two control bytes, 20 and 21, as the signs ¶ and §.
      {"control_bytes_shown_latin1_signs_escaped", WithOutputs("1 1", "\x13\x14\x15\x16 1"),
       kCmsFiles, 0, "0.0\n", NotARealLines("‼\\xC2\\xB6\\xC2\\xA7▬")},
      {"invalid_utf8_shown_byte_by_byte", WithOutputs("1 1", "\xC3\x28\xE2\x82\xF0\x9F 1"),
       kCmsFiles, 0, "0.0\n", NotARealLines(Cp866ToUtf8("\xC3\x28\xE2\x82\xF0\x9F"))},
      {"percent_signs_as_they_are", WithOutputs("1 1", "%s%d%n%% 1"), kCmsFiles, 0, "0.0\n",
       NotARealLines("%s%d%n%%")},
      {"backslashes_doubled", WithOutputs("1 1", "\\xC2\\ 1"), kCmsFiles, 0, "0.0\n",
       NotARealLines("\\\\xC2\\\\")},
      {"name_outside_the_allowed_characters",
       WithOutputs("1 1", "1 1"),
       {"input.txt", "correct_output.txt", "out\u00A0.txt"},
       0,
       "0.0\n",
       PresentationErrorLines(kMissingFile +
                              "out\\xC2\\xA0.txt (file out\\xC2\\xA0.txt is missing)")},

      // A failure of the check: no outcome, the reason on standard error.
      {"bad_correct_output", WithOutputs("x 1", "1 1"), kCmsFiles, 1, "",
       CorrectOutputNotAReal("x")},
      {"bad_correct_output_with_a_hostile_word", WithOutputs("\xFF\x01\\% 1", "1 1"), kCmsFiles, 1,
       "", CorrectOutputNotAReal(no_break_space + "☺\\\\%")},
      {"correct_output_missing",
       {{"input.txt", ""}, {"user_output.txt", "1 1"}},
       kCmsFiles,
       1,
       "",
       kUnexpectedEnd + " (correct_output.txt) (the answer file correct_output.txt is missing)\n"},
#ifndef _WIN32  // Windows shows names in code page 866, which has no À
      {"jury_name_with_an_allowed_letter_as_it_is",
       {{"input.txt", ""}, {"user_output.txt", "1 1"}},
       {"input.txt", "correctÀ.txt", "user_output.txt"},
       1,
       "",
       kUnexpectedEnd + " (correctÀ.txt) (the answer file correctÀ.txt is missing)\n"},
      {"jury_name_with_a_four_byte_character_as_it_is",
       {{"input.txt", ""}, {"user_output.txt", "1 1"}},
       {"input.txt", "correct\U0001F642.txt", "user_output.txt"},
       1,
       "",
       kUnexpectedEnd +
           " (correct\U0001F642.txt) (the answer file correct\U0001F642.txt is missing)\n"},
#endif

      // The call.
      {"name_with_a_dash_that_is_a_file",
       {{"-input.txt", ""}, {"correct_output.txt", "1 1"}, {"user_output.txt", "1 1"}},
       {"-input.txt", "correct_output.txt", "user_output.txt"},
       0,
       "1.0\n",
       kAcceptedLines},
      {"options_end_before_the_files",
       WithOutputs("1 1", "1 1"),
       {"--", "input.txt", "correct_output.txt", "user_output.txt"},
       0,
       "1.0\n",
       kAcceptedLines},
      {"mistyped_option",
       WithOutputs("1 1", "1 1"),
       {"-b", "input.txt", "correct_output.txt", "user_output.txt"},
       1,
       "",
       kUsageLine},
      {"too_few_parameters",
       WithOutputs("1 1", "1 1"),
       {"input.txt", "correct_output.txt"},
       1,
       "",
       kUsageLine},
      {"unknown_task_type",
       WithOutputs("1 1", "1 1"),
       {"input.txt", "correct_output.txt", "user_output.txt", "communication"},
       1,
       "",
       kUsageLine},
      {"too_many_parameters",
       WithOutputs("1 1", "1 1"),
       {"input.txt", "correct_output.txt", "user_output.txt", "batch", "batch"},
       1,
       "",
       kUsageLine},
  };
}

class CmsRun : public testing::TestWithParam<CmsCase> {};

// Whatever the verdict, CMS's reading accepts the run; a failure of the check it counts as a failed
// evaluation.
TEST_P(CmsRun, AsCmsReads) {
  const CmsCase& c = GetParam();
  TemporaryDirectory directory;
  directory.Write(c.files);

  const ProcessRun run = RunInCmsSandbox(CmsPath(), directory.path(), c.arguments);
  // This status is set before the checker starts, so the run says nothing about it; the skip has
  // to come before the comparisons, which would otherwise fail.
  if (run.exit_code == kCannotBecomeNobody) GTEST_SKIP() << "cannot become user nobody";

  EXPECT_EQ(run.exit_code, c.exit_code);
  EXPECT_EQ(run.standard_output, c.standard_output);
  EXPECT_EQ(run.standard_error, c.standard_error);
  const CmsEvaluation evaluation = ReadAsCms(run);
  // The outcome and messages are already pinned byte for byte above, so a run with status 0 only
  // has to be free of a failure. For other rows ReadAsCms stops at the status, which makes the
  // summary depend on nothing else.
  if (c.exit_code == 0) {
    EXPECT_EQ(evaluation.failure, "");
  } else {
    EXPECT_EQ(Summary(evaluation), "failed: exit status " + std::to_string(c.exit_code));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CmsRun, testing::ValuesIn(CmsCases()),
                         [](const testing::TestParamInfo<CmsCase>& c) { return c.param.name; });

// The reading itself must refuse what CMS refuses, or the table above proves nothing.
TEST(CmsReading, RefusesWhatCmsRefuses) {
  // Valid text for standard error, so that a row about the status or the outcome has a single
  // reason to fail.
  const std::string accepted_lines = "translate:success\nADMIN_MESSAGE: fine\n";
  // Each run: exit status, standard output, standard error; then what CMS makes of it.
  const std::vector<std::pair<ProcessRun, std::string>> runs = {
      {{0, "1.0\n", accepted_lines}, "outcome 1: translate:success"},
      {{0, " 0 \n", "translate:wrong\n"}, "outcome 0: translate:wrong"},
      {{1, "1.0\n", accepted_lines}, "failed: exit status 1"},
      {{0, "", accepted_lines}, "failed: the outcome \"\" is not a float"},
      {{0, "ok\n", accepted_lines}, "failed: the outcome \"ok\" is not a float"},
      {{0, "1.5\n", accepted_lines}, "failed: the outcome 1.5 is not in [0, 1]"},
      {{0, "0.0\n", "translate:wrong \xFF\n"}, "failed: standard error is not UTF-8"},
      {{0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: \xC0\xAF\n"},
       "failed: standard error is not UTF-8"},
      {{0, "0.0\n", "wrong\r\n"}, "failed: line 1 holds the forbidden character U+D"},
      {{0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: a\xC2\xA0z\n"},
       "failed: line 2 holds the forbidden character U+A0"},
      {{0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: \x7F\n"},
       "failed: line 2 holds the forbidden character U+7F"},
      {{0, "0.0\n", "translate:wrong\nsomething else\n"},
       "failed: line 2 is no administrators' line"},
  };
  for (const auto& [run, summary] : runs) {
    EXPECT_EQ(Summary(ReadAsCms(run)), summary) << run.standard_error;
  }
  // The accepted side of the limits: an outcome without a line feed, a tab, and C3 80, which
  // decodes to 3 << 6 | 0 = U+00C0, the first character past the refused range.
  const CmsEvaluation read = ReadAsCms({0, "0", "translate:wrong\nADMIN_MESSAGE: a\tб\xC3\x80\n"});
  EXPECT_EQ(read.failure, "");
  EXPECT_EQ(read.admin_messages, std::vector<std::string>{"a\tб\xC3\x80"});
}

// The example task's folder, made by the target cms-task; empty where the build makes none.
const std::string kTaskDirectory = CMS_TASK_DIR;

std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string, so the tests notice it through their
  // comparisons and not through an error here.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The value of a "key: value" line of task.yaml, or empty.
std::string YamlValue(const std::string& yaml, const std::string& key) {
  // The line feed put in front lets a key on the first line match as well. It also shifts
  // positions by one, so the index found is where the key starts in yaml itself: for "name:
  // roadtrip" start is 0 and the value begins at 0 + 4 + 2 = 6.
  const std::size_t start = ("\n" + yaml).find("\n" + key + ": ");
  if (start == std::string::npos) return {};
  const std::size_t value = start + key.size() + 2;
  // On a last line without a line feed, find returns npos; the count is then still huge and substr
  // stops at the end of the text.
  return yaml.substr(value, yaml.find('\n', value) - value);
}

int TestCount() {
  const std::string count = YamlValue(FileText(kTaskDirectory + "/task.yaml"), "n_input");
  return count.empty() ? 0 : std::stoi(count);
}

std::string TestFile(const std::string& kind, int number) {
  // The kind names both the folder and the file, so ("input", 0) gives input/input0.txt under the
  // task's directory.
  return kTaskDirectory + "/" + kind + "/" + kind + std::to_string(number) + ".txt";
}

TEST(CmsTask, HoldsWhatTheItalyYamlLoaderReads) {
  if (kTaskDirectory.empty()) GTEST_SKIP() << "the build makes the CMS task for Linux only";
  const std::string yaml = FileText(kTaskDirectory + "/task.yaml");
  for (const char* key : {"name", "title", "time_limit", "memory_limit", "n_input"}) {
    EXPECT_NE(YamlValue(yaml, key), "") << key;
  }
  EXPECT_EQ(YamlValue(yaml, "name"), "roadtrip");
  const int count = TestCount();
  // Without this a missing count would read as 0, and the loops over the tests would pass without
  // checking anything.
  EXPECT_GT(count, 2);
  for (int number = 0; number < count; ++number) {
    EXPECT_TRUE(std::filesystem::is_regular_file(TestFile("input", number))) << number;
    EXPECT_TRUE(std::filesystem::is_regular_file(TestFile("output", number))) << number;
  }
  // Numbers start at 0, so the file numbered count must not exist; otherwise n_input would leave
  // tests of the folder out.
  EXPECT_FALSE(std::filesystem::exists(TestFile("input", count)));
  EXPECT_EQ(FileText(kTaskDirectory + "/statement/statement.pdf").substr(0, 5), "%PDF-");
  // The sandbox may run the checker as user nobody, who gets the permissions of others, so the
  // execute bit for others is the one that matters.
  const auto checker = std::filesystem::status(kTaskDirectory + "/check/checker");
  EXPECT_NE(checker.permissions() & std::filesystem::perms::others_exec,
            std::filesystem::perms::none);
}

// Each test of the task as CMS judges it with the task's own checker: its correct output is
// accepted, an output off by far is wrong, and a correct output that is no number fails the
// evaluation.
TEST(CmsTask, JudgesEveryTestAsCmsDoes) {
  if (kTaskDirectory.empty()) GTEST_SKIP() << "the build makes the CMS task for Linux only";
  const std::string checker = kTaskDirectory + "/check/checker";
  for (int number = 0; number < TestCount(); ++number) {
    const std::string correct = FileText(TestFile("output", number));
    // The correct output is judged against itself, and 9999 9999 stands for an answer far off in
    // every test; a test whose true answer came near it would break this table.
    const std::vector<std::pair<std::string, std::string>> outputs = {
        {correct, "outcome 1: translate:success"},
        {"9999 9999\n", "outcome 0: translate:wrong"},
    };
    for (const auto& [user, summary] : outputs) {
      // A new directory for each run, because the sandbox makes the files read-only and writing
      // the next output over them could fail unnoticed.
      TemporaryDirectory directory;
      directory.Write("input.txt", FileText(TestFile("input", number)));
      directory.Write("correct_output.txt", correct);
      directory.Write("user_output.txt", user);
      const ProcessRun run = RunInCmsSandbox(checker, directory.path(), kCmsFiles);
      // GTEST_SKIP returns from the whole test, not just from this round of the loop.
      if (run.exit_code == kCannotBecomeNobody) GTEST_SKIP() << "cannot become user nobody";
      EXPECT_EQ(Summary(ReadAsCms(run)), summary) << number << ": " << run.standard_error;
    }
  }
  TemporaryDirectory directory;
  // The contestant's output is well formed here, so the failure can come only from "km" in the
  // correct output.
  directory.Write(WithOutputs("12.5 km", "12.5 3.75"));
  const ProcessRun run = RunInCmsSandbox(checker, directory.path(), kCmsFiles);
  EXPECT_EQ(Summary(ReadAsCms(run)), "failed: exit status 1");
}

// How CMS scores the task, as its italy_yaml loader reads task.yaml: without score_type, the score
// type Sum, each test worth total_value (100 by default) divided by n_input; with score_type Sum,
// each worth score_type_parameters; with GroupMin, score_type_parameters' groups of [points, count
// of tests], in test order.
struct TaskScoring {
  std::string type;
  double test_points = 0;                      // Sum
  std::vector<std::pair<double, int>> groups;  // GroupMin
};

// The numbers of a flow sequence such as [[0, 1], [8, 1]] after "key: ", in order; it may span
// lines.
std::vector<double> YamlFlowNumbers(const std::string& yaml, const std::string& key) {
  std::vector<double> numbers;
  const std::size_t start = ("\n" + yaml).find("\n" + key + ": [");
  if (start == std::string::npos) return numbers;
  int depth = 0;
  for (std::size_t at = start + key.size() + 2; at < yaml.size(); ++at) {
    const char c = yaml[at];
    if (c == '[') ++depth;
    if (c == ']' && --depth == 0) break;
    if (std::isdigit(static_cast<unsigned char>(c))) {
      std::size_t length = 0;
      numbers.push_back(std::stod(yaml.substr(at), &length));
      at += length - 1;
    }
  }
  return numbers;
}

TaskScoring ScoringOf(const std::string& yaml, int test_count) {
  TaskScoring scoring;
  scoring.type = YamlValue(yaml, "score_type");
  if (scoring.type.empty()) {
    const std::string total = YamlValue(yaml, "total_value");
    scoring.type = "Sum";
    scoring.test_points = (total.empty() ? 100.0 : std::stod(total)) / test_count;
  } else if (scoring.type == "Sum") {
    scoring.test_points = std::stod(YamlValue(yaml, "score_type_parameters"));
  }
  const std::vector<double> numbers = YamlFlowNumbers(yaml, "score_type_parameters");
  for (std::size_t i = 0; scoring.type == "GroupMin" && i + 1 < numbers.size(); i += 2) {
    scoring.groups.emplace_back(numbers[i], static_cast<int>(numbers[i + 1]));
  }
  return scoring;
}

// The submission's score as CMS adds it up in double arithmetic, from the tests' outcomes.
double CmsScore(const TaskScoring& scoring, const std::vector<double>& outcomes) {
  double score = 0;
  if (scoring.type == "Sum") {
    for (const double outcome : outcomes) score += outcome * scoring.test_points;
  }
  std::size_t first = 0;
  for (const auto& [points, count] : scoring.groups) {
    const auto group = outcomes.begin() + static_cast<std::ptrdiff_t>(first);
    score += *std::min_element(group, group + count) * points;
    first += static_cast<std::size_t>(count);
  }
  return score;
}

// Every submission's score is a whole number, whichever tests it passes, and all of them make
// exactly 100: 100 / 15 per test would make 100.00000000000001.
TEST(CmsTask, ScoresAreExactAsCmsAddsThem) {
  if (kTaskDirectory.empty()) GTEST_SKIP() << "the build makes the CMS task for Linux only";
  const int count = TestCount();
  ASSERT_LE(count, 20) << "too many tests to try every set of them";
  const TaskScoring scoring = ScoringOf(FileText(kTaskDirectory + "/task.yaml"), count);
  ASSERT_TRUE(scoring.type == "Sum" || scoring.type == "GroupMin") << scoring.type;
  int grouped = 0;
  for (const auto& group : scoring.groups) grouped += group.second;
  if (scoring.type == "GroupMin") {
    ASSERT_EQ(grouped, count) << "every test in one group";
  }

  const double full = CmsScore(scoring, std::vector<double>(static_cast<std::size_t>(count), 1.0));
  EXPECT_EQ(full, 100.0) << std::setprecision(17) << full;
  for (unsigned passed = 0; passed < 1u << count; ++passed) {
    std::vector<double> outcomes;
    for (int test = 0; test < count; ++test) outcomes.push_back(passed >> test & 1u ? 1.0 : 0.0);
    const double score = CmsScore(scoring, outcomes);
    ASSERT_EQ(score, std::round(score))
        << std::setprecision(17) << score << ", the tests passed (a bit each): " << passed;
  }
}

TEST(CmsInformation, GivesTheCallFormEveryExitCodeAndTheVersion) {
  TemporaryDirectory directory;
  // Both calls go through RunProgram and not the sandbox, since they read none of the task's
  // files; the directory stays empty.
  const ProcessRun help = RunProgram(CmsPath(), directory.path(), {"--help"}, "");
  const ProcessRun version = RunProgram(CmsPath(), directory.path(), {"--version"}, "");

  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.standard_error, "");
  // rfind with position 0 can match only at the start, so this tests a prefix. substr(7) drops
  // "usage: " and keeps the rest of the line with its line feed.
  EXPECT_EQ(help.standard_output.rfind("Usage: " + kUsageLine.substr(7), 0), 0u);
  for (const char* code : {"0", "1", "255"}) {
    // The line feed, two blanks and closing blank tie the match to an entry of the list; a bare
    // "1" would also be found inside other numbers.
    EXPECT_NE(help.standard_output.find(std::string("\n  ") + code + " "), std::string::npos)
        << code;
  }
  EXPECT_NE(help.standard_output.find("The manual is checker-cms(1)"), std::string::npos);
  EXPECT_EQ(version.exit_code, 0);
  // JUDGE_VERSION must be a string literal, as it is joined to its neighbours at compile time; the
  // output has to be this one line and nothing more.
  EXPECT_EQ(version.standard_output, "checker-cms " JUDGE_VERSION "\n");
}

}  // namespace
