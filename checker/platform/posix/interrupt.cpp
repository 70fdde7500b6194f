#include "platform/interrupt.h"

#include <signal.h>
#include <unistd.h>

namespace {

constexpr int kInterruptExitCode = 255;

extern "C" void EndAtOnce(int) {
  _exit(kInterruptExitCode);
}

}  // namespace

void EndOnKeyboardInterrupt() {
  struct sigaction action {};
  action.sa_handler = EndAtOnce;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}
