// Reading and writing through a file or pipe handle: the console (when it is no Windows console),
// the check streams and the result file all go this way.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

// ReadFile and WriteFile count in DWORDs: a transfer asks for at most 1 GiB at a time.
inline DWORD ChunkSize(std::size_t size) {
  return static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
}

// False when a write fails before the last byte.
inline bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), ChunkSize(bytes.size()), &written, nullptr) ||
        written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}
