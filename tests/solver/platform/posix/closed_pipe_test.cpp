// quadrect writing into a pipe that no one reads, or into a file past the file size limit, as a
// POSIX process.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "posix/process.h"
#include "run_program.h"

namespace {

// The reader of standard output is gone before the report is written: the write fails unnoticed
// and the process still exits with status 0. The child starts with SIGPIPE at its default action
// and unblocked, so that nothing inherited from the test can hide a missing ignore.
TEST(closed_pipe, AsStandardOutputLeavesTheExitStatus0) {
  const ProcessRun run = RunInChild(
      [] {
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) _exit(114);
        close(pipe_ends[0]);
        dup2(pipe_ends[1], STDOUT_FILENO);
        close(pipe_ends[1]);
        sigset_t broken_pipe;
        sigemptyset(&broken_pipe);
        sigaddset(&broken_pipe, SIGPIPE);
        signal(SIGPIPE, SIG_DFL);
        sigprocmask(SIG_UNBLOCK, &broken_pipe, nullptr);
        ExecProgram(quadrect_path(), {quadrect_path()});
      },
      "1 2\n2 3\n3 4\n4 5\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.standard_error, "");
}

// A judge that limits the size of files lets the write fail; SIGXFSZ, which would end the process,
// is inherited at its default, so that only the solver's own ignoring of it keeps the status 0.
TEST(file_size_limit, OnStandardOutputLeavesTheExitStatus0) {
  char name[] = "/tmp/quadrect-output-XXXXXX";
  const int output = mkstemp(name);
  ASSERT_GE(output, 0);
  const ProcessRun run = RunInChild(
      [output] {
        const rlimit nothing{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &nothing) != 0) _exit(114);
        dup2(output, STDOUT_FILENO);
        signal(SIGXFSZ, SIG_DFL);
        ExecProgram(quadrect_path(), {quadrect_path()});
      },
      "1 2\n2 3\n3 4\n4 5\n");
  close(output);
  unlink(name);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.standard_error, "");
}

}  // namespace
