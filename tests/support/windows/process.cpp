/*
 * Runs a program with prepared input and returns its exit code and collected output. RunProcess
 * creates three pipes, fills and closes the input, starts the program, drops its own copies of the
 * output ends, then drains both outputs before waiting for the exit. That order matters: a read
 * ends only once no process holds the pipe's write end. The text helpers convert UTF-8 paths,
 * variables and command lines for the wide Windows calls, and QuotedArgument builds pieces of a
 * command line.
 */
#include "process.h"

#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <thread>

namespace {

// A handle closed when it goes out of scope.
class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  ~OwnedHandle() { Close(); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;

  HANDLE get() const { return handle_; }
  // Overwrites without closing, so call it only while no handle is held.
  HANDLE* out() { return &handle_; }
  void Close() {
    if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    // Cleared so that the destructor does not close the same handle again after an early Close.
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};

// A pipe whose child end is inherited and whose parent end is not.
struct Pipe {
  OwnedHandle read;
  OwnedHandle write;
  explicit Pipe(DWORD size) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    if (!CreatePipe(read.out(), write.out(), &inherited, size)) throw std::runtime_error("pipe");
  }
};

// Both ends of a Pipe start out inheritable. A program that inherited the write end of its own
// input would never see that input end.
void KeepFromChild(const OwnedHandle& end) {
  SetHandleInformation(end.get(), HANDLE_FLAG_INHERIT, 0);
}

std::string ReadAll(HANDLE pipe) {
  std::string bytes;
  char chunk[4096];
  DWORD count = 0;
  // ReadFile fails once the last write end is closed, so failure is the ordinary end here, as is a
  // read of zero bytes.
  while (ReadFile(pipe, chunk, sizeof chunk, &count, nullptr) && count > 0)
    bytes.append(chunk, count);
  return bytes;
}

void WriteAll(HANDLE pipe, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD count = 0;
    if (!WriteFile(pipe, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &count,
                   nullptr)) {
      throw std::runtime_error("write to pipe");
    }
    done += count;
  }
}

// In decimal; an inherited handle has the same value in the child, so the number is usable there.
std::string HandleValue(HANDLE handle) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(handle));
}

}  // namespace

std::wstring WideFromUtf8Text(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // The first call only measures. MultiByteToWideChar rejects a size of zero, hence the early
  // return for empty text.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

// "/tmp/a" becomes "Z:/tmp/a"; an empty path stays empty, which RunProcess takes as no directory
// given.
std::wstring WindowsPath(const std::string& path) {
  return WideFromUtf8Text(path.starts_with('/') ? "Z:" + path : path);
}

ProcessRun RunProcess(const ProcessStart& start) {
  // The whole input fits the pipe, so it is written before the program starts.
  Pipe input(static_cast<DWORD>(start.input.size() + 1));
  Pipe output(1 << 16);
  Pipe error(1 << 16);
  KeepFromChild(input.write);
  KeepFromChild(output.read);
  KeepFromChild(error.read);
  WriteAll(input.write.get(), start.input);
  input.write.Close();

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input.read.get();
  OwnedHandle null_device;
  const std::wstring pipes_variable = WideFromUtf8Text(start.pipes_variable);
  if (pipes_variable.empty()) {
    startup.hStdOutput = output.write.get();
    startup.hStdError = error.write.get();
  } else {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    *null_device.out() =
        CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, 0, &inherited, OPEN_EXISTING, 0, nullptr);
    startup.hStdOutput = null_device.get();
    startup.hStdError = null_device.get();
    const std::string handles =
        HandleValue(output.write.get()) + "," + HandleValue(error.write.get());
    SetEnvironmentVariableW(pipes_variable.c_str(), WideFromUtf8Text(handles).c_str());
  }

  const std::wstring program = WindowsPath(start.program);
  std::wstring command_line = WideFromUtf8Text(start.command_line);
  const std::wstring directory = WindowsPath(start.directory);
  // Each entry ended by a zero and the block by another; a block of no entries is two zeros.
  std::wstring environment;
  for (const std::string& entry : start.environment) environment += WideFromUtf8Text(entry) + L'\0';
  environment += L'\0';
  if (start.environment.empty()) environment += L'\0';
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(
      program.c_str(), command_line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
      start.empty_environment ? environment.data() : nullptr,
      directory.empty() ? nullptr : directory.c_str(), &startup, &process);
  // A null value deletes the variable, so programs started later do not inherit stale handle
  // values.
  if (!pipes_variable.empty()) SetEnvironmentVariableW(pipes_variable.c_str(), nullptr);
  // Only the program holds the write ends now, so the reads end when it does.
  output.write.Close();
  error.write.Close();
  ProcessRun run;
  if (!started) return run;
  OwnedHandle process_handle(process.hProcess);
  OwnedHandle thread_handle(process.hThread);
  // Both pipes are drained at once: read in turn, a program blocked on the full second pipe would
  // never end the first.
  std::thread output_reader([&] { run.standard_output = ReadAll(output.read.get()); });
  run.standard_error = ReadAll(error.read.get());
  output_reader.join();
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exit_code = 0;
  GetExitCodeProcess(process.hProcess, &exit_code);
  // Codes above the int range turn negative: 0xC0000005 is returned as -1073741819.
  run.exit_code = static_cast<int>(exit_code);
  return run;
}

std::string QuotedArgument(const std::string& argument) {
  std::string text = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // One backslash before a quote becomes three and the quote; before any other character it
    // stays one.
    text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    text += c;
  }
  text.append(2 * backslashes, '\\');
  return text + "\"";
}
