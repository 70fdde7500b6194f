#include "platform/interrupt.h"

#include <signal.h>
#include <unistd.h>

namespace {

constexpr int kInterruptExitCode = 255;

// The handler tells that an interrupt came before it looks whether to hold it back, and the run
// lets interrupts through before it looks whether one came: whatever the order, one of the two
// sees the other, and the interrupt is never lost.
volatile sig_atomic_t interruptHeldBack = 1;
volatile sig_atomic_t interruptCame = 0;

extern "C" void EndAtOnce(int) {
  interruptCame = 1;
  if (interruptHeldBack == 0) _exit(kInterruptExitCode);
}

}  // namespace

// An interrupt that came while the interrupt was blocked, before the handler was there, is taken
// as soon as it is.
void EndOnKeyboardInterrupt() {
  struct sigaction action {};
  action.sa_handler = EndAtOnce;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);
}

void LetKeyboardInterruptThrough() {
  interruptHeldBack = 0;
  if (interruptCame != 0) _exit(kInterruptExitCode);
}

void KeepRunningPastFileSizeLimits() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(SIGXFSZ, &action, nullptr);
}

namespace {

// The signal mask as it was before the ends were held back, which letting them through restores.
sigset_t maskBeforeHolding;

}  // namespace

void HoldBackEnds() {
  sigset_t ends;
  sigemptyset(&ends);
  sigaddset(&ends, SIGHUP);
  sigaddset(&ends, SIGINT);
  sigaddset(&ends, SIGQUIT);
  sigaddset(&ends, SIGTERM);
  sigprocmask(SIG_BLOCK, &ends, &maskBeforeHolding);
}

void LetEndsThrough() {
  sigprocmask(SIG_SETMASK, &maskBeforeHolding, nullptr);
}
