#include "platform/interrupt.h"

#include <windows.h>

#include <atomic>

namespace {

constexpr UINT kInterruptExitCode = 255;

// The handler runs on a thread of its own. It tells that an interrupt came before it looks whether
// to hold it back, and the run lets interrupts through before it looks whether one came: whatever
// the order, one of the two sees the other, and the interrupt is never lost.
std::atomic<bool> interruptHeldBack{true};
std::atomic<bool> interruptCame{false};

[[noreturn]] void EndNow() {
  TerminateProcess(GetCurrentProcess(), kInterruptExitCode);
  ExitProcess(kInterruptExitCode);
}

BOOL WINAPI EndAtOnce(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  interruptCame = true;
  if (!interruptHeldBack) EndNow();
  return TRUE;
}

}  // namespace

void EndOnKeyboardInterrupt() {
  // A process started in a new process group inherits Ctrl+C ignored; this takes it back.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler(EndAtOnce, TRUE);
}

void LetKeyboardInterruptThrough() {
  interruptHeldBack = false;
  if (interruptCame) EndNow();
}

// Windows has no such signal: a write past a quota simply fails.
void KeepRunningPastFileSizeLimits() {}

// A console event ends the run on a thread of its own; nothing else ends it by a signal.
void HoldBackEnds() {
  interruptHeldBack = true;
}

void LetEndsThrough() {
  LetKeyboardInterruptThrough();
}
