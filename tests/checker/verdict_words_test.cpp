// The verdict in words for the judges that show it to people: the texts whole, in UTF-8, with their
// English meanings, made straight from the structured verdict.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "child_process.h"
#include "expected_texts.h"
#include "explanation.h"

namespace {

using namespace expected;

// Compares the words made from a Verdict with complete expected texts. The parameterised cases
// cover CommentWithMeaning for one reason and file state after another, and the tests after them
// take a long path, the value lines of VerdictLines and a run of the real validator program.
// Expected strings are put together from the constants and NotAReal of the expected namespace,
// with the English meaning written out here. The validator test goes through files on disk, so it
// also covers how the program stores the text.
struct WordsCase {
  std::string name;
  Verdict verdict;
  std::string comment;  // CommentWithMeaning
};

// GoogleTest finds this overload by argument type and uses it to show a failing parameter by its
// name.
void PrintTo(const WordsCase& c, std::ostream* out) {
  *out << c.name;
}

class VerdictWords : public testing::TestWithParam<WordsCase> {};

TEST_P(VerdictWords, SayWhatTheRunEndedWith) {
  EXPECT_EQ(CommentWithMeaning(GetParam().verdict).View(), GetParam().comment);
}

// Where the checker's own text misleads (an end met in a file that was never there, a read error
// that names no file), the meaning says what it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerdictWords,
    testing::Values(
        WordsCase{"accepted", {rcOk, Reason::kAccepted, std::nullopt}, ""},
        WordsCase{"missing_output",
                  {rcPresentationError, Reason::kMissingFile,
                   FileSubject{FileRole::kOutput, "out", FileState::kMissing}},
                  kMissingFile + "out (file out is missing)"},
        WordsCase{"answer_not_a_real",
                  {rcFail, Reason::kNotAReal, FileSubject{FileRole::kAnswer, "ans"}, "x\x01"},
                  NotAReal("x☺") + " (ans) (a real number was expected instead of \"x☺\" (ans))"},
        WordsCase{"missing_answer",
                  {rcFail, Reason::kUnexpectedEnd,
                   FileSubject{FileRole::kAnswer, "missing.txt", FileState::kMissing}},
                  kUnexpectedEnd + " (missing.txt) (the answer file missing.txt is missing)"},
        WordsCase{"unopenable_input",
                  {rcFail, Reason::kReadAfterEnd,
                   FileSubject{FileRole::kInput, "in", FileState::kUnopenable}},
                  kReadAfterEnd + " (in) (the input file in cannot be opened)"},
        WordsCase{"output_that_is_a_directory",
                  {rcFail, Reason::kReadError,
                   FileSubject{FileRole::kOutput, "out", FileState::kDirectory}},
                  kReadError + " (error reading the output file out, which is a directory)"},
        WordsCase{"answer_whose_name_is_empty",
                  {rcFail, Reason::kUnexpectedEnd,
                   FileSubject{FileRole::kAnswer, "", FileState::kMissing}},
                  kUnexpectedEnd + " () (the answer file whose name is empty is missing)"},
        WordsCase{"output_on_standard_input",
                  {rcFail, Reason::kReadError, FileSubject{FileRole::kOutput, ""}},
                  kReadError + " (error reading the output on standard input)"},
        WordsCase{"result_file",
                  {rcFail, Reason::kCannotWriteResult, FileSubject{FileRole::kResult, "res"}},
                  kCannotWriteResult + "res (cannot create the result file res)"},
        WordsCase{"given_comment",
                  {rcFail, Reason::kGivenComment, std::nullopt, "as\r\nit is"},
                  "as it is"},
        WordsCase{"given_comment_ending_in_a_line_end",
                  {rcFail, Reason::kGivenComment, std::nullopt, "as it is\r\n"},
                  "as it is "}),
    [](const testing::TestParamInfo<WordsCase>& c) { return c.param.name; });

// A name of any length is quoted whole, with the meaning after it: nothing is cut at 255 bytes.
TEST(VerdictWords, QuoteALongNameWhole) {
  // The path is 120 + 1 + 125 = 246 bytes and appears twice in the text, which therefore runs well
  // past 255 bytes. The slash keeps each part of the name short.
  const std::string path = std::string(120, 'a') + "/" + std::string(125, 'b');
  const Verdict verdict{rcFail, Reason::kNotAReal, FileSubject{FileRole::kAnswer, path}, "x"};
  EXPECT_EQ(CommentWithMeaning(verdict).View(),
            NotAReal("x") + " (" + path + ") (a real number was expected instead of \"x\" (" +
                path + "))");
}

TEST(VerdictWords, GiveTheValuesBehindAWrongAnswer) {
  // 12.5 is built as 25 / 2, which is exact in binary, so the expected text can say "80-bit value
  // 12.5" with no trailing digits.
  const ExtendedReal two = ExtendedReal::FromUnsigned(2);
  const RealWord expected{ShortString("12.5"), ExtendedReal::FromUnsigned(25) / two};
  const RealWord found{ShortString("15"), ExtendedReal::FromUnsigned(15)};
  // The difference is found minus expected: 15 - 12.5 = 2.5, the number in the last line of the
  // text.
  const Discrepancy discrepancy{Quantity::kDistance, expected, found, found.value - expected.value};
  // The verdict holds only a pointer to the discrepancy, so the discrepancy must stay alive until
  // VerdictLines has run.
  const Verdict verdict{rcWrongAnswer, Reason::kWrongDistance, std::nullopt, {}, &discrepancy};
  EXPECT_EQ(VerdictLines(verdict).View(),
            kWrongAnswer + " (wrong answer)\n" + kErrorInDistance +
                " (the distance is off by more than the tolerance)\n"
                "distance expected: 12.5 (80-bit value 12.5)\n"
                "distance found: 15 (80-bit value 15)\n"
                "difference: 2.5, more than the tolerance 0.0199999999999999999996\n");
}

// The problem-package validator's judge error for an answer file deep in folders is whole, the
// closing parenthesis and the English meaning included.
TEST(VerdictWords, ReachTheValidatorsJudgeErrorWhole) {
  TemporaryDirectory directory;
  const std::string answer = std::string(120, 'a') + "/" + std::string(121, 'b') + ".ans";
  // 120 + 1 + 121 + 4 for ".ans" makes 246. The assertion guards the length this test relies on if
  // the parts above are edited.
  ASSERT_EQ(answer.size(), 246u);
  directory.Write("in", "");
  directory.Write("out", "3 4");
  // The answer's first word is "x", which is no real number, so the run ends in a judge error
  // about the answer file whatever the output "3 4" holds.
  directory.Write(answer, "x 4");
  // Writing a file and removing it leaves an empty feedback folder behind, the place where the
  // validator puts judgeerror.txt.
  directory.Write("feedback/.made", "");
  std::filesystem::remove(std::filesystem::path(directory.path()) / "feedback" / ".made");

  const ProcessRun run = RunProgram(ProgramPath("CHECKER_ICPC_PATH", CHECKER_ICPC_PATH),
                                    directory.path(), {"in", answer, "feedback"}, "out");

  // In the problem package format 42 accepts and 43 rejects a submission; another code such as 1
  // tells of a judge error.
  EXPECT_EQ(run.exit_code, 1);
  std::string error;
  // Stops here if the file can't be read, as comparing its text would then say nothing useful.
  ASSERT_TRUE(directory.Read("feedback/judgeerror.txt", error));
  // Unlike the View texts compared above, the stored message ends in a line end.
  EXPECT_EQ(error, NotAReal("x") + " (" + answer +
                       ") (a real number was expected instead of \"x\" (" + answer + "))\n");
}

}  // namespace
