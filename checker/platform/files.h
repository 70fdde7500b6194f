// Files by name, as the checker uses them: read sequentially, probed for writing, and the result
// file created whole. Names are used exactly as given, however long.
#pragma once

#include <cstddef>
#include <cstdint>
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
// a write or the close failed; whatever was written stays.
bool WriteNewFile(const std::string& name, std::string_view contents);
