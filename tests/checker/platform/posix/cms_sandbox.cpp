/*
 * Runs a program over read-only files, as user nobody where the tests are root.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "cms_reading.h"

ProcessRun RunInCmsSandbox(const std::string& program, const std::string& directory,
                           const std::vector<std::string>& arguments) {
  // Without search permission for others, nobody could not reach the files.
  chmod(directory.c_str(), 0755);
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    chmod(entry.path().c_str(), 0444);
  }
  return RunCheckerAsNobody(directory, arguments, geteuid() == 0, program);
}
