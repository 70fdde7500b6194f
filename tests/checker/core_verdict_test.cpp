// The verdicts that the core decides, recorded in the test process: which reason, code, file and
// state each problem of the files ends the run with, before any convention renders it.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "check_streams.h"
#include "child_process.h"
#include "comparison.h"
#include "recorded_verdict.h"

namespace {

struct CoreCase {
  std::string name;
  std::vector<std::pair<std::string, std::string>> files;
  std::string output;  // the output's name, or "" for the file "out"
  bool probe;
  ResultCode code;
  Reason reason;
  std::optional<FileRole> role;
  FileState state;
  std::string text = "";
  std::optional<Quantity> quantity = std::nullopt;
};

void PrintTo(const CoreCase& c, std::ostream* out) {
  *out << c.name;
}

// The three streams over the directory's files "in", the output and "ans", each closed first, so
// that every case starts from streams of its own; then the comparison.
void Compare(const std::string& directory, const std::string& output, bool probe) {
  for (CheckStream* stream : {&inputStream, &outputStream, &answerStream}) CloseStream(*stream);
  NameStream(inputStream, directory + "/in", roleInput);
  NameStream(outputStream, directory + "/" + (output.empty() ? "out" : output), roleOutput);
  NameStream(answerStream, directory + "/ans", roleAnswer);
  for (CheckStream* stream : {&inputStream, &outputStream, &answerStream}) {
    if (probe) {
      OpenNamedStream(*stream);
    } else {
      OpenNamedStreamWithoutProbe(*stream);
    }
  }
  CompareDistanceAndTime();
}

class CoreVerdict : public testing::TestWithParam<CoreCase> {};

TEST_P(CoreVerdict, NamesTheReasonAndTheFile) {
  const CoreCase& c = GetParam();
  TemporaryDirectory directory;
  directory.Write(c.files);

  const RecordedVerdict verdict =
      RecordVerdict([&] { Compare(directory.path(), c.output, c.probe); });

  ASSERT_TRUE(verdict.finished);
  EXPECT_EQ(verdict.code, c.code);
  EXPECT_EQ(verdict.reason, c.reason);
  EXPECT_EQ(verdict.role, c.role);
  if (c.role) {
    const std::string file = c.role == FileRole::kInput    ? "in"
                             : c.role == FileRole::kAnswer ? "ans"
                             : c.output.empty()            ? "out"
                                                           : c.output;
    EXPECT_EQ(verdict.name, directory.path() + "/" + file);
  }
  EXPECT_EQ(verdict.state, c.state);
  EXPECT_EQ(verdict.text, c.text);
  EXPECT_EQ(verdict.quantity, c.quantity);
}

const Files kAccepted = {{"in", ""}, {"out", "3 4"}, {"ans", "3 4"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, CoreVerdict,
    testing::Values(
        CoreCase{"accepted", kAccepted, "", true, rcOk, Reason::kAccepted, {}, FileState::kOpen},
        CoreCase{"extra_output",
                 {{"in", ""}, {"out", "3 4 x"}, {"ans", "3 4"}},
                 "",
                 true,
                 rcPresentationError,
                 Reason::kExtraOutput,
                 {},
                 FileState::kOpen},
        CoreCase{"wrong_time",
                 {{"in", ""}, {"out", "3 5"}, {"ans", "3 4"}},
                 "",
                 true,
                 rcWrongAnswer,
                 Reason::kWrongTime,
                 {},
                 FileState::kOpen,
                 "",
                 Quantity::kTime},
        CoreCase{"output_missing",
                 {{"in", ""}, {"ans", "3 4"}},
                 "",
                 true,
                 rcPresentationError,
                 Reason::kMissingFile,
                 FileRole::kOutput,
                 FileState::kMissing},
        CoreCase{"output_not_a_real",
                 {{"in", ""}, {"out", "3 4,5"}, {"ans", "3 4"}},
                 "",
                 true,
                 rcPresentationError,
                 Reason::kNotAReal,
                 FileRole::kOutput,
                 FileState::kOpen,
                 "4,5"},
        CoreCase{"answer_not_a_real_fails",
                 {{"in", ""}, {"out", "3 4"}, {"ans", "x 4"}},
                 "",
                 true,
                 rcFail,
                 Reason::kNotAReal,
                 FileRole::kAnswer,
                 FileState::kOpen,
                 "x"},
        // A missing answer is an end met at once; the verdict says the file was never there.
        CoreCase{"answer_missing",
                 {{"in", ""}, {"out", "3 4"}},
                 "",
                 true,
                 rcFail,
                 Reason::kUnexpectedEnd,
                 FileRole::kAnswer,
                 FileState::kMissing},
        CoreCase{"output_word_too_long",
                 {{"in", ""}, {"out", std::string(256, '1')}, {"ans", "3 4"}},
                 "",
                 true,
                 rcPresentationError,
                 Reason::kWordTooLong,
                 FileRole::kOutput,
                 FileState::kOpen},
        CoreCase{"output_fails_the_probe",
                 {{"in", ""}, {"out/file", ""}, {"ans", "3 4"}},
                 "",
                 true,
                 rcFail,
                 Reason::kOpenError,
                 FileRole::kOutput,
                 FileState::kDirectory},
        // Without the probe, a directory opens and then cannot be read: the verdict says what it is.
        CoreCase{"output_is_a_directory",
                 {{"in", ""}, {"out/file", ""}, {"ans", "3 4"}},
                 "",
                 false,
                 rcFail,
                 Reason::kReadError,
                 FileRole::kOutput,
                 FileState::kDirectory},
        CoreCase{"output_that_cannot_be_opened",
                 {{"in", ""}, {"ans", "3 4"}},
                 std::string(300, 'n'),
                 false,
                 rcFail,
                 Reason::kOpenError,
                 FileRole::kOutput,
                 FileState::kUnopenable}),
    [](const testing::TestParamInfo<CoreCase>& c) { return c.param.name; });

// The invalid codes 3 and 4 are a failure of their own, whatever the caller gave.
TEST(CoreVerdict, InvalidCodesBecomeAFailure) {
  for (const ResultCode code : {ResultCode{3}, ResultCode{4}}) {
    const RecordedVerdict verdict = RecordVerdict([code] { Finish(code, Reason::kWrongTime); });
    EXPECT_EQ(verdict.code, rcFail);
    EXPECT_EQ(verdict.reason, Reason::kInvalidCode);
  }
}

}  // namespace
