#include "result_file.h"

#include <optional>
#include <utility>

#include "check_streams.h"
#include "platform/files.h"

namespace {

// The result file emptied at start-up, kept open for the verdict.
FileHandle emptiedFile = kNoFile;

bool MayWrite(const FileFacts& file) {
  return !IsCheckedFile(file.identity) && (!file.isRegular || file.linkCount == 1);
}

// A regular file that this run may empty and remove.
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

// The regular file of the name, as looked at (named), opened for emptying when this run may empty
// it; kNoFile otherwise.
FileHandle OpenToEmpty(const LongString& name, const std::optional<FileFacts>& named) {
  if (!IsOwnRegularFile(named)) return kNoFile;
  const FileHandle file = OpenExistingForWriting(name);
  if (file == kNoFile || IsSameFile(named, LookAtOpenFile(file))) return file;
  CloseFile(file);
  return kNoFile;
}

// The handle to write the verdict through: the one emptied at start-up while the name still leads
// to its file, else the file the name leads to now, or a new one where there is none.
struct VerdictFile {
  FileHandle handle = kNoFile;
  LongString created;  // the name of the file this run has just created, or empty
};

VerdictFile OpenForVerdict(const LongString& name) {
  const std::optional<FileFacts> named = LookAtFile(name);
  if (named && !MayWrite(*named)) return {};
  if (emptiedFile != kNoFile && IsSameFile(named, LookAtOpenFile(emptiedFile))) {
    const FileHandle file = emptiedFile;
    emptiedFile = kNoFile;
    return {file, {}};
  }
  CloseEmptiedFile();
  if (named) return {OpenForWriting(name), {}};
  LongString created = NameOfNewFile(name);
  const FileHandle file = CreateForWriting(created);
  return {file, std::move(created)};
}

}  // namespace

void EmptyEarlierResultFile(const LongString& name) {
  emptiedFile = OpenToEmpty(name, LookAtFile(name));
  if (emptiedFile != kNoFile && !EmptyFile(emptiedFile)) CloseEmptiedFile();
}

bool WriteResultFile(const LongString& name, std::string_view contents) {
  const VerdictFile verdictFile = OpenForVerdict(name);
  const FileHandle file = verdictFile.handle;
  if (file == kNoFile) return false;
  // The name may have come to lead elsewhere since it was looked at, and a new file may be a
  // checked one that was missing: a checked name guards its file before there is one. What this
  // run created to no purpose goes again.
  const std::optional<FileFacts> opened = LookAtOpenFile(file);
  if (!opened || !MayWrite(*opened)) {
    CloseFile(file);
    if (!verdictFile.created.IsEmpty()) RemoveName(verdictFile.created);
    return false;
  }
  const bool written = (!opened->isRegular || EmptyFile(file)) && WriteFromStart(file, contents);
  return CloseWrittenFile(file) && written;
}

// The file is emptied first, so that it reads as no verdict where it cannot be removed.
void DiscardResultFile(const LongString& name) {
  CloseEmptiedFile();
  const std::optional<FileFacts> named = LookAtFile(name);
  if (!IsOwnRegularFile(named)) return;
  const FileHandle file = OpenToEmpty(name, named);
  if (file != kNoFile) {
    EmptyFile(file);
    CloseFile(file);
  }
  RemoveName(name);
}
