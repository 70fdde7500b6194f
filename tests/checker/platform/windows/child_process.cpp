#include "child_process.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "windows/process.h"

// Windows has no fork. RunDetached starts this test program again, with a filter that runs only
// the current test, and tells it through the environment which of the test's RunDetached calls is
// the one to carry out: the child passes over the earlier ones and runs the body of that call,
// with standard output and standard error on the parent's pipes. TemporaryDirectory, made in the
// same order in the child, takes over the parent's directories, so that the body finds the files
// that the parent wrote and leaves its own where the parent looks.

namespace {

constexpr char kBodyVariable[] = "CHECKER_TEST_BODY";
constexpr char kDirectoriesVariable[] = "CHECKER_TEST_DIRECTORIES";
constexpr char kPipesVariable[] = "CHECKER_TEST_PIPES";
constexpr char kDirectorySeparator = '|';

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// What a started-again child is to do; body 0 in the parent.
struct ChildRole {
  int body = std::atoi(Variable(kBodyVariable).c_str());
  std::vector<std::string> directories = Split(Variable(kDirectoriesVariable), kDirectorySeparator);
  std::vector<std::string> pipes = Split(Variable(kPipesVariable), ',');
  int calls_passed = 0;
  std::size_t directories_taken = 0;
};

ChildRole& Role() {
  static ChildRole role;
  return role;
}

bool IsChild() {
  return Role().body > 0;
}

// The parent's record of the current test: its RunDetached calls and directories so far.
struct TestRecord {
  std::string test;
  int detached_runs = 0;
  std::vector<std::string> directories;
};

std::string CurrentTestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return test == nullptr ? std::string()
                         : std::string(test->test_suite_name()) + "." + test->name();
}

TestRecord& CurrentTest() {
  static TestRecord record;
  const std::string name = CurrentTestName();
  if (record.test != name) record = TestRecord{name, 0, {}};
  return record;
}

std::string Joined(const std::vector<std::string>& pieces, char separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    if (!text.empty()) text += separator;
    text += piece;
  }
  return text;
}

std::string ThisProgram() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return std::filesystem::path(path).string();
    }
    path.resize(path.size() * 2);
  }
}

HANDLE HandleFrom(const std::string& value) {
  return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(std::stoull(value)));
}

[[noreturn]] void RunBodyHere(const std::function<void()>& body) {
  const ChildRole& role = Role();
  if (role.pipes.size() == 2) {
    SetStdHandle(STD_OUTPUT_HANDLE, HandleFrom(role.pipes[0]));
    SetStdHandle(STD_ERROR_HANDLE, HandleFrom(role.pipes[1]));
  }
  body();
  _exit(111);  // body must end the process
}

void SetVariable(const char* name, const std::string& value) {
  SetEnvironmentVariableW(WideFromUtf8Text(name).c_str(),
                          value.empty() ? nullptr : WideFromUtf8Text(value).c_str());
}

}  // namespace

ProcessRun RunDetached(const std::function<void()>& body) {
  if (IsChild()) {
    if (++Role().calls_passed == Role().body) RunBodyHere(body);
    return {};  // a call of the parent's that came before the one this child is for
  }
  TestRecord& test = CurrentTest();
  SetVariable(kBodyVariable, std::to_string(++test.detached_runs));
  SetVariable(kDirectoriesVariable, Joined(test.directories, kDirectorySeparator));
  ProcessStart start;
  start.program = ThisProgram();
  start.command_line = "\"" + start.program + "\" --gtest_filter=" + test.test;
  start.pipes_variable = kPipesVariable;
  const ProcessRun run = RunProcess(start);
  SetVariable(kBodyVariable, "");
  SetVariable(kDirectoriesVariable, "");
  return run;
}

namespace {

bool NeedsQuotes(const std::string& argument) {
  return argument.empty() || argument.find_first_of(" \t") != std::string::npos;
}

}  // namespace

// A single argument is the command text itself. Of several, those that the C runtime would split
// or drop are quoted, so that it hands them over as they are: the checker splits the command text
// itself, and then finds them not to be one parameter each.
ProcessRun RunChecker(const std::string& directory, const std::string& argv0,
                       const std::vector<std::string>& arguments) {
  ProcessStart start;
  start.program = CheckerPath();
  start.command_line = argv0;
  for (const std::string& argument : arguments) {
    const bool quote = arguments.size() > 1 && NeedsQuotes(argument);
    start.command_line += " " + (quote ? QuotedArgument(argument) : argument);
  }
  start.directory = directory;
  start.empty_environment = true;
  const ProcessRun run = RunProcess(start);
  return run;
}

ProcessRun RunProgram(const std::string& program, const std::string& directory,
                       const std::vector<std::string>& arguments, const std::string& input_file,
                       const std::vector<std::string>& environment) {
  ProcessStart start;
  start.program = program;
  start.command_line = "\"" + program + "\"";
  for (const std::string& argument : arguments) start.command_line += " \"" + argument + "\"";
  start.directory = directory;
  start.empty_environment = true;
  start.environment = environment;
  if (!input_file.empty()) {
    std::ifstream input(std::filesystem::path(directory) / input_file, std::ios::binary);
    start.input.assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
  }
  const ProcessRun run = RunProcess(start);
  return run;
}

std::string WhyNotRunnableHere(const std::vector<std::string>& arguments,
                               const std::vector<std::string>& file_names) {
  for (const std::string& argument : arguments) {
    if (argument.starts_with('/')) return "names a file that only Linux has: " + argument;
    // The C runtime reads quotes as quoting: a quoted name with a blank is one argument that is
    // no one parameter, which the checker refuses.
    if (argument.find('"') != std::string::npos) {
      return "the C runtime takes the double quotes in " + argument + " as quoting";
    }
    // Such an argument is one parameter only once quoted, and the checker takes quotes as part of
    // the names.
    const bool separators_around = !argument.empty() && (static_cast<unsigned char>(
        argument.front()) <= 32 || static_cast<unsigned char>(argument.back()) <= 32);
    if (arguments.size() > 1 && separators_around && argument.find_first_not_of(" \t\r\n") !=
        std::string::npos) {
      return "an argument with blanks around its name needs quotes, which stay in the name";
    }
  }
  for (const std::string& name : file_names) {
    if (name.find_first_of("\"<>|*?") != std::string::npos) {
      return "Windows forbids the file name " + name;
    }
  }
  return {};
}

std::string NullDevice() {
  return "NUL";
}

TemporaryDirectory::TemporaryDirectory() {
  if (IsChild()) {
    ChildRole& role = Role();
    if (role.directories_taken == role.directories.size()) {
      throw std::runtime_error("child made more directories than its parent");
    }
    path_ = role.directories[role.directories_taken++];
    return;
  }
  static unsigned made = 0;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (;;) {
    const std::filesystem::path candidate =
        base /
        ("checker-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made));
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate.string();
      CurrentTest().directories.push_back(path_);
      return;
    }
  }
}
