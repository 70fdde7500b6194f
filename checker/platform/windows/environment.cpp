#include "platform/environment.h"

#include <windows.h>

#include "platform/windows/wide_text.h"

// The wide environment, so that a value outside the ANSI code page arrives whole.
LongString EnvironmentValue(const char* name) {
  const std::wstring wideName = WideFromUtf8(name);
  std::wstring value(64, L'\0');
  for (;;) {
    const DWORD size =
        GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (size == 0) return {};
    if (size < value.size()) {
      value.resize(size);
      return LongString(Utf8FromWide(value));
    }
    value.resize(size);  // the size it needs, its terminating zero included
  }
}
