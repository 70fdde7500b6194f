#include "platform/interrupt.h"

#include <signal.h>
#include <unistd.h>

namespace {

constexpr int kInterruptExitCode = 255;

// The handler tells that a signal came before it looks whether to hold it back, and the run lets
// the signals through before it looks whether one came: whatever the order, one of the two sees
// the other, and the signal is never lost.
volatile sig_atomic_t endsHeldBack = 1;
volatile sig_atomic_t signalCame = 0;

// The interrupt ends the run with 255; any other signal ends it as the signal does by default.
void EndBy(int signalNumber) {
  if (signalNumber == SIGINT) _exit(kInterruptExitCode);
  signal(signalNumber, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signalNumber);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signalNumber);
  _exit(kInterruptExitCode);  // not reached: the signal has ended the process
}

extern "C" void EndAtOnce(int signalNumber) {
  signalCame = signalNumber;
  if (endsHeldBack == 0) EndBy(signalNumber);
}

RunPhase phase = RunPhase::kStartingUp;

// From here on the ending signals end the run at once; one held back ends it now.
void LetEndingSignalsThrough() {
  endsHeldBack = 0;
  if (signalCame != 0) EndBy(signalCame);
}

// The handler sees the flag: a signal that comes later is taken and dropped, and the process ends
// with the verdict's status. No system call is needed for it.
void HoldBackEndingSignalsForGood() {
  endsHeldBack = 1;
}

// Catches the signal; one that the process inherited ignored (a hang-up under nohup) stays ignored
// unless it must be caught whatever the process inherited. The inherited disposition is read
// before the handler goes in: caught even for a moment, an ignored signal that came then would
// end the run.
void Catch(int signalNumber, bool evenIfIgnored, sigset_t& caught) {
  if (!evenIfIgnored) {
    struct sigaction inherited {};
    sigaction(signalNumber, nullptr, &inherited);
    if (inherited.sa_handler == SIG_IGN) return;
  }
  struct sigaction action {};
  action.sa_handler = EndAtOnce;
  sigemptyset(&action.sa_mask);
  sigaction(signalNumber, &action, nullptr);
  sigaddset(&caught, signalNumber);
}

}  // namespace

// A signal that came while it was blocked, before the handler was there, is taken as soon as it
// is.
void CatchEndingSignals() {
  sigset_t caught;
  sigemptyset(&caught);
  Catch(SIGINT, true, caught);
  Catch(SIGTERM, false, caught);
  Catch(SIGHUP, false, caught);
  sigprocmask(SIG_UNBLOCK, &caught, nullptr);
}

void EnterRunPhase(RunPhase next) {
  if (next <= phase) return;
  if (phase == RunPhase::kStartingUp) LetEndingSignalsThrough();
  if (next == RunPhase::kReporting) HoldBackEndingSignalsForGood();
  phase = next;
}

void KeepRunningPastFileSizeLimits() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(SIGXFSZ, &action, nullptr);
}
