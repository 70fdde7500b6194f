/*
 * Supplies the parts of the child-process tests that need no process calls: choosing which program
 * to start, turning bytes into readable or comparable text, and handling a test's files. Bytes
 * stay exact throughout, since files are opened in binary mode and transcript fields are hex.
 * Transcript writers in separate processes share one file and take turns through a lock directory
 * beside it.
 */
#include "child_process.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "cp866.h"

std::string ProgramPath(const char* variable, const char* built) {
  const char* chosen = std::getenv(variable);
  return chosen != nullptr && *chosen != '\0' ? chosen : built;
}

const char* CheckerPath() {
  // Static, so the returned pointer stays valid and the environment is consulted on the first call
  // only.
  static const std::string path = ProgramPath("CHECKER_PATH", CHECKER_PATH);
  return path.c_str();
}

std::string Cp866ToUtf8(const std::string& bytes) {
  std::string text;
  for (const char c : bytes) {
    // Where char is signed, byte 0xFF would be -1 and pass the ASCII test below without this cast.
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 128) {
      text += c;
    } else {
      text += cp866::ScreenUtf8(byte);
    }
  }
  return text;
}

namespace {

// Two digits per byte, high half first: 0x1B gives "1b".
std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

std::filesystem::path Utf8Path(const std::string& name) {
  // A plain narrow string would be read in the active code page on Windows; char8_t marks it as
  // UTF-8.
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

}  // namespace

void RecordInTranscript(const std::string& row, const ProcessRun& run,
                        const std::string* result_file) {
  const char* transcript = std::getenv("CHECKER_RUN_TRANSCRIPT");
  if (transcript == nullptr || *transcript == '\0') return;
  // Hex of an empty result file is an empty field, so it stays distinct from "-" for none.
  const std::string line = row + '\t' + std::to_string(run.exit_code) + '\t' +
                           (result_file ? Hex(*result_file) : "-") + '\t' + Hex(run.standard_error) + '\n';
  // The rows run in parallel processes, and an append is not one step everywhere (the Windows C
  // runtime seeks to the end, then writes): a lock directory, which only one process can make,
  // keeps each line whole. One left by a process that died is taken over after a while.
  const std::filesystem::path lock = std::string(transcript) + ".lock";
  std::error_code ignored;
  for (int attempt = 0; !std::filesystem::create_directory(lock, ignored); ++attempt) {
    if (attempt == 10000) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (std::FILE* file = std::fopen(transcript, "ab")) {
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
  }
  std::filesystem::remove(lock, ignored);
}

TemporaryDirectory::~TemporaryDirectory() {
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TemporaryDirectory::Write(const std::string& name, const std::string& contents) const {
  const std::filesystem::path file = std::filesystem::path(path_) / Utf8Path(name);
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the contents are flushed before a
  // child can read them.
  std::ofstream(file, std::ios::binary) << contents;
}

void TemporaryDirectory::Write(const Files& files) const {
  for (const auto& [name, contents] : files) Write(name, contents);
}

bool TemporaryDirectory::Read(const std::string& name, std::string& contents) const {
  std::ifstream file(std::filesystem::path(path_) / Utf8Path(name), std::ios::binary);
  // On failure the caller's contents are left untouched.
  if (!file) return false;
  contents.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}
