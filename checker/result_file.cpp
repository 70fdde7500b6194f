#include "result_file.h"

#include <array>
#include <optional>
#include <utility>

#include "check_streams.h"
#include "platform/files.h"
#include "platform/interrupt.h"

namespace {

// The result file emptied at start-up, kept open for the verdict.
FileHandle emptiedFile = kNoFile;
// Tells the program's own results from other data; none where any file may be written over.
IsOwnResult ownResult = nullptr;

bool MayWrite(const FileFacts& file) {
  return !IsCheckedFile(file.identity) && (!file.isRegular || file.linkCount == 1);
}

// A regular file that this run may empty and remove, as far as its facts tell.
bool IsOwnRegularFile(const std::optional<FileFacts>& file) {
  return file && file->isRegular && MayWrite(*file);
}

bool IsSameFile(const std::optional<FileFacts>& a, const std::optional<FileFacts>& b) {
  return a && b && a->identity == b->identity;
}

void CloseEmptiedFile() {
  if (emptiedFile != kNoFile) CloseFile(emptiedFile);
  emptiedFile = kNoFile;
}

// Whether the open file, of size bytes, holds nothing but a result of the program's own: its start
// tells. False where it cannot be read.
bool HoldsOwnResult(FileHandle file, std::uint64_t size) {
  if (ownResult == nullptr || size == 0) return true;
  std::array<std::uint8_t, kResultFileLookedAtBytes> start;
  const std::size_t wanted = size < start.size() ? static_cast<std::size_t>(size) : start.size();
  std::size_t count = 0;
  while (count < wanted) {
    const std::ptrdiff_t read = ReadBytes(file, start.data() + count, wanted - count);
    if (read < 0) return false;
    if (read == 0) break;
    count += static_cast<std::size_t>(read);
  }
  return ownResult(std::string_view(reinterpret_cast<const char*>(start.data()), count), size);
}

// The same of the regular file that the name leads to (named), through a handle of its own.
bool NamedFileHoldsOwnResult(const LongString& name, const FileFacts& named) {
  if (ownResult == nullptr || named.size == 0) return true;
  const FileHandle file = OpenToLookInside(name);
  if (file == kNoFile) return false;
  const std::optional<FileFacts> opened = LookAtOpenFile(file);
  const bool own = IsSameFile(named, opened) && HoldsOwnResult(file, opened->size);
  CloseFile(file);
  return own;
}

// An existing regular file under the result file's name that this run may empty: open to be
// emptied where it can be, and whether it holds other data than a result of the program's own.
struct EarlierFile {
  FileHandle handle = kNoFile;
  bool holdsOtherData = false;
};

// The file of the name, as looked at (named), opened for emptying when this run may empty it.
EarlierFile OpenToEmpty(const LongString& name, const std::optional<FileFacts>& named) {
  if (!IsOwnRegularFile(named)) return {};
  const FileHandle file = OpenExistingForReadingAndWriting(name);
  if (file == kNoFile) return {kNoFile, !NamedFileHoldsOwnResult(name, *named)};
  const std::optional<FileFacts> opened = LookAtOpenFile(file);
  if (IsSameFile(named, opened) && HoldsOwnResult(file, opened->size)) return {file, false};
  CloseFile(file);
  // A name that has come to lead elsewhere is looked at again when the verdict is written.
  return {kNoFile, IsSameFile(named, opened)};
}

// Whether this run may write the open file: the name may have come to lead elsewhere since it was
// looked at.
bool MayWriteOpenFile(FileHandle file) {
  const std::optional<FileFacts> opened = LookAtOpenFile(file);
  return opened && MayWrite(*opened);
}

// A new file of the name, unless it is a checked one that was missing: a checked name guards its
// file before there is one, so the new file is looked at once it is there, and goes again when it
// is checked. No signal may end the run in between, or a missing jury file would be left made.
FileHandle CreateNewResultFile(const LongString& name) {
  const LongString created = NameOfNewFile(name);
  HoldBackEnds();
  const FileHandle file = CreateForWriting(created);
  if (file != kNoFile && !MayWriteOpenFile(file)) {
    CloseFile(file);
    RemoveName(created);
    LetEndsThrough();
    return kNoFile;
  }
  LetEndsThrough();
  return file;
}

// The handle to write the verdict through: the one emptied at start-up while the name still leads
// to its file, else the file the name leads to now, or a new one where there is none.
FileHandle OpenForVerdict(const LongString& name) {
  const std::optional<FileFacts> named = LookAtFile(name);
  if (named && !MayWrite(*named)) return kNoFile;
  if (emptiedFile != kNoFile && IsSameFile(named, LookAtOpenFile(emptiedFile))) {
    return std::exchange(emptiedFile, kNoFile);
  }
  CloseEmptiedFile();
  if (named && named->isRegular && !NamedFileHoldsOwnResult(name, *named)) return kNoFile;
  if (named) return OpenForWriting(name);
  return CreateNewResultFile(name);
}

}  // namespace

bool EmptyEarlierResultFile(const LongString& name, IsOwnResult isOwn) {
  ownResult = isOwn;
  const EarlierFile earlier = OpenToEmpty(name, LookAtFile(name));
  if (earlier.holdsOtherData) return false;
  emptiedFile = earlier.handle;
  if (emptiedFile != kNoFile && !EmptyFile(emptiedFile)) CloseEmptiedFile();
  return true;
}

bool WriteResultFile(const LongString& name, std::string_view contents) {
  const FileHandle file = OpenForVerdict(name);
  if (file == kNoFile) return false;
  const std::optional<FileFacts> opened = LookAtOpenFile(file);
  if (!opened || !MayWrite(*opened)) {
    CloseFile(file);
    return false;
  }
  const bool written = (!opened->isRegular || EmptyFile(file)) && WriteFromStart(file, contents);
  return CloseWrittenFile(file) && written;
}

// The file is emptied first, so that it reads as no verdict where it cannot be removed; one that
// holds other data than a result of the program's own stays as it is.
void DiscardResultFile(const LongString& name) {
  CloseEmptiedFile();
  const std::optional<FileFacts> named = LookAtFile(name);
  const EarlierFile earlier = OpenToEmpty(name, named);
  if (!IsOwnRegularFile(named) || earlier.holdsOtherData) return;
  if (earlier.handle != kNoFile) {
    EmptyFile(earlier.handle);
    CloseFile(earlier.handle);
  }
  RemoveName(name);
}
