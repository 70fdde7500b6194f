#include "platform/files.h"

#include <windows.h>

#include <string_view>

#include "platform/windows/handle_io.h"
#include "platform/windows/wide_text.h"

namespace {

// A HANDLE is a pointer-sized value, and INVALID_HANDLE_VALUE is -1, which is kNoFile.
FileHandle ToFileHandle(HANDLE handle) {
  return reinterpret_cast<FileHandle>(handle);
}

HANDLE ToHandle(FileHandle file) {
  return reinterpret_cast<HANDLE>(file);
}

bool StartsWith(std::wstring_view text, std::wstring_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The name for the wide functions. A name whose full path reaches MAX_PATH is used whole through
// its extended-length form.
std::wstring SystemName(const LongString& name) {
  const std::wstring wide = WideFromUtf8(name);
  const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size < MAX_PATH) return wide;
  std::wstring full(size, L'\0');
  full.resize(GetFullPathNameW(wide.c_str(), size, full.data(), nullptr));
  if (StartsWith(full, L"\\\\?\\") || StartsWith(full, L"\\\\.\\")) return full;
  if (StartsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

// A device or a pipe has no file index on Windows: all of them share one identity, so that the
// result file is never a device that a checked file is too.
std::optional<FileStatus> StatusOfHandle(HANDLE file) {
  if (GetFileType(file) != FILE_TYPE_DISK) return FileStatus{FileIdentity{}, false, false, 1};
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(file, &information)) return std::nullopt;
  const FileIdentity identity{
      information.dwVolumeSerialNumber,
      (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
  const bool directory = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const std::uint64_t size =
      (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
  return FileStatus{identity, !directory, directory, information.nNumberOfLinks, size};
}

// Opens the file that the name leads to, following links, with no access to its contents: a pipe
// does not block, a directory opens too.
HANDLE OpenForLooking(const std::wstring& systemName) {
  return CreateFileW(systemName.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// A name with a part longer than a file system takes names no file that anyone could have made:
// it is too long, not missing, whatever the system says of it (some versions and wine say it is
// not there).
bool HasOverlongPart(std::wstring_view name) {
  constexpr std::size_t kLongestPart = 255;
  std::size_t part = 0;
  for (const wchar_t c : name) {
    part = c == L'\\' || c == L'/' ? 0 : part + 1;
    if (part > kLongestPart) return true;
  }
  return false;
}

// The open of the name that has just failed: whether the name leads to no file at all.
OpenAttempt FailedOpen(const LongString& name) {
  const DWORD error = GetLastError();
  const bool notThere = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  return {kNoFile, notThere && !HasOverlongPart(WideFromUtf8(name))};
}

bool IsReparsePoint(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information;
  return GetFileInformationByHandle(file, &information) &&
         (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

}  // namespace

// A directory opens too (backup semantics), as it does for reading elsewhere; the probe then
// refuses it.
OpenAttempt OpenForReading(const LongString& name) {
  const HANDLE file =
      CreateFileW(SystemName(name).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file != INVALID_HANDLE_VALUE) return {ToFileHandle(file), false};
  return FailedOpen(name);
}

FileHandle StandardInput() {
  return ToFileHandle(GetStdHandle(STD_INPUT_HANDLE));
}

// A file with the read-only attribute is not writable, whatever the rights of the user who runs
// the checker, and neither is a directory. The attribute is looked at on its own, before the open:
// rights that bypass the system's own check would otherwise let such a file through.
bool OpensForReadingAndWriting(const LongString& name) {
  const std::wstring systemName = SystemName(name);
  const DWORD attributes = GetFileAttributesW(systemName.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return false;
  }
  const HANDLE file = CreateFileW(systemName.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

std::ptrdiff_t ReadBytes(FileHandle file, std::uint8_t* buffer, std::size_t size) {
  DWORD count = 0;
  if (ReadFile(ToHandle(file), buffer, ChunkSize(size), &count, nullptr)) return count;
  // A pipe whose writer has gone is at its end.
  return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}

void CloseFile(FileHandle file) {
  CloseHandle(ToHandle(file));
}

std::optional<FileStatus> StatusOfNamedFile(const LongString& name) {
  const HANDLE file = OpenForLooking(SystemName(name));
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<FileStatus> facts = StatusOfHandle(file);
  CloseHandle(file);
  return facts;
}

std::optional<FileStatus> StatusOfOpenFile(FileHandle file) {
  return StatusOfHandle(ToHandle(file));
}

// Opened with FILE_FLAG_OPEN_REPARSE_POINT, a name that is a link (or any other reparse point)
// opens as itself, and is refused.
OpenAttempt OpenExistingForReadingAndWriting(const LongString& name, LastLink lastLink) {
  const DWORD noFollow = lastLink == LastLink::kRefused ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
  const HANDLE file =
      CreateFileW(SystemName(name).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | noFollow, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FailedOpen(name);
  if (noFollow != 0 && IsReparsePoint(file)) {
    CloseHandle(file);
    return {kNoFile, false};
  }
  return {ToFileHandle(file), false};
}

// CREATE_NEW makes nothing where a name exists, a link that leads nowhere included; what it made
// is looked at once more, so that no reparse point is ever written through.
FileHandle CreateNewFile(const LongString& name) {
  const HANDLE file =
      CreateFileW(SystemName(name).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return kNoFile;
  if (IsReparsePoint(file)) {
    CloseHandle(file);
    return kNoFile;
  }
  return ToFileHandle(file);
}

bool EmptyFile(FileHandle file) {
  const HANDLE handle = ToHandle(file);
  return SetFilePointerEx(handle, LARGE_INTEGER{}, nullptr, FILE_BEGIN) && SetEndOfFile(handle);
}

bool AppendToFile(FileHandle file, std::string_view contents) {
  const HANDLE handle = ToHandle(file);
  return SetFilePointerEx(handle, LARGE_INTEGER{}, nullptr, FILE_END) && WriteAll(handle, contents);
}

bool CloseWrittenFile(FileHandle file) {
  return CloseHandle(ToHandle(file)) != 0;
}

void RemoveName(const LongString& name) {
  DeleteFileW(SystemName(name).c_str());
}

// A process started without a standard input has no handle for it, or one that names no file.
bool StandardInputIsOpen() {
  const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  return GetFileType(handle) != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR;
}
