#include "platform/console.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cp866.h"

namespace {

struct Console {
  int descriptor = -1;
  bool is_terminal = false;
  bool shows_colours = false;
  bool colour_set = false;
};

Console console;

// Writes every byte, whatever the descriptor accepts per call. Errors are dropped: the verdict
// is carried by the exit code and the result file, never by the console.
void WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty() && descriptor >= 0) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void WriteAll(std::string_view bytes) {
  WriteAll(console.descriptor, bytes);
}

// Select Graphic Rendition foreground codes of the palette, in palette order: black, blue, green,
// cyan, red, magenta, brown, light grey, then their bright forms.
constexpr std::array<int, 16> kForegroundCodes = {30, 34, 32, 36, 31, 35, 33, 37,
                                                  90, 94, 92, 96, 91, 95, 93, 97};

bool IsCursorControl(std::uint8_t byte) {
  return byte == '\r' || byte == '\n';
}

bool IsSetAndNotEmpty(const char* value) {
  return value != nullptr && *value != '\0';
}

// A user who asks for no colour (NO_COLOR) or a terminal that knows no sequences (TERM=dumb).
bool ColoursRefused() {
  const char* term = std::getenv("TERM");
  return IsSetAndNotEmpty(std::getenv("NO_COLOR")) ||
         (term != nullptr && std::string_view(term) == "dumb");
}

}  // namespace

void SetUpConsole() {
  console = Console{};
  console.descriptor = STDERR_FILENO;
  console.is_terminal = isatty(STDERR_FILENO) == 1;
  console.shows_colours = console.is_terminal && !ColoursRefused();
  // A console that has gone away (a closed pipe) must not end the process with a signal.
  std::signal(SIGPIPE, SIG_IGN);
}

void SetConsoleColour(int colour) {
  if (!console.shows_colours) return;
  const auto code = kForegroundCodes[static_cast<std::size_t>(colour) & 15];
  WriteAll("\x1b[" + std::to_string(code) + "m");
  console.colour_set = true;
}

void WriteConsole(std::string_view cp866_text) {
  std::string shown;
  shown.reserve(cp866_text.size() * 3);
  for (const char c : cp866_text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (IsCursorControl(byte)) {
      shown += c;
    } else {
      shown += cp866::ScreenUtf8(byte);
    }
  }
  WriteAll(shown);
}

void SoundTone() {
  if (console.is_terminal) WriteAll("\a");
}

void RestoreConsoleColour() {
  if (!console.colour_set) return;
  WriteAll("\x1b[39m");
  console.colour_set = false;
}

void WriteStandardOutput(std::string_view text) {
  WriteAll(STDOUT_FILENO, text);
}
