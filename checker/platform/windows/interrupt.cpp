#include "platform/interrupt.h"

#include <windows.h>

#include <atomic>

namespace {

constexpr UINT kInterruptExitCode = 255;

// Where the run stands towards an interrupt. The handler runs on a thread of its own and takes
// the step from kLetThrough to kEnding before it ends the process; the run takes the same step, or
// the one to kHeldForGood, by exchanges on the one value: whatever the order, no interrupt is lost
// and none ends the run once the verdict is being written.
enum class Ends { kHeldBack, kLetThrough, kEnding, kHeldForGood };
std::atomic<Ends> ends{Ends::kHeldBack};
std::atomic<bool> interruptCame{false};

[[noreturn]] void EndNow() {
  TerminateProcess(GetCurrentProcess(), kInterruptExitCode);
  ExitProcess(kInterruptExitCode);
}

// Ends the process where the interrupt may end it now.
void EndIfLetThrough() {
  Ends through = Ends::kLetThrough;
  if (ends.compare_exchange_strong(through, Ends::kEnding)) EndNow();
}

BOOL WINAPI EndAtOnce(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  interruptCame = true;
  EndIfLetThrough();
  return TRUE;
}

// From here on the interrupt ends the run at once; one held back ends it now.
void LetEndingSignalsThrough() {
  Ends heldBack = Ends::kHeldBack;
  ends.compare_exchange_strong(heldBack, Ends::kLetThrough);
  if (interruptCame) EndIfLetThrough();
}

// A handler that has begun to end the process finishes it: the run waits for that.
void HoldBackEndingSignalsForGood() {
  Ends through = Ends::kLetThrough;
  if (ends.compare_exchange_strong(through, Ends::kHeldForGood)) return;
  if (through == Ends::kEnding) Sleep(INFINITE);
  ends = Ends::kHeldForGood;
}

}  // namespace

void CatchEndingSignals() {
  // A process started in a new process group inherits Ctrl+C ignored; this takes it back.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler(EndAtOnce, TRUE);
}

// Each step moves the interrupt's state only forward: an earlier or the same phase changes nothing.
void EnterRunPhase(RunPhase phase) {
  if (phase >= RunPhase::kRunning) LetEndingSignalsThrough();
  if (phase == RunPhase::kReporting) HoldBackEndingSignalsForGood();
}

// Windows has no such signal: a write past a quota simply fails.
void KeepRunningPastFileSizeLimits() {}
