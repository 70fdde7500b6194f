// An anonymous temporary file for a child's standard stream, and reading back what it holds.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

using temporary_file = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

inline temporary_file make_temporary() {
  return {std::tmpfile(), &std::fclose};
}

inline std::string contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c = std::getc(file); c != EOF; c = std::getc(file)) text += static_cast<char>(c);
  return text;
}
