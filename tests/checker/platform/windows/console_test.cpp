// The console tests that need a pseudo-terminal.

#include <gtest/gtest.h>

namespace {

TEST(TerminalConsole, NeedsAPseudoTerminal) {
  GTEST_SKIP() << "Windows has no pseudo-terminals; its console is driven through the console API";
}

}  // namespace
