/*
 * Runs code in a forked child, with a temporary file as its input and two pipes for its output,
 * and reports what it wrote and how it ended. RunInChild needs its order: file and pipes exist
 * before the fork, the parent drops its write ends before Collect, and the wait comes after both
 * pipes have ended. ExecProgram belongs in the body passed to RunInChild, since it replaces the
 * calling process or ends it. Failed set-up throws in the parent but becomes a reserved exit code
 * in the child.
 */
#include "posix/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace {

// A file holding the text, at its start, for a child's standard input: a regular file, so that a
// large input cannot stall a child that never reads it.
int InputFile(std::string_view input) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) throw std::runtime_error("tmpfile");
  if (!input.empty()) std::fwrite(input.data(), 1, input.size(), file);
  std::fflush(file);
  // The file has no name and fclose closes the stream's descriptor, so this duplicate keeps the
  // file alive. It shares the file offset, which stands after the written text; hence the seek
  // back to 0.
  const int descriptor = dup(fileno(file));
  std::fclose(file);
  if (descriptor < 0 || lseek(descriptor, 0, SEEK_SET) != 0) throw std::runtime_error("input");
  return descriptor;
}

// Reads both pipes as the child fills them, so that neither can fill up and stall it.
void Collect(int output, int error, ProcessRun& run) {
  // Entry i of pipes fills entry i of texts. A finished pipe gets descriptor -1, which poll skips.
  pollfd pipes[] = {{output, POLLIN, 0}, {error, POLLIN, 0}};
  std::string* texts[] = {&run.standard_output, &run.standard_error};
  int open_pipes = 2;
  while (open_pipes > 0) {
    if (poll(pipes, 2, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll");
    }
    for (int i = 0; i < 2; ++i) {
      // Any event leads to a read, not just POLLIN: a pipe whose writers are gone may report only
      // POLLHUP, and the read then returns 0 and retires it.
      if (pipes[i].fd < 0 || pipes[i].revents == 0) continue;
      char chunk[4096];
      const ssize_t count = read(pipes[i].fd, chunk, sizeof chunk);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        pipes[i].fd = -1;
        --open_pipes;
      } else {
        texts[i]->append(chunk, static_cast<std::size_t>(count));
      }
    }
  }
}

// The pointers borrow the strings' storage, so the strings must outlive the result unchanged. The
// cast only satisfies the parameter type of execve, which does not modify the text.
std::vector<char*> NullTerminated(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (const std::string& text : strings) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::string ReadUntilEnd(int descriptor) {
  std::string bytes;
  char chunk[4096];
  for (;;) {
    const ssize_t count = read(descriptor, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return bytes;
    bytes.append(chunk, static_cast<std::size_t>(count));
  }
}

int WaitForExitCode(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A child ended by a signal gives -1. A normal exit keeps only the low 8 bits, so exit(256)
  // reads as 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void FlushBeforeFork() {
  std::fflush(stdout);
  std::fflush(stderr);
}

ProcessRun RunInChild(const std::function<void()>& body, std::string_view input) {
  const int input_file = InputFile(input);
  int output_pipe[2];
  int error_pipe[2];
  if (pipe(output_pipe) != 0 || pipe(error_pipe) != 0) throw std::runtime_error("pipe");
  FlushBeforeFork();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    // The new session has no controlling terminal, so an interrupt typed at the test's terminal
    // does not reach the child.
    setsid();
    dup2(input_file, STDIN_FILENO);
    dup2(output_pipe[1], STDOUT_FILENO);
    dup2(error_pipe[1], STDERR_FILENO);
    // The copies on descriptors 0 to 2 stay open; closing the originals keeps them from passing
    // through exec into the program.
    for (const int descriptor :
         {input_file, output_pipe[0], output_pipe[1], error_pipe[0], error_pipe[1]}) {
      close(descriptor);
    }
    // An ignored signal stays ignored across exec, so an inherited ignore of SIGINT is undone
    // here.
    signal(SIGINT, SIG_DFL);
    body();
    // Unlike exit, this runs no exit handlers and flushes no stdio buffers copied from the parent.
    _exit(kBodyReturned);
  }
  close(input_file);
  // A pipe ends only when no process holds its write end; with these still open in the parent,
  // Collect would wait forever.
  close(output_pipe[1]);
  close(error_pipe[1]);
  ProcessRun run;
  Collect(output_pipe[0], error_pipe[0], run);
  close(output_pipe[0]);
  close(error_pipe[0]);
  // Waiting before the pipes are drained could deadlock with a child blocked on a full one.
  run.exit_code = WaitForExitCode(child);
  return run;
}

void ExecProgram(const std::string& program, const std::vector<std::string>& argv,
                 const std::string& directory, const std::vector<std::string>& environment) {
  // The change comes before execve, so a relative program path is resolved from the new directory.
  if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(kCannotEnterTheDirectory);
  const std::vector<char*> arguments = NullTerminated(argv);
  const std::vector<char*> entries = NullTerminated(environment);
  // Returns only on failure, so the line after it is reached only when the program did not start.
  execve(program.c_str(), arguments.data(), entries.data());
  _exit(kCannotStartTheProgram);
}

// A 64-bit little-endian file is read for its program headers (PT_INTERP); anything else counts
// as static.
bool IsLinkedDynamically(const std::string& program) {
  std::ifstream file(program, std::ios::binary);
  unsigned char header[64] = {};
  if (!file.read(reinterpret_cast<char*>(header), sizeof header) || header[4] != 2) return false;
  // Builds the value from the highest byte down, whatever the host's byte order: the bytes 0x38
  // 0x00 give 56.
  const auto field = [](const unsigned char* at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | at[i];
    return value;
  };
  // The ELF header holds the program header table's offset at byte 32, the entry size at 54 and
  // the entry count at 56. With offset 64 and size 56, entry 2 starts at 64 + 2 * 56 = 176, and
  // its first four bytes are its type.
  const std::uint64_t offset = field(header + 32, 8);
  const std::uint64_t entry_size = field(header + 54, 2);
  const std::uint64_t count = field(header + 56, 2);
  for (std::uint64_t i = 0; i < count; ++i) {
    unsigned char type[4] = {};
    file.seekg(static_cast<std::streamoff>(offset + i * entry_size));
    if (!file.read(reinterpret_cast<char*>(type), sizeof type)) return false;
    if (field(type, 4) == 3) return true;  // PT_INTERP
  }
  return false;
}

// An emulator shows the guest its own program as /proc/self/exe, but the host's processors in
// /proc/cpuinfo: an x86 vendor seen by a program built for another processor.
std::string WhyDescriptorsAreNotTheProgramsOwn() {
#if defined(__x86_64__) || defined(__i386__)
  // On an x86 build an x86 vendor is expected and would tell nothing.
  return {};
#else
  std::ifstream processors("/proc/cpuinfo");
  for (std::string line; std::getline(processors, line);) {
    if (line.rfind("vendor_id", 0) == 0) {
      return "runs under an emulator of its processor (the host's shows in /proc/cpuinfo), which "
             "holds descriptors of its own in every program";
    }
  }
  return {};
#endif
}
