#include "platform/arguments.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/windows/wide_text.h"

// The wide command line split by the system's rules for quotes and backslashes, as the C runtime
// splits it, so that names outside the ANSI code page arrive whole.
Arguments ReadArguments(int, const char* const*) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  Arguments arguments;
  if (wide == nullptr) return arguments;
  arguments.count = static_cast<std::size_t>(count);
  for (std::size_t i = 0; i < arguments.count && i < Arguments::kMostKept; ++i) {
    arguments.kept[i] = LongString(Utf8FromWide(wide[i]));
  }
  LocalFree(wide);
  return arguments;
}
