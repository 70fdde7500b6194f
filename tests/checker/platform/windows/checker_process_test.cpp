// The checker as a Windows process: the probe on a file with the read-only attribute, names beyond
// ASCII, which open through the wide functions and are quoted in code page 866, and Ctrl+C and
// Ctrl+Break.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>
#include <thread>

#include "child_process.h"
#include "expected_texts.h"
#include "windows/process.h"

namespace {

using namespace expected;

TEST(CheckerRun, ProbeFailsOnAFileWithTheReadOnlyAttribute) {
  TemporaryDirectory directory;
  directory.Write("in", "anything");
  directory.Write("out", "3 4");
  directory.Write("ans", "3 4");
  const std::wstring output = WindowsPath(directory.path() + "\\out");
  ASSERT_TRUE(SetFileAttributesW(output.c_str(), FILE_ATTRIBUTE_READONLY));
  const ProcessRun run = RunChecker(directory.path(), "checker", {"in", "out", "ans"});
  // The directory can be removed only with a writable file in it.
  SetFileAttributesW(output.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.standard_error, Failure(kOpenError + "out"));
}

TEST(CheckerRun, OpensFilesWhoseNamesAreNotAscii) {
  TemporaryDirectory directory;
  directory.Write("вход", "");
  directory.Write("вывод", "9 9");
  directory.Write("ответ", "3 4");
  const ProcessRun run =
      RunChecker(directory.path(), "checker", {"вход", "вывод", "ответ", "итог"});
  EXPECT_EQ(run.exit_code, 0);
  std::string result;
  ASSERT_TRUE(directory.Read("итог", result));
  EXPECT_EQ(Cp866ToUtf8(result), ResultLines(1, kWrongAnswer, kErrorInDistance));
}

// The result file holds code page 866 bytes: "Отсутствует файл " and the name, a character that
// the code page lacks as '?'.
TEST(CheckerRun, QuotesANameInCodePage866) {
  TemporaryDirectory directory;
  directory.Write("ответ", "3 4");
  const ProcessRun run =
      RunChecker(directory.path(), "checker", {"вход", "вывод\u540d", "ответ", "res"});
  EXPECT_EQ(run.exit_code, 0);
  std::string result;
  ASSERT_TRUE(directory.Read("res", result));
  const std::string comment = result.substr(result.rfind(" = ") + 3);
  EXPECT_EQ(comment,
            "\x8E\xE2\xE1\xE3\xE2\xE1\xE2\xA2\xE3\xA5\xE2 \xE4\xA0\xA9\xAB "
            "\xA2\xEB\xA2\xAE\xA4?\r\n");
}

// The program's name ends as the C runtime ends it: at the closing quote when it begins with one,
// else at the first blank or tab. Parameter 0 is that name, without the quotes.
TEST(CheckerRun, FindsTheProgramNameAsTheCRuntimeDoes) {
  const std::string usage = kFailure + " " + kUsageHeading;
  const std::string tail = kUsageTail + " \r\n";
  const struct {
    std::string argv0;
    std::string shown;
  } cases[] = {
      {"\"C:\\Program Files\\JUDGE\\CHECK.EXE\"", "CHECK.EXE"},
      {"\"C:\\JUDGE\\CHECK.EXE\"A.OUT", "CHECK.EXE"},
      {"C:\\JUDGE\\CHECK.EXE\tA.OUT", "CHECK.EXE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argv0);
    TemporaryDirectory directory;
    const ProcessRun run = RunChecker(directory.path(), c.argv0, {"A.IN"});
    EXPECT_EQ(run.exit_code, 5);
    EXPECT_EQ(run.standard_error, usage + c.shown + tail);
  }
}

// The checker started on a named pipe as its output, which no one writes to: it opens it (twice,
// with the probe) and waits in its first read. The interrupt's event is sent then; should it not
// end the checker, the pipe's end lets it run on to a verdict, so that the test fails instead of
// waiting forever. Skips where the events cannot be sent (no console, as under wine).
class InterruptedRun {
 public:
  explicit InterruptedRun(const TemporaryDirectory& directory)
      : pipe_name_(L"\\\\.\\pipe\\checker-test-" + std::to_wstring(GetCurrentProcessId())),
        errors_(WindowsPath(directory.path() + "\\errors")) {
    directory.Write("in", "");
    directory.Write("ans", "3 4");
    for (HANDLE& instance : instances_) {
      instance = CreateNamedPipeW(pipe_name_.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                                  PIPE_TYPE_BYTE, 2, 4096, 4096, 0, nullptr);
    }
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    error_file_ = CreateFileW(errors_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                              CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = error_file_;
    std::wstring command_line = L"checker in " + pipe_name_ + L" ans";
    const std::wstring program = WindowsPath(CheckerPath());
    const std::wstring current = WindowsPath(directory.path());
    // In a new process group the checker inherits Ctrl+C ignored, and must take it back.
    started_ =
        CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE,
                       CREATE_NEW_PROCESS_GROUP, nullptr, current.c_str(), &startup, &process_);
    for (HANDLE instance : instances_) AwaitConnection(instance);
  }

  ~InterruptedRun() {
    for (HANDLE instance : instances_) CloseHandle(instance);
    CloseHandle(error_file_);
    if (started_) {
      TerminateProcess(process_.hProcess, 1);
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
  }

  bool started() const { return started_; }

  bool Send(DWORD event) {
    // The test itself shares the console and stays.
    SetConsoleCtrlHandler(nullptr, TRUE);
    const DWORD group = event == CTRL_C_EVENT ? 0 : process_.dwProcessId;
    return GenerateConsoleCtrlEvent(event, group) != 0;
  }

  int ExitCode() {
    if (WaitForSingleObject(process_.hProcess, 30000) != WAIT_OBJECT_0) {
      for (HANDLE instance : instances_) DisconnectNamedPipe(instance);
      WaitForSingleObject(process_.hProcess, 30000);
    }
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<int>(code);
  }

  std::string Console() const {
    std::string contents;
    const HANDLE file =
        CreateFileW(errors_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, 0, nullptr);
    char chunk[256];
    DWORD count = 0;
    while (ReadFile(file, chunk, sizeof chunk, &count, nullptr) && count > 0) {
      contents.append(chunk, count);
    }
    CloseHandle(file);
    return contents;
  }

 private:
  // Waits a while for the checker to open an instance of the pipe.
  static void AwaitConnection(HANDLE instance) {
    OVERLAPPED connection{};
    connection.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!ConnectNamedPipe(instance, &connection) && GetLastError() == ERROR_IO_PENDING) {
      WaitForSingleObject(connection.hEvent, 30000);
    }
    CloseHandle(connection.hEvent);
  }

  std::wstring pipe_name_;
  std::wstring errors_;
  HANDLE instances_[2] = {};
  HANDLE error_file_ = nullptr;
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

TEST(CheckerRun, CtrlCAndCtrlBreakEndTheRunWith255AndNoVerdict) {
  for (const DWORD event : {DWORD{CTRL_BREAK_EVENT}, DWORD{CTRL_C_EVENT}}) {
    TemporaryDirectory directory;
    InterruptedRun run(directory);
    ASSERT_TRUE(run.started());
    if (!run.Send(event)) GTEST_SKIP() << "no console to send Ctrl+C and Ctrl+Break through";
    EXPECT_EQ(run.ExitCode(), 255);
    EXPECT_EQ(run.Console(), "");
  }
}

}  // namespace
