#include "result_file.h"

#include <array>
#include <optional>

#include "check_streams.h"
#include "platform/files.h"

namespace {

// How the result file's name stood at start-up, which decides how the verdict is written.
enum class Earlier {
  kNothing,    // no file: the verdict makes one
  kEmptied,    // a regular file, emptied and held open for the verdict
  kSpecial,    // a pipe or a device, held open, never emptied
  kRefused,    // a file this run may not write, or cannot open: the verdict's write fails
  kOtherData,  // a regular file holding other data, or one that cannot be emptied: left as it is
  kDone,       // the verdict's write is over, or the file was discarded
};

Earlier earlier = Earlier::kNothing;
FileHandle held = kNoFile;
// Tells the program's own results from other data; none where any file may be written over.
OwnResultRecogniser ownResult = nullptr;

bool MayWrite(const FileStatus& file) {
  return !IsCheckedFile(file.identity) && (!file.isRegular || file.linkCount == 1);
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
  std::optional<FileStatus> facts;
};

// A new file of the name, made where nothing is; a checked file that was missing guards its name
// before there is one, so that a file made there goes again.
OpenFile CreateNewRegularFile(const LongString& name) {
  const FileHandle file = CreateNewFile(name);
  if (file == kNoFile) return {};
  const std::optional<FileStatus> made = StatusOfOpenFile(file);
  if (IsStillAsLeft(made)) return {file, made};
  CloseFile(file);
  // Only while it is empty: a note that another process wrote into it meanwhile stays.
  if (made && made->size == 0) RemoveOwnName(name, made->identity);
  return {};
}

// Writes contents through the handle and closes it. A write that fails half way empties the file,
// and a regular file whose write or close failed loses its name, so that nothing under it reads
// as a verdict.
bool WriteAndClose(const OpenFile& file, const LongString& name, std::string_view contents) {
  const bool regular = file.facts && file.facts->isRegular;
  const bool written = AppendToFile(file.handle, contents);
  if (!written && regular) EmptyFile(file.handle);
  const bool closed = CloseWrittenFile(file.handle);
  if ((!written || !closed) && regular) RemoveOwnName(name, file.facts->identity);
  return written && closed;
}

// The held file, while it may still be written: one that no longer may is closed.
OpenFile HeldFileIf(bool (*mayStillWrite)(const std::optional<FileStatus>& file)) {
  const std::optional<FileStatus> file = StatusOfOpenFile(held);
  if (mayStillWrite(file)) return {held, file};
  CloseFile(held);
  return {};
}

bool IsStillWritableSpecialFile(const std::optional<FileStatus>& file) {
  return file && MayWrite(*file);
}

// The file that the verdict goes into: the one held since start-up while it is still as this run
// left it, or a new one where there was none.
OpenFile FileForVerdict(const LongString& name) {
  switch (earlier) {
    case Earlier::kNothing:
      return CreateNewRegularFile(name);
    case Earlier::kEmptied:
      return HeldFileIf(IsStillAsLeft);
    case Earlier::kSpecial:
      return HeldFileIf(IsStillWritableSpecialFile);
    default:
      return {};
  }
}

// The earlier file under the name, opened once: what is there decides how the verdict is written.
Earlier TakeEarlierFile(const LongString& name) {
  const OpenAttempt attempt = OpenExistingForReadingAndWriting(name, LastLink::kFollowed);
  if (attempt.handle == kNoFile)
    return attempt.leadsNowhere ? Earlier::kNothing : Earlier::kRefused;
  held = attempt.handle;
  const std::optional<FileStatus> file = StatusOfOpenFile(held);
  const bool mayWrite = file && MayWrite(*file);
  if (mayWrite && !file->isRegular) return Earlier::kSpecial;
  if (mayWrite && HoldsOwnResult(held, file->size) && EmptyFile(held)) return Earlier::kEmptied;
  CloseFile(held);
  held = kNoFile;
  return mayWrite ? Earlier::kOtherData : Earlier::kRefused;
}

// A file of the run's own besides the result file, opened for writing as WriteOwnFiles says. An
// existing file is looked for first: a rerun finds its earlier message, which one open then
// replaces; a judge's empty folder costs the open that finds nothing.
OpenFile OpenOwnFile(const LongString& name) {
  const OpenAttempt existing = OpenExistingForReadingAndWriting(name, LastLink::kRefused);
  if (existing.handle == kNoFile) {
    return existing.leadsNowhere ? CreateNewRegularFile(name) : OpenFile{};
  }
  const OpenFile file{existing.handle, StatusOfOpenFile(existing.handle)};
  const bool replaceable = file.facts && file.facts->isRegular && MayWrite(*file.facts);
  if (replaceable && EmptyFile(file.handle)) return file;
  CloseFile(file.handle);
  return {};
}

// A file of the run's own that was opened, made or emptied, and not written: it loses its name.
void CloseAndRemove(const OpenFile& file, const LongString& name) {
  CloseFile(file.handle);
  RemoveOwnName(name, file.facts->identity);
}

}  // namespace

bool EmptyEarlierResultFile(const LongString& name, OwnResultRecogniser isOwn) {
  ownResult = isOwn;
  earlier = TakeEarlierFile(name);
  return earlier != Earlier::kOtherData;
}

bool WriteResultFile(const LongString& name, std::string_view contents) {
  const OpenFile file = FileForVerdict(name);
  earlier = Earlier::kDone;
  held = kNoFile;
  return file.handle != kNoFile && WriteAndClose(file, name, contents);
}

void DiscardResultFile() {
  if (earlier == Earlier::kEmptied || earlier == Earlier::kSpecial) CloseFile(held);
  earlier = Earlier::kDone;
  held = kNoFile;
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
    for (std::size_t i = 0; i < place; ++i) RemoveOwnName(file[i].name, opened[i].facts->identity);
    for (std::size_t i = place + 1; i < files.size(); ++i) CloseAndRemove(opened[i], file[i].name);
  }
  return place;
}
