// Files by name, as the checker uses them: read sequentially, probed for writing, the result file
// created whole or removed, and files told apart by identity. Names are used exactly as given,
// however long.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using FileHandle = int;
inline constexpr FileHandle kNoFile = -1;

// Opens an existing file for reading only; kNoFile when it cannot be opened, for any reason.
FileHandle OpenForReading(const std::string& name);

// Whether the file opens for reading and writing, without creating or truncating it. The probe's
// own handle is closed at once.
bool OpensForReadingAndWriting(const std::string& name);

// Reads up to size bytes: the count read, 0 at the end of the file, or -1 when the read failed.
std::ptrdiff_t ReadBytes(FileHandle file, std::uint8_t* buffer, std::size_t size);

// Closes a handle; errors of the close are of no interest to the checker.
void CloseFile(FileHandle file);

// Creates the file, or truncates it if it exists, and writes contents. False when the creation,
// a write or the close failed; whatever was written stays. A write that the system refuses (past a
// file size limit set by the judge, say) fails like any other and never ends the process.
bool WriteNewFile(const std::string& name, std::string_view contents);

// What tells one file from another whatever the names that lead to it (other paths, links): the
// volume it lies on and its index there.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  friend bool operator==(const FileIdentity& left, const FileIdentity& right) {
    return left.volume == right.volume && left.index == right.index;
  }
};

// The identity of the file that the name leads to, following links as an open does; nullopt when it
// leads to no file that can be looked at. Nothing is opened for reading or writing, so a pipe does
// not block.
std::optional<FileIdentity> IdentifyFile(const std::string& name);

// The identity of an open file; nullopt when the system cannot tell it.
std::optional<FileIdentity> IdentifyOpenFile(FileHandle file);

// Removes the name when it leads to a regular file; a link to one goes, the file it leads to stays.
// Anything else stays as it is: a directory, a device, a pipe, a dangling link, no file at all.
// Whether the removal worked is of no interest to the checker.
void RemoveIfRegularFile(const std::string& name);
