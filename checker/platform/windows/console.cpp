#include "platform/console.h"

#include <windows.h>
#undef WriteConsole  // the layer's own function, not the system's macro

#include <algorithm>
#include <cstdint>
#include <string>

#include "cp866.h"
#include "platform/windows/handle_io.h"

namespace {

// The character attribute of a Windows console: foreground in bits 0 to 3, background in bits 4
// to 7, numbered as the text screen's palette. The console has no blinking; bit 7 is the
// background's intensity, part of the background found at start. Higher bits (grid lines, reverse
// video) are dropped.
constexpr WORD kForegroundBits = 0x0F;
constexpr WORD kBackgroundBits = 0xF0;

struct Console {
  HANDLE handle = nullptr;
  bool isConsole = false;
  bool colours = false;
  WORD attributesAtStart = 0;
  WORD background = 0;
  bool colourSet = false;
};

Console console;

// NO_COLOR set to anything but the empty text turns colours off.
bool ColoursRequested() {
  wchar_t value[2];
  return GetEnvironmentVariableW(L"NO_COLOR", value, 2) == 0;
}

WORD AttributeUnderCursor(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  WORD attribute = info.wAttributes;
  DWORD read = 0;
  ReadConsoleOutputAttribute(console.handle, &attribute, 1, info.dwCursorPosition, &read);
  return read == 1 ? attribute : info.wAttributes;
}

// Errors are dropped: the verdict is carried by the exit code and the result file, never by the
// console. The console takes at most 1 Mi characters per call.
void WriteAllToConsole(std::wstring_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 20));
    if (!WriteConsoleW(console.handle, text.data(), piece, &written, nullptr) || written == 0) {
      return;
    }
    text.remove_prefix(written);
  }
}

// The screen's glyphs as UTF-16 for the console, whatever its code page; all of them lie in the
// Basic Multilingual Plane.
std::wstring ScreenGlyphs(std::string_view cp866Text) {
  std::wstring glyphs;
  glyphs.reserve(cp866Text.size());
  for (const char c : cp866Text) {
    const auto value = static_cast<std::uint8_t>(c);
    glyphs += cp866::MovesTheCursor(value) ? static_cast<wchar_t>(value)
                                           : static_cast<wchar_t>(cp866::kScreenGlyphs[value]);
  }
  return glyphs;
}

}  // namespace

void SetUpConsole() {
  console = Console{};
  console.handle = GetStdHandle(STD_ERROR_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (console.handle == nullptr || console.handle == INVALID_HANDLE_VALUE ||
      !GetConsoleScreenBufferInfo(console.handle, &info)) {
    return;
  }
  console.isConsole = true;
  console.colours = ColoursRequested();
  console.attributesAtStart = info.wAttributes;
  console.background = static_cast<WORD>(AttributeUnderCursor(info) & kBackgroundBits);
}

void SetConsoleColour(int colour) {
  if (!console.colours) return;
  const auto foreground = static_cast<WORD>(static_cast<WORD>(colour) & kForegroundBits);
  SetConsoleTextAttribute(console.handle, static_cast<WORD>(console.background | foreground));
  console.colourSet = true;
}

// Quoted names are in code page 866 here, so the whole text is.
void WriteConsole(const ShortString& text) {
  const std::string_view cp866Text = text.View();
  if (console.isConsole) {
    WriteAllToConsole(ScreenGlyphs(cp866Text));
  } else if (console.handle != nullptr && console.handle != INVALID_HANDLE_VALUE) {
    WriteAll(console.handle, cp866::ScreenUtf8Text(cp866Text));
  }
}

bool ConsoleIsTerminal() {
  return console.isConsole;
}

void SoundTone() {
  if (console.isConsole) Beep(100, 30);
}

void RestoreConsoleColour() {
  if (!console.colourSet) return;
  SetConsoleTextAttribute(console.handle, console.attributesAtStart);
  console.colourSet = false;
}

bool WriteStandardOutput(std::string_view text) {
  return WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), text);
}

void WriteStandardError(std::string_view text) {
  WriteAll(GetStdHandle(STD_ERROR_HANDLE), text);
}
