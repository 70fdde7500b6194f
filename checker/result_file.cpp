#include "result_file.h"

#include <array>
#include <optional>
#include <utility>

#include "check_streams.h"
#include "platform/files.h"

namespace {

bool MayWrite(const FileStatus& file) {
  return !IsCheckedFile(file.identity) && (!file.isRegular || file.linkCount == 1);
}

// Whether the open file, of size bytes, holds nothing but a result of the program's own: its start
// tells isOwn, where there is one (none: any file may be written over). False where it cannot be
// read.
bool HoldsOwnResult(FileHandle file, std::uint64_t size, OwnResultRecogniser isOwn) {
  if (isOwn == nullptr || size == 0) return true;
  std::array<std::uint8_t, kResultFileLookedAtBytes> start;
  const std::size_t wanted = size < start.size() ? static_cast<std::size_t>(size) : start.size();
  std::size_t count = 0;
  while (count < wanted) {
    const std::ptrdiff_t read = ReadBytes(file, start.data() + count, wanted - count);
    if (read < 0) return false;
    if (read == 0) break;
    count += static_cast<std::size_t>(read);
  }
  return isOwn(std::string_view(reinterpret_cast<const char*>(start.data()), count), size);
}

// Removes the name where it still leads to the file that this run made or emptied, and nothing
// else: a name that has come to lead elsewhere stays.
void RemoveOwnName(const LongString& name, const FileIdentity& own) {
  const std::optional<FileStatus> named = StatusOfNamedFile(name);
  if (named && named->identity == own) RemoveName(name);
}

// The file is still as this run left it: empty, with its one name, and none of the checked files.
// Another process that wrote into it, linked it or moved another file over its name has made it
// its own.
bool IsStillAsLeft(const std::optional<FileStatus>& file) {
  return file && file->isRegular && file->size == 0 && file->linkCount == 1 && MayWrite(*file);
}

// A file opened for the verdict, as it was looked at once opened.
struct OpenFile {
  FileHandle handle = kNoFile;
  std::optional<FileStatus> status;
};

// The file just made under the name (CreateNewFile: only where nothing is, never through a link;
// kNoFile where none was made), looked at through its handle before anything is written into it.
// That look guards against two ways in which the new file is not the run's own to write:
// - the name is where a missing checked file would be: the output, say, was missing and the
//   result file is named as the output (or by another path, or a link, to where it would be).
//   The output's name now leads to the new file, which IsCheckedFile then sees; kept, it would be
//   read as the output by a rerun;
// - another process reached the new file between its creation and the look: wrote into it, or
//   gave it a second name.
// Either way the file is closed unwritten, and its name removed while the file is still empty and
// the name still leads to it; a note that another process wrote into it stays.
OpenFile NewFileIfOwn(FileHandle file, const LongString& name) {
  if (file == kNoFile) return {};
  const std::optional<FileStatus> made = StatusOfOpenFile(file);
  if (IsStillAsLeft(made)) return {file, made};
  CloseFile(file);
  if (made && made->size == 0) RemoveOwnName(name, made->identity);
  return {};
}

// A new file under the name, where nothing is.
OpenFile CreateNewRegularFile(const LongString& name) {
  return NewFileIfOwn(CreateNewFile(name), name);
}

// Writes contents through the handle and closes it. A write that fails half way empties the file,
// and a regular file whose write or close failed loses its name, so that nothing under it reads
// as a verdict.
bool WriteAndClose(const OpenFile& file, const LongString& name, std::string_view contents) {
  const bool regular = file.status && file.status->isRegular;
  const bool written = AppendToFile(file.handle, contents);
  if (!written && regular) EmptyFile(file.handle);
  const bool closed = CloseWrittenFile(file.handle);
  if ((!written || !closed) && regular) RemoveOwnName(name, file.status->identity);
  return written && closed;
}

// The held file, while it may still be written: one that no longer may is closed.
OpenFile HeldFileIf(FileHandle held, bool (*mayStillWrite)(const std::optional<FileStatus>& file)) {
  const std::optional<FileStatus> file = StatusOfOpenFile(held);
  if (mayStillWrite(file)) return {held, file};
  CloseFile(held);
  return {};
}

bool IsStillWritableSpecialFile(const std::optional<FileStatus>& file) {
  return file && MayWrite(*file);
}

// A file of the run's own besides the result file, opened for writing as WriteOwnFiles says. It is
// made first, as judges hand each run an empty folder; only where something is there already (a
// rerun's earlier message, say) is the existing file opened, and replaced if it may be.
OpenFile OpenOwnFile(const LongString& name) {
  const FileHandle made = CreateNewFile(name);
  if (made != kNoFile) return NewFileIfOwn(made, name);
  const OpenAttempt existing = OpenExistingForReadingAndWriting(name, LastLink::kRefused);
  if (existing.handle == kNoFile) return {};
  const OpenFile file{existing.handle, StatusOfOpenFile(existing.handle)};
  const bool replaceable = file.status && file.status->isRegular && MayWrite(*file.status);
  if (replaceable && EmptyFile(file.handle)) return file;
  CloseFile(file.handle);
  return {};
}

// A file of the run's own that was opened, made or emptied, and not written: it loses its name.
void CloseAndRemove(const OpenFile& file, const LongString& name) {
  CloseFile(file.handle);
  RemoveOwnName(name, file.status->identity);
}

}  // namespace

ResultFile::ResultFile(LongString name, Earlier earlier, FileHandle held)
    : name_(std::move(name)), earlier_(earlier), held_(held) {}

ResultFile::ResultFile(ResultFile&& other) noexcept {
  *this = std::move(other);
}

ResultFile& ResultFile::operator=(ResultFile&& other) noexcept {
  if (this == &other) return *this;
  LetGo();
  name_ = std::move(other.name_);
  earlier_ = std::exchange(other.earlier_, Earlier::kHandedBack);
  held_ = other.TakeHeld();
  return *this;
}

ResultFile::~ResultFile() {
  LetGo();
}

FileHandle ResultFile::TakeHeld() {
  return std::exchange(held_, kNoFile);
}

void ResultFile::LetGo() {
  const FileHandle held = TakeHeld();
  if (held != kNoFile) CloseFile(held);
  earlier_ = Earlier::kHandedBack;
}

// The earlier file under the name, opened once: what is there decides how the verdict is written.
ResultFile EmptyEarlierResultFile(LongString name, OwnResultRecogniser isOwn) {
  using Earlier = ResultFile::Earlier;
  const OpenAttempt attempt = OpenExistingForReadingAndWriting(name, LastLink::kFollowed);
  if (attempt.handle == kNoFile) {
    return {std::move(name), attempt.leadsNowhere ? Earlier::kNothing : Earlier::kRefused, kNoFile};
  }
  const FileHandle held = attempt.handle;
  const std::optional<FileStatus> file = StatusOfOpenFile(held);
  const bool mayWrite = file && MayWrite(*file);
  if (mayWrite && !file->isRegular) return {std::move(name), Earlier::kSpecial, held};
  if (mayWrite && HoldsOwnResult(held, file->size, isOwn) && EmptyFile(held)) {
    return {std::move(name), Earlier::kEmptied, held};
  }
  CloseFile(held);
  return {std::move(name), mayWrite ? Earlier::kOtherData : Earlier::kRefused, kNoFile};
}

// The verdict goes into the file held since start-up while it is still as this run left it, or
// into a new one where there was none.
bool WriteResultFile(ResultFile&& file, std::string_view contents) {
  using Earlier = ResultFile::Earlier;
  const Earlier earlier = std::exchange(file.earlier_, Earlier::kHandedBack);
  const FileHandle held = file.TakeHeld();
  OpenFile opened;
  if (earlier == Earlier::kNothing) opened = CreateNewRegularFile(file.name_);
  if (earlier == Earlier::kEmptied) opened = HeldFileIf(held, IsStillAsLeft);
  if (earlier == Earlier::kSpecial) opened = HeldFileIf(held, IsStillWritableSpecialFile);
  return opened.handle != kNoFile && WriteAndClose(opened, file.name_, contents);
}

void DiscardResultFile(ResultFile&& file) {
  file.LetGo();
}

std::size_t WriteOwnFiles(std::initializer_list<OwnFileText> files) {
  const OwnFileText* const file = files.begin();
  std::array<OpenFile, kMostOwnFiles> opened;
  std::size_t place = 0;
  while (place < files.size() && place < opened.size()) {
    opened[place] = OpenOwnFile(file[place].name);
    if (opened[place].handle == kNoFile) break;
    ++place;
  }
  if (place < files.size()) {
    for (std::size_t i = 0; i < place; ++i) CloseAndRemove(opened[i], file[i].name);
    return place;
  }
  for (place = 0; place < files.size(); ++place) {
    if (!WriteAndClose(opened[place], file[place].name, file[place].contents)) break;
  }
  if (place < files.size()) {
    for (std::size_t i = 0; i < place; ++i) RemoveOwnName(file[i].name, opened[i].status->identity);
    for (std::size_t i = place + 1; i < files.size(); ++i) CloseAndRemove(opened[i], file[i].name);
  }
  return place;
}
