#include "platform/interrupt.h"

#include <signal.h>
#include <unistd.h>

namespace {

constexpr int kInterruptExitCode = 255;

extern "C" void EndAtOnce(int) {
  _exit(kInterruptExitCode);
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
