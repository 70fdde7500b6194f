/*
 * Wraps the POSIX descriptor calls behind file handles, with kNoFile, false, -1 or an empty
 * optional standing for failure. Opens go through one helper that repeats calls interrupted by a
 * signal, and facts about names and open descriptors are built by one function, so that they can
 * be compared. To replace a file's contents, EmptyFile and WriteFromStart work on the same open
 * handle, and CloseWrittenFile then tells whether the close succeeded.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>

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

// Device and inode form the identity together, as an inode number is unique only within its
// device.
FileFacts FactsOf(const struct stat& status) {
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

std::optional<FileFacts> LookAtFile(const LongString& name) {
  struct stat status;  // filled by the call, read only when it succeeds
  // Follows links, so a link that leads nowhere gives no facts.
  if (stat(name.CString(), &status) != 0) return std::nullopt;
  return FactsOf(status);
}

std::optional<FileFacts> LookAtOpenFile(FileHandle file) {
  struct stat status;  // filled by the call, read only when it succeeds
  if (fstat(DescriptorOf(file), &status) != 0) return std::nullopt;
  return FactsOf(status);
}

FileHandle OpenExistingForReadingAndWriting(const LongString& name) {
  const int descriptor = OpenRetrying(name, O_RDWR | O_NONBLOCK);
  return descriptor < 0 ? kNoFile : descriptor;
}

FileHandle OpenToLookInside(const LongString& name) {
  // Without O_NONBLOCK, opening a FIFO for reading would wait until a writer came.
  const int descriptor = OpenRetrying(name, O_RDONLY | O_NONBLOCK);
  return descriptor < 0 ? kNoFile : descriptor;
}

FileHandle OpenForWriting(const LongString& name) {
  const int descriptor = OpenRetrying(name, O_WRONLY);
  return descriptor < 0 ? kNoFile : descriptor;
}

FileHandle CreateForWriting(const LongString& name) {
  // O_EXCL refuses a name that exists, even a link that leads nowhere; NameOfNewFile finds the
  // name behind such a link. The umask narrows 0666.
  const int descriptor = OpenRetrying(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
  return descriptor < 0 ? kNoFile : descriptor;
}

bool EmptyFile(FileHandle file) {
  int result;
  do {
    result = ftruncate(DescriptorOf(file), 0);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

bool WriteFromStart(FileHandle file, std::string_view contents) {
  // Truncating does not move the offset, so without the seek a write after EmptyFile could leave a
  // gap of zeros. Where seeking fails, as on a pipe, nothing is written.
  return lseek(DescriptorOf(file), 0, SEEK_SET) == 0 && WriteAll(DescriptorOf(file), contents);
}

bool CloseWrittenFile(FileHandle file) {
  return close(DescriptorOf(file)) == 0;
}

LongString NameOfNewFile(const LongString& name) {
  // As many links as the system follows in one open.
  constexpr int kMostLinks = 40;
  LongString current = name;
  for (int link = 0; link < kMostLinks; ++link) {
    struct stat status;  // filled by the call, read only when it succeeds
    if (lstat(current.CString(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    // A link's size is the length of its target, which is never longer than a path may be; a
    // target that is not as long as the link says is left alone.
    std::array<char, PATH_MAX> target;
    // The extra byte exposes a target that grew after lstat: for a size of 5, room is 6, and a
    // length of 6 is refused as possibly cut.
    const std::size_t room = static_cast<std::size_t>(status.st_size) + 1;
    if (room > target.size()) return current;
    const ssize_t length = readlink(current.CString(), target.data(), room);
    if (length <= 0 || static_cast<std::size_t>(length) >= room) return current;
    const std::string_view leadsTo(target.data(), static_cast<std::size_t>(length));
    const std::size_t slash = current.View().rfind('/');
    const bool relative = leadsTo.front() != '/' && slash != std::string_view::npos;
    // A relative target counts from the link's own directory: "out/a" leading to "../b" becomes
    // "out/../b".
    current = relative ? LongString(current.View().substr(0, slash + 1)) + leadsTo
                       : LongString(leadsTo);
  }
  // Reached after 40 links, as in a cycle; the name may still be a link.
  return current;
}

void RemoveName(const LongString& name) {
  unlink(name.CString());
}

bool StandardInputIsOpen() {
  return fcntl(STDIN_FILENO, F_GETFD) != -1;
}
