// Every result file that a convention writes, and every start of it that an interrupted run
// leaves, is one that the same convention tells for its own on its next run: for every reason,
// the file it is about in every role and state, and the words that the texts quote.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conventions/classic/report.h"
#include "conventions/testlib/testlib_result.h"
#include "explanation.h"
#include "verdict.h"

namespace {

using Recogniser = bool (*)(std::string_view start, std::uint64_t size);

// Names as judges pass them: with a control character, a blank, a Cyrillic letter, a byte that is
// no UTF-8 and the characters that XML escapes; and one longer than 255 bytes.
const std::string kOddName = "d\xFFir/o\x01ut \xD1\x84<&>'\".txt";
const std::string kLongName = std::string(120, 'a') + "/" + std::string(200, 'b');
const std::string kEmptyName;

// Words that are not real numbers: short, with a NUL and the characters that XML escapes, and of
// the longest length a word is read with.
const std::string kWords[] = {"x", std::string("a\0<&>'\"", 7), std::string(255, '\xE0')};

const ExtendedReal kTwo = ExtendedReal::FromUnsigned(2);
const RealWord kExpected{ShortString("12.5"), ExtendedReal::FromUnsigned(25) / kTwo};
const RealWord kFoundShort{ShortString("15"), ExtendedReal::FromUnsigned(15)};
const RealWord kFoundLong{ShortString(std::string(255, '9')), ExtendedReal::FromUnsigned(99)};

constexpr FileRole kRoles[] = {FileRole::kInput, FileRole::kOutput, FileRole::kAnswer,
                               FileRole::kResult};
constexpr FileState kStates[] = {FileState::kOpen, FileState::kMissing, FileState::kUnopenable,
                                 FileState::kDirectory};

// The code that the core gives a reason: a problem in the contestant's output is as the reason
// has it, one in any other file a failure of the check.
ResultCode CodeOf(Reason reason, const std::optional<FileSubject>& file) {
  switch (reason) {
    case Reason::kAccepted:
      return rcOk;
    case Reason::kWrongDistance:
    case Reason::kWrongTime:
      return rcWrongAnswer;
    case Reason::kExtraOutput:
      return rcPresentationError;
    case Reason::kMissingFile:
    case Reason::kUnexpectedEnd:
    case Reason::kNotAReal:
    case Reason::kWordTooLong:
      return file && file->role != FileRole::kOutput ? rcFail : rcPresentationError;
    default:
      return rcFail;
  }
}

struct VerdictCase {
  Verdict verdict;
  std::string about;  // for the failure's message
};

std::string Described(Reason reason, const std::optional<FileSubject>& file, std::size_t variant) {
  std::string about =
      "reason " + std::to_string(static_cast<int>(reason)) + ", variant " + std::to_string(variant);
  if (file) {
    about += ", role " + std::to_string(static_cast<int>(file->role)) + ", state " +
             std::to_string(static_cast<int>(file->state)) + ", name of " +
             std::to_string(file->name.size()) + " bytes";
  }
  return about;
}

// The variants of a verdict that its texts tell apart: the word of one that is not a real, the
// readings of a wrong answer.
std::size_t VariantsOf(Reason reason) {
  if (reason == Reason::kNotAReal) return std::size(kWords);
  return reason == Reason::kWrongDistance || reason == Reason::kWrongTime ? 2 : 1;
}

// Every reason whose text is the checker's own (kUsage and kGivenComment have the convention's
// or the caller's), about no file or about each file in each role and state, in each variant;
// a long name, which the texts quote whole or cut, in each role.
std::vector<VerdictCase> EveryVerdict() {
  static const Discrepancy kDiscrepancies[2][2] = {
      {{Quantity::kDistance, kExpected, kFoundShort, kFoundShort.value - kExpected.value},
       {Quantity::kDistance, kExpected, kFoundLong, kFoundLong.value - kExpected.value}},
      {{Quantity::kTime, kExpected, kFoundShort, kFoundShort.value - kExpected.value},
       {Quantity::kTime, kExpected, kFoundLong, kFoundLong.value - kExpected.value}}};
  std::vector<std::optional<FileSubject>> files = {std::nullopt};
  for (const FileRole role : kRoles) {
    for (const FileState state : kStates) {
      for (const std::string* name : {&kOddName, &kEmptyName}) {
        files.push_back(FileSubject{role, *name, state});
      }
    }
    files.push_back(FileSubject{role, kLongName, FileState::kMissing});
  }
  std::vector<VerdictCase> cases;
  for (int value = 0; value < static_cast<int>(Reason::kUsage); ++value) {
    const auto reason = static_cast<Reason>(value);
    const bool wrongAnswer = reason == Reason::kWrongDistance || reason == Reason::kWrongTime;
    for (const std::optional<FileSubject>& file : files) {
      for (std::size_t variant = 0; variant < VariantsOf(reason); ++variant) {
        const Discrepancy* discrepancy =
            wrongAnswer ? &kDiscrepancies[reason == Reason::kWrongTime][variant] : nullptr;
        const Verdict verdict{CodeOf(reason, file), reason, file, kWords[variant], discrepancy};
        cases.push_back({verdict, Described(reason, file, variant)});
      }
    }
  }
  return cases;
}

// The first size at which a start of the result is not recognised, or none.
std::optional<std::size_t> FirstUnrecognisedStart(std::string_view result, Recogniser recognise) {
  for (std::size_t size = 0; size <= result.size(); ++size) {
    if (!recognise(result.substr(0, size), size)) return size;
  }
  return std::nullopt;
}

void ExpectOwn(std::string_view result, Recogniser recognise, const std::string& about) {
  const std::optional<std::size_t> unrecognised = FirstUnrecognisedStart(result, recognise);
  EXPECT_FALSE(unrecognised) << about << ": the first " << unrecognised.value_or(0) << " bytes of "
                             << result;
}

// The result file that checker writes for every verdict but a failure, which goes to the
// console.
TEST(OwnResult, EveryClassicResultFileIsRecognised) {
  for (const VerdictCase& c : EveryVerdict()) {
    if (c.verdict.code == rcFail) continue;
    ExpectOwn(std::string_view(ClassicResultLines(c.verdict)), IsClassicResult, c.about);
  }
}

// checker-testlib writes its message, plain or as XML under one of its outcomes, for every
// verdict but a result file that cannot be written.
TEST(OwnResult, EveryTestlibResultFileIsRecognised) {
  for (const VerdictCase& c : EveryVerdict()) {
    if (c.verdict.reason == Reason::kCannotWriteResult) continue;
    const std::string message(std::string_view(VerdictLine(c.verdict)));
    ExpectOwn(message, IsTestlibResult, c.about + ", plain");
    for (const Outcome& outcome : kOutcomes) {
      const std::string xml(std::string_view(ResultXml(outcome, message)));
      ExpectOwn(xml, IsTestlibResult, c.about + ", XML as " + std::string(outcome.xml));
    }
  }
}

}  // namespace
