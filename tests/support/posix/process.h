// Programs and pieces of a test run in child processes on POSIX: a fork with standard input from a
// text and standard output and standard error collected, and the exec that starts a program there.
#pragma once

#include "process_run.h"

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How a child ends when its own set-up fails, before the program it is for runs.
inline constexpr int kBodyReturned = 111;
inline constexpr int kCannotEnterTheDirectory = 112;
inline constexpr int kCannotStartTheProgram = 113;

// Runs body in a forked child, in a session of its own, whose standard input is a file holding
// input and whose standard output and standard error are collected. body must end the process; if
// it returns, the child exits with kBodyReturned.
ProcessRun RunInChild(const std::function<void()>& body, std::string_view input = {});

// Replaces the process image with program, given argv as it is (argv[0] first), after changing to
// directory unless that is empty. The environment holds the given "NAME=value" entries and nothing
// else.
[[noreturn]] void ExecProgram(const std::string& program, const std::vector<std::string>& argv,
                              const std::string& directory = {},
                              const std::vector<std::string>& environment = {});

// Everything a descriptor delivers until its end (or an error: a pseudo-terminal's master reports
// one once the child is gone).
std::string ReadUntilEnd(int descriptor);

// Waits for the child: its exit code, or -1 when it did not exit normally.
int WaitForExitCode(pid_t child);

// Flushes the standard streams, so that a forked child does not write their buffers once more.
void FlushBeforeFork();

// Why the programs' own descriptors cannot be what a test sets up for them, or empty: an emulator
// such as qemu-user runs this test, and the programs it starts, with descriptors of its own.
std::string WhyDescriptorsAreNotTheProgramsOwn();

// Whether an ELF program names a loader: linked dynamically (a sanitizer build), its loader needs
// descriptors of its own before the program runs.
bool IsLinkedDynamically(const std::string& program);
