#include "platform/standard_io.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

// Past a file size limit a write fails with EFBIG once SIGXFSZ is ignored, instead of ending the
// process.
void prepare_standard_io() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

std::size_t read_standard_input(char* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t count = ::read(STDIN_FILENO, buffer, capacity);
    if (count >= 0) return static_cast<std::size_t>(count);
    // A read error ends the input, as the end of the file would.
    if (errno != EINTR) return 0;
  }
}

namespace {

bool write_all(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(descriptor, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

}  // namespace

bool write_standard_output(std::string_view text) {
  return write_all(STDOUT_FILENO, text);
}

void write_standard_error(std::string_view text) {
  write_all(STDERR_FILENO, text);
}
