#include <filesystem>

#include "cms_reading.h"

namespace {

void SetWritable(const std::string& directory, std::filesystem::perm_options change) {
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write, change);
  }
}

}  // namespace

// Windows has no user nobody to become: the files are read-only while the program runs as the
// tests do, and writable again afterwards, so that the directory can be removed.
ProcessRun RunInCmsSandbox(const std::string& program, const std::string& directory,
                           const std::vector<std::string>& arguments) {
  SetWritable(directory, std::filesystem::perm_options::remove);
  ProcessRun run = RunProgram(program, directory, arguments, "");
  SetWritable(directory, std::filesystem::perm_options::add);
  return run;
}
