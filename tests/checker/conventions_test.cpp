// The judge conventions' own forms, run on the built programs: checker-icpc's feedback files and
// exit codes, checker-testlib's result file, standard error and exit codes. The verdicts
// themselves are the end-to-end table's, which runs through every convention.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "expected_texts.h"

namespace {

using namespace expected;


const std::string kWrongDistanceValues =
    "distance expected: 12.5 (80-bit value 12.5)\n"
    "distance found: 12.52 (80-bit value 12.5200000000000000004)\n"
    "difference: 0.0200000000000000004163, more than the tolerance 0.0199999999999999999996";
const std::string kExtraOutputWithMeaning =
    kExtraOutput + " (extra information in the output file)";
const std::string kNulWordComment =
    NotAReal("1\\x002") + " (a real number was expected instead of \"1\\x002\")";
const std::string kNulWordLines =
    "PE Неверный формат вывода (wrong output format)\n" + kNulWordComment + "\n";
const std::string kAnswerNotAReal =
    NotAReal("x") + " (ans) (a real number was expected instead of \"x\" (ans))";

std::string OnOneLine(std::string text) {
  for (std::size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "; ");
  return text;
}

// The files a folder of the directory holds, by name, with their contents.
std::map<std::string, std::string> FilesIn(const TemporaryDirectory& directory,
                                           const std::string& folder) {
  std::map<std::string, std::string> files;
  const std::filesystem::path path = std::filesystem::path(directory.path()) / folder;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    const std::string name = entry.path().filename().string();
    directory.Read(folder + "/" + name, files[name]);
  }
  return files;
}

// The files a directory holds afterwards, by name, whatever they are.
std::set<std::string> NamesIn(const TemporaryDirectory& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Every file is as it was written; nothing beside them has come into being at the top.
void ExpectFilesAsWritten(const TemporaryDirectory& directory, const Files& files,
                          std::set<std::string> others) {
  for (const auto& [name, contents] : files) {
    std::string now;
    EXPECT_TRUE(directory.Read(name, now)) << name;
    EXPECT_EQ(now, contents) << name;
    others.insert(name.substr(0, name.find('/')));
  }
  EXPECT_EQ(NamesIn(directory), others);
}

// Symbolic links, by name, each to where it leads; false where the system makes none.
bool MakeLinks(const TemporaryDirectory& directory, const Files& links) {
  for (const auto& [name, target] : links) {
    std::error_code error;
    std::filesystem::create_symlink(target, std::filesystem::path(directory.path()) / name, error);
    if (error) return false;
  }
  return true;
}

struct ValidatorCase {
  std::string name;
  Files files;
  std::vector<std::string> arguments;  // after the program's name
  int exit_code;
  std::map<std::string, std::string> feedback;  // what the directory "feedback" holds afterwards
  std::string standard_error = "";
  Files links = {};                    // symbolic links made before the run, to where they lead
  std::string standard_input = "out";  // the file on standard input
};

void PrintTo(const ValidatorCase& c, std::ostream* out) {
  *out << c.name;
}

const Files kAcceptedFiles = {{"in", ""}, {"out", "3 4\n"}, {"ans", "3 4\n"}};
// The jury's message and the team's are the same where there is nothing behind the verdict.
const std::map<std::string, std::string> kAcceptedFeedback = {
    {"judgemessage.txt", "ok (accepted)\n"}, {"teammessage.txt", "ok (accepted)\n"}};
const std::string kNotThreeFiles =
    "the input, the judge answer and the feedback directory must be three different files\n";

std::vector<ValidatorCase> ValidatorCases() {
  return {
      {"accepted",
       kAcceptedFiles,
       {"in", "ans", "feedback/"},
       42,
       kAcceptedFeedback},
      {"feedback_directory_without_slash",
       kAcceptedFiles,
       {"in", "ans", "feedback"},
       42,
       kAcceptedFeedback},
      {"names_with_blanks",
       {{"the input", ""}, {"out", "3 4"}, {"the answer", "3 4"}},
       {"the input", "the answer", "feedback"},
       42,
       kAcceptedFeedback},
      {"wrong_answer_with_its_values",
       {{"in", ""}, {"out", "12.52 3"}, {"ans", "12.5 3"}},
       {"in", "ans", "feedback/"},
       43,
       {{"judgemessage.txt",
         "WA Неверный ответ (wrong answer)\n"
         "Error in distance (the distance is off by more than the tolerance)\n" +
             kWrongDistanceValues + "\n"},
        {"teammessage.txt",
         "WA Неверный ответ (wrong answer)\n"
         "Error in distance (the distance is off by more than the tolerance)\n"}}},
      {"presentation_error",
       {{"in", ""}, {"out", "3 4 x"}, {"ans", "3 4"}},
       {"in", "ans", "feedback/"},
       43,
       {{"judgemessage.txt",
         "PE Неверный формат вывода (wrong output format)\n" + kExtraOutputWithMeaning + "\n"},
        {"teammessage.txt",
         "PE Неверный формат вывода (wrong output format)\n" + kExtraOutputWithMeaning + "\n"}}},
      // A NUL in a word, which a code page 866 screen shows as a blank, never reads as one.
      {"nul_in_a_word_is_no_blank",
       {{"in", ""}, {"out", std::string("1\0002 4", 5)}, {"ans", "3 4"}},
       {"in", "ans", "feedback/"},
       43,
       {{"judgemessage.txt", kNulWordLines},
        {"teammessage.txt", kNulWordLines}}},
      {"bad_answer_is_a_judge_error",
       {{"in", ""}, {"out", "3 4"}, {"ans", "x 4"}},
       {"in", "ans", "feedback/"},
       1,
       {{"judgeerror.txt", kAnswerNotAReal + "\n"}}},
      {"any_flag_is_a_judge_error",
       kAcceptedFiles,
       {"in", "ans", "feedback/", "case_sensitive"},
       1,
       {{"judgeerror.txt", "checker-icpc takes no flags, but was given case_sensitive: "
       "remove validator_flags from problem.yaml\n"}}},
      // The first of more flags than the program keeps the names of, the options ended first.
      {"first_of_many_flags_is_named",
       kAcceptedFiles,
       {"--", "in", "ans", "feedback/", "space_change_sensitive", "a", "b", "c", "d", "e", "f"},
       1,
       {{"judgeerror.txt", "checker-icpc takes no flags, but was given space_change_sensitive: "
       "remove validator_flags from problem.yaml\n"}}},
      {"feedback_directory_missing",
       kAcceptedFiles,
       {"in", "ans", "nowhere/"},
       1,
       {},
       "cannot write nowhere/judgemessage.txt\n"},
      // The path is quoted as every name is: a control byte in it shows as a glyph and splits no
      // line.
      {"feedback_missing_control_in_name",
       kAcceptedFiles,
       {"in", "ans", "no\x1bw\nhere"},
       1,
       {},
       "cannot write no←w◙here/judgemessage.txt\n"},
      {"too_few_parameters",
       kAcceptedFiles,
       {"in", "ans"},
       1,
       {},
       "usage: checker-icpc <input> <judge answer> <feedback dir> < <contestant output>\n"},
      {"options_end_before_the_files",
       kAcceptedFiles,
       {"--", "in", "ans", "feedback"},
       42,
       kAcceptedFeedback},
      // Nothing is written anywhere after a slip in the parameters: the reason is on standard
      // error only.
      {"leading_option",
       kAcceptedFiles,
       {"-x", "in", "ans", "feedback"},
       1,
       {},
       "checker-icpc takes no options, but was given -x\n"},
      {"input_given_twice", kAcceptedFiles, {"in", "in", "feedback"}, 1, {}, kNotThreeFiles},
      {"answer_as_the_feedback_directory",
       kAcceptedFiles,
       {"in", "ans", "ans"},
       1,
       {},
       kNotThreeFiles},
      {"answer_through_another_path_as_the_input",
       kAcceptedFiles,
       {"./ans", "ans", "feedback"},
       1,
       {},
       kNotThreeFiles},
      {"feedback_directory_swapped_with_the_answer",
       kAcceptedFiles,
       {"in", "feedback", "ans"},
       1,
       {},
       "the feedback directory is a file, not a directory: ans\n"},
      {"feedback_directory_swapped_with_the_input",
       kAcceptedFiles,
       {"feedback", "ans", "in"},
       1,
       {},
       "the feedback directory is a file, not a directory: in\n"},
      {"empty_feedback_directory_name",
       kAcceptedFiles,
       {"in", "ans", ""},
       1,
       {},
       "the feedback directory's name is empty\n"},
      // A link in the feedback directory never leads a report into a jury file.
      {"flag_with_error_file_linked_to_answer",
       kAcceptedFiles,
       {"in", "ans", "feedback", "float_tolerance", "1e-6"},
       1,
       {{"judgeerror.txt", "3 4\n"}},
       "checker-icpc takes no flags, but was given float_tolerance: "
       "remove validator_flags from problem.yaml\n",
       {{"feedback/judgeerror.txt", "../ans"}},
       "ans"},
      {"flag_with_error_file_linked_to_missing_input",
       {{"out", "3 4\n"}, {"ans", "3 4\n"}},
       {"missing", "ans", "feedback", "x"},
       1,
       {{"judgeerror.txt", ""}},
       "checker-icpc takes no flags, but was given x: "
       "remove validator_flags from problem.yaml\n",
       {{"feedback/judgeerror.txt", "../missing"}}},
      {"answer_file_that_is_the_error_file",
       {{"in", ""}, {"out", "3 4\n"}, {"judgeerror.txt", "3 4\n"}},
       {"in", "judgeerror.txt", ".", "x"},
       1,
       {},
       "checker-icpc takes no flags, but was given x: "
       "remove validator_flags from problem.yaml\n"},
      {"message_file_a_link_to_the_answer",
       kAcceptedFiles,
       {"in", "ans", "feedback"},
       1,
       {{"judgemessage.txt", "3 4\n"},
        {"judgeerror.txt", "cannot write feedback/judgemessage.txt\n"}},
       "",
       {{"feedback/judgemessage.txt", "../ans"}}},
      // Nor does the team's message; the jury's, written before it, goes again with the verdict.
      {"team_message_file_a_link_to_the_answer",
       kAcceptedFiles,
       {"in", "ans", "feedback"},
       1,
       {{"teammessage.txt", "3 4\n"},
        {"judgeerror.txt", "cannot write feedback/teammessage.txt\n"}},
       "",
       {{"feedback/teammessage.txt", "../ans"}}},
  };
}

class ValidatorRun : public testing::TestWithParam<ValidatorCase> {};

// The contestant's output, "out" unless the case says otherwise, comes on standard input; nothing
// but the verdict's own file is written into the feedback directory, and nothing anywhere else.
TEST_P(ValidatorRun, AsJudgesRead) {
  const ValidatorCase& c = GetParam();
  TemporaryDirectory directory;
  directory.Write(c.files);
  directory.Write("feedback/.made", "");
  std::filesystem::remove(std::filesystem::path(directory.path()) / "feedback" / ".made");
  if (!MakeLinks(directory, c.links)) GTEST_SKIP() << "no symbolic links can be made here";

  const ProcessRun run = RunProgram(ProgramPath("CHECKER_ICPC_PATH", CHECKER_ICPC_PATH),
                                     directory.path(), c.arguments, c.standard_input);

  EXPECT_EQ(run.exit_code, c.exit_code);
  EXPECT_EQ(run.standard_error, c.standard_error);
  EXPECT_EQ(run.standard_output, "");
  EXPECT_EQ(FilesIn(directory, "feedback"), c.feedback);
  ExpectFilesAsWritten(directory, c.files, {"feedback"});
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidatorRun, testing::ValuesIn(ValidatorCases()),
                         [](const testing::TestParamInfo<ValidatorCase>& c) {
                           return c.param.name;
                         });

struct TestlibCase {
  std::string name;
  Files files;
  std::vector<std::string> arguments;
  int exit_code;
  std::string standard_error;
  std::optional<std::string> result;  // the file "res" afterwards, or nullopt: none
};

void PrintTo(const TestlibCase& c, std::ostream* out) {
  *out << c.name;
}

const std::string kXmlStart = "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome = \"";
// A name longer than a file name may be, which the messages quote whole.
const std::string kLongName(300, 'o');
// Standard error, which contestants may be shown, holds nothing of a failure's reason.
const std::string kTestlibFailure = "FAIL failure of the check\n";
const std::string kTestlibUsage =
    "FAIL usage: checker-testlib <input> <output> <answer> [<result file> [-appes]]\n";

std::vector<TestlibCase> TestlibCases() {
  const std::string wrongInWords =
      "Error in distance (the distance is off by more than the tolerance)";
  const std::string wrong = wrongInWords + ": " + OnOneLine(kWrongDistanceValues);
  const Files wrongFiles = {{"in", ""}, {"out", "12.52 3"}, {"ans", "12.5 3"}};
  return {
      {"accepted", kAcceptedFiles, {"in", "out", "ans"}, 0, "ok accepted\n", {}},
      {"accepted_into_the_result_file",
       kAcceptedFiles,
       {"in", "out", "ans", "res"},
       0,
       "ok accepted\n",
       "accepted"},
      {"wrong_answer_with_its_values",
       wrongFiles,
       {"in", "out", "ans"},
       1,
       "wrong answer " + wrongInWords + "\n",
       {}},
      {"wrong_answer_into_the_result_file",
       wrongFiles,
       {"in", "out", "ans", "res"},
       1,
       "wrong answer " + wrongInWords + "\n",
       wrong},
      {"presentation_error_as_xml",
       {{"in", ""}, {"out", "3 4 x"}, {"ans", "3 4"}},
       {"in", "out", "ans", "res", "-appes"},
       2,
       "wrong output format " + kExtraOutputWithMeaning + "\n",
       kXmlStart + "presentation-error\">" + kExtraOutputWithMeaning + "</result>"},
      {"nul_in_a_word_is_no_blank",
       {{"in", ""}, {"out", std::string("1\0002 4", 5)}, {"ans", "3 4"}},
       {"in", "out", "ans", "res", "-appes"},
       2,
       "wrong output format " + kNulWordComment + "\n",
       kXmlStart + "presentation-error\">Вместо &quot;1\\x002&quot; ожидалось вещественное "
                   "число (a real number was expected instead of &quot;1\\x002&quot;)</result>"},
      {"accepted_as_xml_in_capitals",
       kAcceptedFiles,
       {"in", "out", "ans", "res", "-APPES"},
       0,
       "ok accepted\n",
       kXmlStart + "accepted\">accepted</result>"},
      {"failure_as_xml_escaped",
       {{"in", ""}, {"out", "3 4"}, {"ans", "x 4"}},
       {"in", "out", "ans", "res", "-appes"},
       3,
       kTestlibFailure,
       kXmlStart +
           "fail\">Вместо &quot;x&quot; ожидалось вещественное число (ans) (a real number was "
           "expected instead of &quot;x&quot; (ans))</result>"},
      {"names_with_blanks",
       {{"the input", ""}, {"the output", "3 4"}, {"the answer", "3 4"}},
       {"the input", "the output", "the answer", "res"},
       0,
       "ok accepted\n",
       "accepted"},
      // An empty name is a name of no file, not standard input.
      {"empty_output_name_is_a_missing_file",
       kAcceptedFiles,
       {"in", "", "ans"},
       2,
       "wrong output format Отсутствует файл (the output file is missing)\n",
       {}},
      {"result_file_that_is_the_answer_stays",
       {{"in", ""}, {"out", "3 4"}, {"res", "3 4"}},
       {"in", "out", "res", "res"},
       3,
       kTestlibFailure,
       "3 4"},
      {"unknown_fifth_parameter",
       kAcceptedFiles,
       {"in", "out", "ans", "res", "-x"},
       3,
       kTestlibUsage,
       {}},
      {"too_many_parameters",
       kAcceptedFiles,
       {"in", "out", "ans", "res", "-appes", "more"},
       3,
       kTestlibUsage,
       {}},
      // A mistyped option first is the usage failure, and the answer is never taken for the
      // result file.
      {"leading_option", kAcceptedFiles, {"-x", "in", "out", "ans"}, 3, kTestlibUsage, {}},
      {"appes_first", kAcceptedFiles, {"-appes", "in", "out", "ans"}, 3, kTestlibUsage, {}},
      {"appes_first_with_two_dashes",
       kAcceptedFiles,
       {"--appes", "in", "out", "ans", "res"},
       3,
       kTestlibUsage,
       {}},
      {"options_end_before_the_files",
       kAcceptedFiles,
       {"--", "in", "out", "ans"},
       0,
       "ok accepted\n",
       {}},
      {"file_whose_name_begins_with_a_dash",
       {{"-in", ""}, {"out", "3 4"}, {"ans", "3 4"}},
       {"-in", "out", "ans", "res"},
       0,
       "ok accepted\n",
       "accepted"},
      {"options_end_before_a_dashed_name",
       {{"-in", ""}, {"out", "3 4"}, {"ans", "3 4"}},
       {"--", "-in", "out", "ans", "res"},
       0,
       "ok accepted\n",
       "accepted"},
      // A result file that holds anything but a result of this program's stays as it is.
      {"result_file_with_jury_data_stays",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"res", "12.5 3.75\n"}},
       {"in", "out", "ans", "res"},
       3,
       kTestlibFailure,
       "12.5 3.75\n"},
      {"result_file_with_jury_data_stays_with_appes",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"res", "3 4"}},
       {"in", "out", "ans", "res", "-appes"},
       3,
       kTestlibFailure,
       "3 4"},
      {"name_typed_twice_leaves_the_answer",
       kAcceptedFiles,
       {"in", "out", "out", "ans"},
       3,
       kTestlibFailure,
       {}},
      // Only a missing output is the contestant's: a name that cannot be opened fails the check.
      {"output_name_too_long",
       kAcceptedFiles,
       {"in", kLongName, "ans", "res"},
       3,
       kTestlibFailure,
       kOpenError + kLongName + " (error opening file " + kLongName + ")"},
      {"earlier_message_is_replaced",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"res", wrong}},
       {"in", "out", "ans", "res"},
       0,
       "ok accepted\n",
       "accepted"},
      {"earlier_xml_cut_short_is_replaced",
       {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}, {"res", kXmlStart + "wrong-answer\">Err"}},
       {"in", "out", "ans", "res", "-appes"},
       0,
       "ok accepted\n",
       kXmlStart + "accepted\">accepted</result>"},
  };
}

class TestlibRun : public testing::TestWithParam<TestlibCase> {};

// Whether the text is one that XML 1.0 allows (UTF-8 of its characters, no noncharacter U+FFFE
// or U+FFFF, no control but tab and line ends), with no C1 control or bidirectional control,
// which would show the text otherwise than it is.
bool IsSafeXmlText(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + length > text.size()) return false;
    char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
      c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
    }
    at += length;
    const bool control =
        (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c < 0xA0);
    const bool bidirectional = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
                               c == 0x200E || c == 0x200F || c == 0x061C;
    if (control || bidirectional || c == 0xFFFE || c == 0xFFFF) return false;
  }
  return true;
}

// The run leaves every file but the result file as it was; a second run over the result file that
// the first wrote takes it for its own, and ends the same.
TEST_P(TestlibRun, AsJudgesRead) {
  const TestlibCase& c = GetParam();
  TemporaryDirectory directory;
  directory.Write(c.files);
  const std::string program = ProgramPath("CHECKER_TESTLIB_PATH", CHECKER_TESTLIB_PATH);

  for (const char* run_name : {"first run", "second run"}) {
    SCOPED_TRACE(run_name);
    const ProcessRun run = RunProgram(program, directory.path(), c.arguments, "");

    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.standard_error, c.standard_error);
    EXPECT_EQ(run.standard_output, "");
    std::string result;
    const bool written = directory.Read("res", result);
    EXPECT_EQ(written ? std::optional<std::string>(result) : std::nullopt, c.result);
    EXPECT_TRUE(IsSafeXmlText(result));
    Files others;
    for (const auto& file : c.files) {
      if (file.first != "res") others.push_back(file);
    }
    ExpectFilesAsWritten(directory, others,
                         written ? std::set<std::string>{"res"} : std::set<std::string>{});
  }
}

// A name that a judge chose, with a noncharacter, which XML forbids, and a bidirectional
// override, which would show the text otherwise than it is, is shown safely (as the glyphs of its
// bytes on POSIX, as the system reads the name on Windows) in the XML and on standard error.
TEST(TestlibNames, NoncharacterAndOverrideLeaveTheXmlSafe) {
  TemporaryDirectory directory;
  directory.Write(kAcceptedFiles);
  const ProcessRun run =
      RunProgram(ProgramPath("CHECKER_TESTLIB_PATH", CHECKER_TESTLIB_PATH), directory.path(),
                 {"in", "o\uFFFEu\u202Et", "ans", "res", "-appes"}, "");

  EXPECT_EQ(run.exit_code, 2);
  std::string result;
  ASSERT_TRUE(directory.Read("res", result));
  const std::string start = kXmlStart + "presentation-error\">" + kMissingFile + "o";
  EXPECT_EQ(result.substr(0, start.size()), start);
  EXPECT_TRUE(IsSafeXmlText(result)) << result;
  EXPECT_TRUE(IsSafeXmlText(run.standard_error)) << run.standard_error;
}

INSTANTIATE_TEST_SUITE_P(Cases, TestlibRun, testing::ValuesIn(TestlibCases()),
                         [](const testing::TestParamInfo<TestlibCase>& c) { return c.param.name; });

struct Information {
  std::string program;
  std::string path;
  std::string usage;                    // the first line of --help
  std::vector<std::string> exit_codes;  // each on a line of its own in --help
};

class InformationRequest : public testing::TestWithParam<Information> {};

void PrintTo(const Information& c, std::ostream* out) {
  *out << c.program;
}

TEST_P(InformationRequest, GivesCallExitCodesAndVersion) {
  const Information& c = GetParam();
  TemporaryDirectory directory;
  const ProcessRun help = RunProgram(c.path, directory.path(), {"--help"}, "");
  const ProcessRun version = RunProgram(c.path, directory.path(), {"--version"}, "");

  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.standard_error, "");
  EXPECT_EQ(help.standard_output.substr(0, c.usage.size() + 1), c.usage + "\n");
  for (const std::string& code : c.exit_codes) {
    EXPECT_NE(help.standard_output.find("\n  " + code + " "), std::string::npos) << code;
  }
  for (const std::string option : {"--help", "--version"}) {
    EXPECT_NE(help.standard_output.find("\n  " + option + " "), std::string::npos) << option;
  }
  EXPECT_NE(help.standard_output.find("The manual is " + c.program + "(1)"), std::string::npos);
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.standard_output, c.program + " " JUDGE_VERSION "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Programs, InformationRequest,
    testing::Values(
        Information{"checker-icpc",
                    ProgramPath("CHECKER_ICPC_PATH", CHECKER_ICPC_PATH),
                    "Usage: checker-icpc <input> <judge answer> <feedback dir> < <contestant "
                    "output>",
                    {"42", "43", "1", "255"}},
        Information{"checker-testlib",
                    ProgramPath("CHECKER_TESTLIB_PATH", CHECKER_TESTLIB_PATH),
                    "Usage: checker-testlib <input> <output> <answer> [<result file> [-appes]]",
                    {"0", "1", "2", "3", "255"}}),
    [](const testing::TestParamInfo<Information>& c) {
      std::string name = c.param.program;
      name.erase(name.find('-'), 1);
      return name;
    });

}  // namespace
