#include "platform/console.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>

#include "platform/posix/write_all.h"
#include "text_in_utf8.h"

namespace {

struct Console {
  bool lookedAt = false;
  bool isTerminal = false;
  bool showsColours = false;
  bool colourSet = false;
};

Console console;

bool closedPipesIgnored = false;

// A console or standard output that has gone away (a closed pipe) must not end the process with a
// signal. Done at the first write, so that a run that writes nothing spends no system call on it.
void IgnoreClosedPipes() {
  if (closedPipesIgnored) return;
  closedPipesIgnored = true;
  std::signal(SIGPIPE, SIG_IGN);
}

// Errors are dropped: the verdict is carried by the exit code and the result file, never by the
// console.
void WriteToConsole(std::string_view bytes) {
  IgnoreClosedPipes();
  WriteAll(STDERR_FILENO, bytes);
}

// Select Graphic Rendition foreground codes of the palette, in palette order: black, blue, green,
// cyan, red, magenta, brown, light grey, then their bright forms.
constexpr std::array<int, 16> kForegroundCodes = {30, 34, 32, 36, 31, 35, 33, 37,
                                                  90, 94, 92, 96, 91, 95, 93, 97};

bool IsSetAndNotEmpty(const char* value) {
  return value != nullptr && *value != '\0';
}

// A user who asks for no colour (NO_COLOR) or a terminal that knows no sequences (TERM=dumb).
bool ColoursRefused() {
  const char* term = std::getenv("TERM");
  return IsSetAndNotEmpty(std::getenv("NO_COLOR")) ||
         (term != nullptr && std::string_view(term) == "dumb");
}

// Standard error is looked at when a colour or the tone is first asked for, so that a run whose
// verdict goes into the result file spends no system call on a console it never uses.
const Console& LookedAt() {
  if (!console.lookedAt) {
    console.lookedAt = true;
    console.isTerminal = isatty(STDERR_FILENO) == 1;
    console.showsColours = console.isTerminal && !ColoursRefused();
  }
  return console;
}

}  // namespace

void SetUpConsole() {
  console = Console{};
}

void SetConsoleColour(int colour) {
  if (!LookedAt().showsColours) return;
  const auto code = kForegroundCodes[static_cast<std::size_t>(colour) & 15];
  WriteToConsole(ShortString("\x1b[") + DecimalText(code) + "m");
  console.colourSet = true;
}

void WriteConsole(const ShortString& text) {
  WriteToConsole(TextInUtf8(text));
}

bool ConsoleIsTerminal() {
  return LookedAt().isTerminal;
}

void SoundTone() {
  if (LookedAt().isTerminal) WriteToConsole("\a");
}

void RestoreConsoleColour() {
  if (!console.colourSet) return;
  WriteToConsole("\x1b[39m");
  console.colourSet = false;
}

bool WriteStandardOutput(std::string_view text) {
  IgnoreClosedPipes();
  return WriteAll(STDOUT_FILENO, text);
}

void WriteStandardError(std::string_view text) {
  WriteToConsole(text);
}
