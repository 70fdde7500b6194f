// Binds the reading and the report to the process's standard input and output.

#include <unistd.h>

#include <cerrno>

#include "reading.h"
#include "search.h"

void read_data() {
  read_data([](std::span<char> buffer) -> std::size_t {
    for (;;) {
      const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
      if (count >= 0) return static_cast<std::size_t>(count);
      // A read error ends the input, as the end of the file would.
      if (errno != EINTR) return 0;
    }
  });
}

void solve() {
  solve([](std::string_view text) {
    while (!text.empty()) {
      const ssize_t count = ::write(STDOUT_FILENO, text.data(), text.size());
      if (count < 0 && errno == EINTR) continue;
      // Nothing is reported on a failed write: the rest of the report is dropped.
      if (count <= 0) return;
      text.remove_prefix(static_cast<std::size_t>(count));
    }
  });
}
