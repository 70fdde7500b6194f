#include "platform/interrupt.h"

#include <windows.h>

namespace {

constexpr UINT kInterruptExitCode = 255;

BOOL WINAPI EndAtOnce(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  TerminateProcess(GetCurrentProcess(), kInterruptExitCode);
  return TRUE;
}

}  // namespace

void EndOnKeyboardInterrupt() {
  // A process started in a new process group inherits Ctrl+C ignored; this takes it back.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler(EndAtOnce, TRUE);
}
