#include "conventions/classic/parameters.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace {

// The checker asks for no parameter beyond the fifth: later ones are found again when asked for.
constexpr int kKeptParameters = 5;

struct Parameters {
  CommandLine commandLine;
  std::array<std::string_view, kKeptParameters> first;  // views into commandLine.text
  int count = 0;
};

Parameters current;

bool SeparatesParameters(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

std::string_view AfterSeparators(std::string_view text) {
  while (!text.empty() && SeparatesParameters(text.front())) text.remove_prefix(1);
  return text;
}

// Takes the parameter at the start of rest, which starts with one, and the separators after it.
std::string_view TakeParameter(std::string_view& rest) {
  std::size_t length = 0;
  while (length < rest.size() && !SeparatesParameters(rest[length])) ++length;
  const std::string_view parameter(rest.data(), length);
  rest.remove_prefix(length);
  rest = AfterSeparators(rest);
  return parameter;
}

// How many parameters the text splits into.
int ParameterCount(std::string_view text) {
  int count = 0;
  for (std::string_view rest = AfterSeparators(text); !rest.empty(); ++count) TakeParameter(rest);
  return count;
}

}  // namespace

// The parameters are counted, and the first ones kept, once.
void SetCommandLine(CommandLine commandLine) {
  current.commandLine = std::move(commandLine);
  current.count = 0;
  for (std::string_view rest = AfterSeparators(current.commandLine.text); !rest.empty();
       ++current.count) {
    const std::string_view parameter = TakeParameter(rest);
    if (current.count < kKeptParameters) {
      current.first[static_cast<std::size_t>(current.count)] = parameter;
    }
  }
}

int ParamCount() {
  return current.count;
}

std::string_view ParamStr(int n) {
  if (n == 0) return current.commandLine.programPath;
  if (n < 0 || n > current.count) return {};
  if (n <= kKeptParameters) return current.first[static_cast<std::size_t>(n - 1)];
  std::string_view rest = AfterSeparators(current.commandLine.text);
  for (int i = 1; i < n; ++i) TakeParameter(rest);
  return TakeParameter(rest);
}

MisfitArgument FirstMisfitArgument() {
  std::string_view words = current.commandLine.words;
  if (std::count(words.begin(), words.end(), '\0') < 2) return {0, {}};
  for (int number = 1; !words.empty(); ++number) {
    const std::size_t end = words.find('\0');
    const std::string_view word = words.substr(0, end);
    if (ParameterCount(word) != 1) return {number, word};
    words.remove_prefix(end + 1);
  }
  return {0, {}};
}
