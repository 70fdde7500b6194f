#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/write_all.h"

namespace {

// The mode counts only when flags hold O_CREAT. On failure errno is still that of the last open,
// which OpenForReading relies on.
int OpenRetrying(const LongString& name, int flags, mode_t mode = 0) {
  int descriptor;
  do {
    descriptor = open(name.CString(), flags | O_CLOEXEC, mode);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

// Every handle here was a descriptor, which an int holds.
int DescriptorOf(FileHandle file) {
  return static_cast<int>(file);
}

FileStatus StatusFrom(const struct stat& status) {
  return {{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)},
          S_ISREG(status.st_mode),
          S_ISDIR(status.st_mode),
          static_cast<std::uint64_t>(status.st_nlink),
          static_cast<std::uint64_t>(status.st_size)};
}

}  // namespace

OpenAttempt OpenForReading(const LongString& name) {
  const int descriptor = OpenRetrying(name, O_RDONLY);
  if (descriptor >= 0) return {descriptor, false};
  return {kNoFile, errno == ENOENT || errno == ENOTDIR};
}

FileHandle StandardInput() {
  return STDIN_FILENO;
}

bool OpensForReadingAndWriting(const LongString& name) {
  const int descriptor = OpenRetrying(name, O_RDWR);
  if (descriptor < 0) return false;
  close(descriptor);
  return true;
}

std::ptrdiff_t ReadBytes(FileHandle file, std::uint8_t* buffer, std::size_t size) {
  ssize_t count;
  do {
    count = read(DescriptorOf(file), buffer, size);
  } while (count < 0 && errno == EINTR);
  return count;
}

void CloseFile(FileHandle file) {
  close(DescriptorOf(file));
}

std::optional<FileStatus> StatusOfNamedFile(const LongString& name) {
  struct stat status;  // filled by the call, read only when it succeeds
  if (stat(name.CString(), &status) != 0) return std::nullopt;
  return StatusFrom(status);
}

std::optional<FileStatus> StatusOfOpenFile(FileHandle file) {
  struct stat status;  // filled by the call, read only when it succeeds
  if (fstat(DescriptorOf(file), &status) != 0) return std::nullopt;
  return StatusFrom(status);
}

// O_NONBLOCK keeps the open from waiting for a pipe's other end, and is taken off again so that
// the verdict's write waits for room rather than failing; O_APPEND takes its place.
OpenAttempt OpenExistingForReadingAndWriting(const LongString& name, LastLink lastLink) {
  const int noFollow = lastLink == LastLink::kRefused ? O_NOFOLLOW : 0;
  const int descriptor = OpenRetrying(name, O_RDWR | O_NONBLOCK | O_NOCTTY | noFollow);
  if (descriptor < 0) return {kNoFile, errno == ENOENT || errno == ENOTDIR};
  fcntl(descriptor, F_SETFL, O_APPEND);  // of the flags it may change, only O_NONBLOCK was set
  return {descriptor, false};
}

FileHandle CreateNewFile(const LongString& name) {
  const int descriptor =
      OpenRetrying(name, O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY, 0666);
  return descriptor < 0 ? kNoFile : descriptor;
}

bool EmptyFile(FileHandle file) {
  int result;
  do {
    result = ftruncate(DescriptorOf(file), 0);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

// Every file written was opened to append: the system puts each write at the end as it stands.
bool AppendToFile(FileHandle file, std::string_view contents) {
  return WriteAll(DescriptorOf(file), contents);
}

bool CloseWrittenFile(FileHandle file) {
  return close(DescriptorOf(file)) == 0;
}

void RemoveName(const LongString& name) {
  unlink(name.CString());
}

bool StandardInputIsOpen() {
  return fcntl(STDIN_FILENO, F_GETFD) != -1;
}
