// quadrect writing into a pipe that no one reads, as a POSIX process.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "run_program.h"
#include "temporary_file.h"

namespace {

// The reader of standard output is gone before the report is written: the write fails unnoticed
// and the process still exits with status 0. The child starts with SIGPIPE at its default action
// and unblocked, so that nothing inherited from the test can hide a missing ignore.
TEST(closed_pipe, AsStandardOutputLeavesTheExitStatus0) {
  const temporary_file in = make_temporary(), err = make_temporary();
  std::fputs("1 2\n2 3\n3 4\n4 5\n", in.get());
  std::fflush(in.get());
  std::rewind(in.get());
  int pipe_ends[2];
  ASSERT_EQ(pipe2(pipe_ends, O_CLOEXEC), 0);
  close(pipe_ends[0]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(in.get()), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t broken_pipe, none;
  sigemptyset(&broken_pipe);
  sigaddset(&broken_pipe, SIGPIPE);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &broken_pipe);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  std::string program = quadrect_path();
  char* const argv[] = {program.data(), nullptr};
  char* const envp[] = {nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, &attributes, argv, envp);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  ASSERT_EQ(spawned, 0) << "could not run " << program;

  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  EXPECT_EQ(contents(err.get()), "");
}

}  // namespace
