#include "conventions/classic/parameters.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

CommandLine current;
std::vector<std::string_view> parameters;

bool SeparatesParameters(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

std::vector<std::string_view> SplitParameters(std::string_view text) {
  std::vector<std::string_view> runs;
  std::size_t position = 0;
  while (position < text.size()) {
    if (SeparatesParameters(text[position])) {
      ++position;
      continue;
    }
    const std::size_t start = position;
    while (position < text.size() && !SeparatesParameters(text[position])) ++position;
    runs.push_back(text.substr(start, position - start));
  }
  return runs;
}

}  // namespace

void SetCommandLine(const CommandLine& commandLine) {
  current = commandLine;
  parameters = SplitParameters(current.text);
}

int ParamCount() {
  return static_cast<int>(parameters.size());
}

std::string_view ParamStr(int n) {
  if (n == 0) return current.programPath;
  if (n < 0 || n > ParamCount()) return {};
  return parameters[static_cast<std::size_t>(n - 1)];
}
