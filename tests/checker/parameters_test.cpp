// The classic convention's parameters: runs of bytes above 32 in the command text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conventions/classic/parameters.h"

namespace {

// A command line that the system handed over as these arguments, joined with blanks.
CommandLine FromArguments(const std::vector<std::string>& arguments) {
  CommandLine commandLine{LongString("checker"), LongString(), LongString()};
  for (const std::string& argument : arguments) {
    if (commandLine.words.Size() != 0) commandLine.text += ' ';
    commandLine.text += argument;
    commandLine.words += argument;
    commandLine.words += '\0';
  }
  return commandLine;
}

TEST(Parameters, AreTheRunsOfBytesAbove32) {
  SetCommandLine(FromArguments({"  in\tout \x01" "ans\r\nres 5 6 7 "}));
  const char* const expected[] = {"checker", "in", "out", "ans", "res", "5", "6", "7"};
  ASSERT_EQ(ParamCount(), 7);
  for (int n = 0; n <= 7; ++n) EXPECT_EQ(std::string(ParamStr(n)), expected[n]) << n;
  EXPECT_EQ(ParamStr(8), "");
  EXPECT_EQ(ParamStr(-1), "");
}

TEST(Parameters, NoneInABlankText) {
  SetCommandLine(FromArguments({" \t "}));
  EXPECT_EQ(ParamCount(), 0);
  EXPECT_EQ(ParamStr(1), "");
}

struct MisfitCase {
  std::vector<std::string> arguments;
  int number;  // of the first argument that is not one parameter, or 0
};

// One argument is the whole command text; of two or more, each must be exactly one parameter,
// separators around it allowed.
TEST(Parameters, FindTheFirstArgumentThatIsNotOneParameter) {
  const MisfitCase cases[] = {
      {{}, 0},
      {{"in out ans res"}, 0},
      {{""}, 0},
      {{"in", "out", "ans"}, 0},
      {{" in\t", "out\n", "\x01" "ans"}, 0},
      {{"in put", "out", "ans"}, 1},
      {{"in", "out", "ans", "re\ts"}, 4},
      {{"in", "", "out", "ans"}, 2},
      {{"in", " ", "out", "ans"}, 2},
      {{"in out", "", "ans"}, 1},
      {{"in out", "ans"}, 1},
      {{"in", "out", "ans", "\x1f"}, 4},
  };
  for (const MisfitCase& c : cases) {
    SetCommandLine(FromArguments(c.arguments));
    const MisfitArgument misfit = FirstMisfitArgument();
    EXPECT_EQ(misfit.number, c.number) << testing::PrintToString(c.arguments);
    if (c.number != 0) {
      EXPECT_EQ(misfit.word, c.arguments[static_cast<std::size_t>(c.number - 1)]);
    }
  }
}

}  // namespace
