// Files by name, as the checker uses them: read sequentially, probed for writing, the result file
// opened or made once and then emptied, written or removed through its handle, and files told
// apart by identity. Names are used exactly as given, however long.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "long_string.h"

// An open file as the system identifies it: a descriptor on POSIX, a HANDLE on Windows, held in an
// integer as wide as a pointer, which takes either whole. No open file is kNoFile.
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

// An attempt to open a file for reading: the handle, or kNoFile and whether the name leads to no
// file at all (no such file, or a path through something that is no directory) rather than failing
// for another reason (rights, too many open files, too long a name, an I/O error...).
struct OpenAttempt {
  FileHandle handle;
  bool leadsNowhere;
};

// Opens an existing file for reading only.
OpenAttempt OpenForReading(const LongString& name);

// The process's standard input, which the judge opened for the checker.
FileHandle StandardInput();

// Whether the file opens for reading and writing, without creating or truncating it. The probe's
// own handle is closed at once.
bool OpensForReadingAndWriting(const LongString& name);

// Reads up to size bytes: the count read, 0 at the end of the file, or -1 when the read failed.
std::ptrdiff_t ReadBytes(FileHandle file, std::uint8_t* buffer, std::size_t size);

// Closes a handle; errors of the close are of no interest to the checker.
void CloseFile(FileHandle file);

// What tells one file from another whatever the names that lead to it (other paths, links): the
// volume it lies on and its index there.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  friend bool operator==(const FileIdentity& left, const FileIdentity& right) {
    return left.volume == right.volume && left.index == right.index;
  }
};

// A file's status as the system keeps it, without reading it: what the checker looks at before
// it writes or removes a file.
struct FileStatus {
  FileIdentity identity;
  bool isRegular = false;  // a plain file, not a directory, device or pipe
  bool isDirectory = false;
  std::uint64_t linkCount = 0;  // the names the file has in all
  std::uint64_t size = 0;       // in bytes, where the file is regular
};

// The status of the file that the name leads to, following links as an open does; nullopt when it
// leads to no file that can be looked at. Nothing is opened for reading or writing, so a pipe does
// not block.
std::optional<FileStatus> StatusOfNamedFile(const LongString& name);

// The status of an open file; nullopt when the system cannot tell.
std::optional<FileStatus> StatusOfOpenFile(FileHandle file);

// Whether an open of an existing file follows a symbolic link (or, on Windows, any reparse point)
// that the name itself is, as opens do, or refuses it.
enum class LastLink { kFollowed, kRefused };

// Opens an existing file for reading and writing, without creating or truncating it and without
// waiting for a pipe to have another end; reads and writes through the handle wait as usual.
// leadsNowhere as for OpenForReading.
OpenAttempt OpenExistingForReadingAndWriting(const LongString& name, LastLink lastLink);

// Creates a new file where the name leads to nothing at all, for reading and writing: never
// through a link, not even one that leads nowhere, so that no name swapped in can redirect it.
// kNoFile when it cannot be created, or anything exists under the name.
FileHandle CreateNewFile(const LongString& name);

// Cuts an open file to no bytes at all. False when the system refuses.
bool EmptyFile(FileHandle file);

// Writes contents at the end of a file opened or made above (the start of an empty one), or where
// a pipe stands: never over bytes that another process put there in the meantime. False when a
// write fails; whatever was written stays. A write that the system refuses (past a file size
// limit set by the judge, say) fails like any other and never ends the process.
bool AppendToFile(FileHandle file, std::string_view contents);

// Closes a handle that was written through; false when the close reports an error.
bool CloseWrittenFile(FileHandle file);

// Removes the name, a link itself rather than the file it leads to. Whether it worked is of no
// interest to the checker.
void RemoveName(const LongString& name);

// Whether the process has a standard input at all. A judge that closed it would have the next file
// the checker opens take its place, so that file would be read as standard input.
bool StandardInputIsOpen();
