#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/posix/write_all.h"

namespace {

int OpenRetrying(const std::string& name, int flags, mode_t mode = 0) {
  int descriptor;
  do {
    descriptor = open(name.c_str(), flags | O_CLOEXEC, mode);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

// Every handle here was a descriptor, which an int holds.
int DescriptorOf(FileHandle file) {
  return static_cast<int>(file);
}

FileFacts FactsOf(const struct stat& status) {
  return {{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)},
          S_ISREG(status.st_mode),
          static_cast<std::uint64_t>(status.st_nlink)};
}

}  // namespace

FileHandle OpenForReading(const std::string& name) {
  const int descriptor = OpenRetrying(name, O_RDONLY);
  return descriptor < 0 ? kNoFile : descriptor;
}

FileHandle StandardInput() {
  return STDIN_FILENO;
}

bool OpensForReadingAndWriting(const std::string& name) {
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

std::optional<FileFacts> LookAtFile(const std::string& name) {
  struct stat status {};
  if (stat(name.c_str(), &status) != 0) return std::nullopt;
  return FactsOf(status);
}

std::optional<FileFacts> LookAtOpenFile(FileHandle file) {
  struct stat status {};
  if (fstat(DescriptorOf(file), &status) != 0) return std::nullopt;
  return FactsOf(status);
}

FileHandle OpenExistingForWriting(const std::string& name) {
  const int descriptor = OpenRetrying(name, O_WRONLY | O_NONBLOCK);
  return descriptor < 0 ? kNoFile : descriptor;
}

FileHandle OpenForWriting(const std::string& name) {
  const int descriptor = OpenRetrying(name, O_WRONLY);
  return descriptor < 0 ? kNoFile : descriptor;
}

FileHandle CreateForWriting(const std::string& name) {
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
  // Past the file size limit a write fails with EFBIG once SIGXFSZ, which would end the process, is
  // ignored.
  std::signal(SIGXFSZ, SIG_IGN);
  return lseek(DescriptorOf(file), 0, SEEK_SET) == 0 && WriteAll(DescriptorOf(file), contents);
}

bool CloseWrittenFile(FileHandle file) {
  return close(DescriptorOf(file)) == 0;
}

std::string NameOfNewFile(const std::string& name) {
  // As many links as the system follows in one open.
  constexpr int kMostLinks = 40;
  std::string current = name;
  for (int link = 0; link < kMostLinks; ++link) {
    struct stat status {};
    if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
    const ssize_t length = readlink(current.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return current;
    target.resize(static_cast<std::size_t>(length));
    const std::size_t slash = current.rfind('/');
    const bool relative = target.front() != '/' && slash != std::string::npos;
    current = relative ? current.substr(0, slash + 1) + target : target;
  }
  return current;
}

void RemoveName(const std::string& name) {
  unlink(name.c_str());
}
