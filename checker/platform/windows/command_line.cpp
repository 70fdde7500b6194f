#include "platform/command_line.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string_view>

#include "platform/windows/wide_text.h"

namespace {

// The program's name at the start of the command line, found as the C runtime finds it: from an
// opening double quote to the closing one, or else up to the first blank or tab.
struct ProgramName {
  std::wstring_view name;  // without the quotes
  std::size_t end;         // where the command text begins
};

ProgramName FindProgramName(std::wstring_view line) {
  if (!line.empty() && line.front() == L'"') {
    const std::size_t closing = line.find(L'"', 1);
    if (closing == std::wstring_view::npos) return {line.substr(1), line.size()};
    return {line.substr(1, closing - 1), closing + 1};
  }
  const std::size_t end = std::min(line.find_first_of(L" \t"), line.size());
  return {line.substr(0, end), end};
}

// The arguments after the program's name as the C runtime splits the line, by the system's rules
// for quotes and backslashes, each followed by a zero byte.
LongString WordsOf(const wchar_t* line) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(line, &count);
  LongString words;
  if (wide == nullptr) return words;
  for (int i = 1; i < count; ++i) {
    words += Utf8FromWide(wide[i]);
    words += '\0';
  }
  LocalFree(wide);
  return words;
}

}  // namespace

// The process's own command line, not the C runtime's vector: the checker splits the text itself,
// without quoting.
CommandLine ReadCommandLine(int, const char* const*) {
  const std::wstring_view line = GetCommandLineW();
  const ProgramName program = FindProgramName(line);
  const std::string programPath = Utf8FromWide(program.name);
  const std::string text = Utf8FromWide(line.substr(program.end));
  return {LongString(programPath), LongString(text), WordsOf(GetCommandLineW())};
}
