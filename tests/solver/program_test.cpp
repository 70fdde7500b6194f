// Runs the built quadrect as a child process with the input on standard input.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "oracle_cases.h"
#include "run_program.h"

namespace {

class program : public testing::TestWithParam<oracle_case> {};

TEST_P(program, PrintsTheReportAlone) {
  const ProcessRun result = run_program(quadrect_path(), GetParam().input);
  EXPECT_EQ(result.standard_output, GetParam().output);
  EXPECT_EQ(result.standard_error, "");
  EXPECT_EQ(result.exit_code, 0);
}

INSTANTIATE_TEST_SUITE_P(cases, program, testing::ValuesIn(oracle_cases),
                         [](const auto& test) { return std::string(test.param.name); });

// The picture forms read as the text answer does and exit as it does; standard output holds the
// document alone, in bytes that no platform changes (no carriage return on Windows).
TEST_P(program, DrawsEachPictureAlone) {
  for (const std::string form : {"--svg", "--svg=patterns"}) {
    SCOPED_TRACE(form);
    const ProcessRun result = run_program(quadrect_path(), GetParam().input, {form});
    EXPECT_TRUE(
        result.standard_output.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_TRUE(result.standard_output.ends_with("</g>\n</svg>\n"));
    EXPECT_EQ(result.standard_output.find('\r'), std::string::npos);
    EXPECT_EQ(result.standard_error, "");
    EXPECT_EQ(result.exit_code, 0);
  }
}

std::string file_text(const char* path) {
  std::string text;
  if (std::FILE* file = std::fopen(path, "rb")) {
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
      text.append(buffer, count);
    }
    std::fclose(file);
  }
  return text;
}

// The statement's figure is the program's own picture of the first sample, as it draws it today,
// on every platform.
TEST(pictures, TheStatementsFigureIsTheProgramsOwn) {
  const std::string input = file_text(RECTANGLES_PACKAGE "/data/sample/1-readme.in");
  const std::string figure = file_text(RECTANGLES_PACKAGE "/problem_statement/patterns.svg");
  ASSERT_FALSE(input.empty());
  ASSERT_FALSE(figure.empty());
  EXPECT_EQ(run_program(quadrect_path(), input, {"--svg=patterns"}).standard_output, figure)
      << "regenerate it: quadrect --svg=patterns < data/sample/1-readme.in > "
         "problem_statement/patterns.svg";
}

// A lone --help or --version is answered instead of the search; the input is not read.
TEST(information, HelpGivesTheCallFormAndTheExitStatus) {
  const ProcessRun result = run_program(quadrect_path(), "1 2 2 3 3 4 4 5\n", {"--help"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.standard_error, "");
  EXPECT_TRUE(result.standard_output.starts_with("Usage: quadrect < FILE\n"))
      << result.standard_output;
  for (const std::string option : {"--svg", "--svg=patterns", "--help", "--version"}) {
    EXPECT_NE(result.standard_output.find("\n  " + option + " "), std::string::npos) << option;
  }
  EXPECT_NE(result.standard_output.find("\nExit status is always 0, except 1 "), std::string::npos)
      << result.standard_output;
  EXPECT_TRUE(
      result.standard_output.ends_with("\nThe manual is quadrect(1): man quadrect, or "
                                       "doc/quadrect.1.html in the Windows release.\n"))
      << result.standard_output;
}

TEST(information, VersionIsTheProjectVersion) {
  const ProcessRun result = run_program(quadrect_path(), "1 2 2 3 3 4 4 5\n", {"--version"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.standard_error, "");
  EXPECT_EQ(result.standard_output, "quadrect " JUDGE_VERSION "\n");
}

// Any other arguments are ignored: the input is read and answered as always.
TEST(information, OtherArgumentsAreIgnored) {
  const std::vector<std::string> cases[] = {
      {"--help", "--version"},
      {"--version", "x"},
      {"--HELP"},
      {"-h"},
      {" --help"},
      {""},
      {"--svg", "--svg"},
      {"--svg="},
      {"--svg=Patterns"},
      {"--SVG"},
      {"--svg=patterns", "x"},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const ProcessRun result = run_program(quadrect_path(), "1 2 2 3 3 4 4 5\n", arguments);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.standard_output, "40\n4 10\n5 8\n");
    EXPECT_EQ(result.standard_error, "");
  }
}

}  // namespace
