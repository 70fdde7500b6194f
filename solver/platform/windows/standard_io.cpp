#include "platform/standard_io.h"

#include <windows.h>

#include <algorithm>

namespace {

// The standard handles are used directly: bytes pass unchanged, with none of the C runtime's
// text mode.
DWORD chunk_size(std::size_t size) {
  return static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
}

}  // namespace

// A write to a pipe that has gone away fails here, with no signal: nothing to prepare.
void prepare_standard_io() {}

std::size_t read_standard_input(char* buffer, std::size_t capacity) {
  DWORD count = 0;
  // A read error, a closed pipe among them, ends the input as the end of the file would.
  if (!ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, chunk_size(capacity), &count, nullptr)) {
    return 0;
  }
  return count;
}

namespace {

bool write_all(DWORD standard_handle, std::string_view text) {
  const HANDLE output = GetStdHandle(standard_handle);
  while (!text.empty()) {
    DWORD count = 0;
    if (!WriteFile(output, text.data(), chunk_size(text.size()), &count, nullptr) || count == 0) {
      return false;
    }
    text.remove_prefix(count);
  }
  return true;
}

}  // namespace

bool write_standard_output(std::string_view text) {
  return write_all(STD_OUTPUT_HANDLE, text);
}

void write_standard_error(std::string_view text) {
  write_all(STD_ERROR_HANDLE, text);
}
