#include "conventions/classic/parameters.h"

#include <cstddef>
#include <utility>

namespace {

CommandLine current;

bool SeparatesParameters(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

std::string_view AfterSeparators(std::string_view text) {
  while (!text.empty() && SeparatesParameters(text.front())) text.remove_prefix(1);
  return text;
}

// The parameter at the start of text: its run of bytes above 32.
std::string_view LeadingParameter(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && !SeparatesParameters(text[length])) ++length;
  return {text.data(), length};
}

// Text that starts with a parameter, from the next parameter on.
std::string_view AfterLeadingParameter(std::string_view text) {
  text.remove_prefix(LeadingParameter(text).size());
  return AfterSeparators(text);
}

// The command text from parameter n (counted from 1) on, or nothing when there are fewer.
std::string_view FromParameter(int n) {
  std::string_view rest = AfterSeparators(current.text);
  for (int i = 1; i < n && !rest.empty(); ++i) rest = AfterLeadingParameter(rest);
  return rest;
}

}  // namespace

void SetCommandLine(CommandLine commandLine) {
  current = std::move(commandLine);
}

int ParamCount() {
  int count = 0;
  for (std::string_view rest = FromParameter(1); !rest.empty(); rest = AfterLeadingParameter(rest))
    ++count;
  return count;
}

std::string_view ParamStr(int n) {
  if (n == 0) return current.programPath;
  if (n < 0) return {};
  return LeadingParameter(FromParameter(n));
}
