// The classic convention's parameters: runs of bytes above 32 in the command text.
#include <gtest/gtest.h>

#include <string>

#include "conventions/classic/parameters.h"

namespace {

TEST(Parameters, AreTheRunsOfBytesAbove32) {
  SetCommandLine({LongString("/bin/checker"), LongString("  in\tout \x01" "ans\r\nres 5 6 7 ")});
  const char* const expected[] = {"/bin/checker", "in", "out", "ans", "res", "5", "6", "7"};
  ASSERT_EQ(ParamCount(), 7);
  for (int n = 0; n <= 7; ++n) EXPECT_EQ(std::string(ParamStr(n)), expected[n]) << n;
  EXPECT_EQ(ParamStr(8), "");
  EXPECT_EQ(ParamStr(-1), "");
}

TEST(Parameters, NoneInABlankText) {
  SetCommandLine({LongString("checker"), LongString(" \t ")});
  EXPECT_EQ(ParamCount(), 0);
  EXPECT_EQ(ParamStr(1), "");
}

}  // namespace
