#include "check_streams.h"

#include <algorithm>
#include <optional>

#include "platform/file_names.h"
#include "real/real_syntax.h"
#include "scan/separator_scan.h"

namespace {

// The buffers in the order in which the comparison reads their files: the answer's first, so that
// a small answer lands in the page that the variables before it use already; the input's last, as
// no check reads the input beyond the first read when it opens.
struct StreamBuffers {
  TextFile::Buffer answer;
  TextFile::Buffer output;
  TextFile::Buffer input;
};

StreamBuffers streamBuffers;

}  // namespace

CheckStream inputStream(streamBuffers.input);
CheckStream outputStream(streamBuffers.output);
CheckStream answerStream(streamBuffers.answer);

namespace {

FileRole RoleOf(const CheckStream& stream) {
  switch (stream.role) {
    case roleInput:
      return FileRole::kInput;
    case roleOutput:
      return FileRole::kOutput;
    default:
      return FileRole::kAnswer;
  }
}

// How the stream's file stands: as its open left it, or a directory where one opened.
FileState StateOf(const CheckStream& stream) {
  if (!stream.isOpen) return stream.state;
  const std::optional<FileStatus> open = StatusOfOpenFile(stream.textFile.handle);
  return open && open->isDirectory ? FileState::kDirectory : FileState::kOpen;
}

// The verdict of a problem met in the stream's file. In the contestant's output it is as the
// problem has it (a presentation error, mostly); in the input or the answer file a failure of the
// check.
[[noreturn]] void StreamFail(const CheckStream& stream, Reason reason, ResultCode code,
                             std::string_view word = {}) {
  const ResultCode given = stream.role == roleOutput ? code : rcFail;
  Finish(
      Verdict{given, reason, FileSubject{RoleOf(stream), stream.fileName, StateOf(stream)}, word});
}

// A file that cannot be opened as it must be is a failure of the check, whose stream it is.
[[noreturn]] void FailToOpen(const CheckStream& stream) {
  StreamFail(stream, Reason::kOpenError, rcFail);
}

void MarkEnd(CheckStream& stream) {
  stream.lookahead = EndMark;
}

// A stream about to read its file: a blank in the lookahead, which the first TakeChar discards as
// it loads the file's first byte.
void MarkStart(CheckStream& stream) {
  stream.lookahead = ' ';
}

// The buffer is empty only before the first read: a read that finds the end ends the stream.
std::size_t NextReadSize(const TextFile& file) {
  return file.count == 0 ? TextFile::kFirstReadSize : file.buffer.size();
}

// Moves the next byte of the file into the lookahead, reading the next buffer when this one is
// used up; the end of the file and a byte 26 both mark the end.
void LoadNextByte(CheckStream& stream) {
  TextFile& file = stream.textFile;
  if (file.position == file.count) {
    const std::ptrdiff_t count = ReadBytes(file.handle, file.buffer.data(), NextReadSize(file));
    if (count < 0) StreamFail(stream, Reason::kReadError, rcFail);
    file.position = 0;
    file.count = static_cast<std::size_t>(count);
    if (count == 0) {
      MarkEnd(stream);
      return;
    }
  }
  const std::uint8_t next = file.buffer[file.position];
  if (next == EndMark) {
    MarkEnd(stream);
    return;
  }
  ++file.position;
  stream.lookahead = next;
}

// The buffered bytes from the next unread one on.
const std::uint8_t* Unread(const TextFile& file) {
  return file.buffer.data() + file.position;
}

std::size_t UnreadCount(const TextFile& file) {
  return file.count - file.position;
}

// The number of buffered bytes, from the next unread one on, that would be taken one after
// another while each is of the kind (isMember: whether a byte's membership of set makes it one).
// A byte 26 always stops the run.
std::size_t BufferedRun(const TextFile& file, const ByteSet& set, bool isMember) {
  const std::uint8_t* next = Unread(file);
  const std::size_t available = UnreadCount(file);
  std::size_t run = 0;
  while (run < available && next[run] != EndMark && set.Contains(next[run]) == isMember) ++run;
  return run;
}

// The run of bytes in set, as skipping it takes them.
std::size_t BufferedRunOf(const TextFile& file, const ByteSet& set) {
  return BufferedRun(file, set, true);
}

// The run of bytes up to the first of stopSet, as a word takes them.
std::size_t BufferedRunUntil(const TextFile& file, const ByteSet& stopSet) {
  return BufferedRun(file, stopSet, false);
}

// The same for the separators, by the vector scan; a byte 26 is no separator.
std::size_t BufferedSeparators(const TextFile& file) {
  return CountLeadingSeparators(Unread(file), UnreadCount(file));
}

// Skips the bytes of set. The lookahead and the buffered run behind it (bufferedRun's count) are
// all skipped; taking the lookahead then loads the first byte after the run.
template <typename BufferedRun>
void SkipRunsOf(CheckStream& stream, const ByteSet& set, BufferedRun bufferedRun) {
  while (!AtEnd(stream) && set.Contains(stream.lookahead)) {
    stream.textFile.position += bufferedRun(stream.textFile);
    TakeChar(stream);
  }
}

// The file opens a second time, for reading and writing, without being created or truncated: a
// file that is read-only, or no plain file, fails the check.
void ProbeFile(const CheckStream& stream) {
  if (!OpensForReadingAndWriting(stream.fileName)) FailToOpen(stream);
}

// The stream reads the open file from its first byte on; a probe of its name comes first.
void StartReading(CheckStream& stream, FileHandle handle, bool probe) {
  stream.isOpen = true;
  stream.state = FileState::kOpen;
  stream.textFile.handle = handle;
  stream.textFile.position = 0;
  stream.textFile.count = 0;
  if (probe) ProbeFile(stream);
  MarkStart(stream);
  TakeChar(stream);
}

// Only an output that is not there is the contestant's; an output that is there but cannot be
// opened (no rights, too many open files, too long a name) is the set-up's.
void OpenByName(CheckStream& stream, bool probe) {
  const OpenAttempt attempt = OpenForReading(stream.fileName);
  if (attempt.handle != kNoFile) {
    StartReading(stream, attempt.handle, probe);
    return;
  }
  stream.isOpen = false;
  stream.state = attempt.leadsNowhere ? FileState::kMissing : FileState::kUnopenable;
  if (stream.role == roleOutput) {
    if (!attempt.leadsNowhere) FailToOpen(stream);
    StreamFail(stream, Reason::kMissingFile, rcPresentationError);
  }
  MarkEnd(stream);
}

// What a name leads to; a name with trailing separators leads, for this comparison, where it
// would without them, whether or not the stream could open it.
std::optional<FileIdentity> IdentityOf(const LongString& name) {
  if (name.IsEmpty()) return std::nullopt;
  const std::string_view trimmed = WithoutTrailingSeparators(name);
  const std::optional<FileStatus> facts = trimmed.size() == name.Size()
                                              ? StatusOfNamedFile(name)
                                              : StatusOfNamedFile(LongString(trimmed));
  return facts ? std::optional<FileIdentity>(facts->identity) : std::nullopt;
}

// Whether the stream checks the file: the one its name leads to now, or the one it has open.
bool ChecksFile(const CheckStream& stream, const FileIdentity& file) {
  if (IdentityOf(stream.fileName) == file) return true;
  if (!stream.isOpen) return false;
  const std::optional<FileStatus> open = StatusOfOpenFile(stream.textFile.handle);
  return open && open->identity == file;
}

}  // namespace

void NameStream(CheckStream& stream, std::string_view name, StreamRole role) {
  stream.fileName = name;
  stream.role = role;
}

void OpenNamedStream(CheckStream& stream) {
  OpenByName(stream, true);
}

void OpenNamedStreamWithoutProbe(CheckStream& stream) {
  OpenByName(stream, false);
}

void OpenStream(CheckStream& stream, std::string_view name, StreamRole role) {
  NameStream(stream, name, role);
  OpenNamedStream(stream);
}

void OpenStreamOnStandardInput(CheckStream& stream) {
  StartReading(stream, StandardInput(), false);
}

bool IsCheckedFile(const FileIdentity& file) {
  return ChecksFile(inputStream, file) || ChecksFile(outputStream, file) ||
         ChecksFile(answerStream, file);
}

void CloseStream(CheckStream& stream) {
  if (stream.isOpen) CloseFile(stream.textFile.handle);
  stream.isOpen = false;
}

bool AtEnd(const CheckStream& stream) {
  return stream.lookahead == EndMark;
}

std::uint8_t PeekOrFail(CheckStream& stream) {
  if (AtEnd(stream)) StreamFail(stream, Reason::kReadAfterEnd, rcFail);
  return stream.lookahead;
}

std::uint8_t TakeChar(CheckStream& stream) {
  const std::uint8_t taken = PeekOrFail(stream);
  LoadNextByte(stream);
  return taken;
}

void SkipChars(CheckStream& stream, const ByteSet& set) {
  SkipRunsOf(stream, set, [&set](const TextFile& file) { return BufferedRunOf(file, set); });
}

namespace {

// SkipChars over SeparatorChars, long runs passed over by the vector scan (scan/).
void SkipSeparators(CheckStream& stream) {
  SkipRunsOf(stream, SeparatorChars, BufferedSeparators);
}

// A word of at most 255 bytes; the byte that stopped it stays in the lookahead.
ShortString TakeWord(CheckStream& stream, const ByteSet& skipSet, const ByteSet& stopSet) {
  SkipChars(stream, skipSet);
  ShortString word;
  while (!AtEnd(stream) && !stopSet.Contains(stream.lookahead)) {
    if (word.IsFull()) StreamFail(stream, Reason::kWordTooLong, rcPresentationError);
    // The lookahead and the buffered bytes after it that the word takes too, as far as it has
    // room, in one piece; then the byte after them comes into the lookahead.
    TextFile& file = stream.textFile;
    const std::size_t room = ShortString::kCapacity - word.Size() - 1;
    const std::size_t run = std::min(BufferedRunUntil(file, stopSet), room);
    const char taken = static_cast<char>(stream.lookahead);
    word += std::string_view(&taken, 1);
    word += std::string_view(reinterpret_cast<const char*>(Unread(file)), run);
    file.position += run;
    LoadNextByte(stream);
  }
  return word;
}

}  // namespace

RealWord TakeRealWord(CheckStream& stream) {
  SkipSeparators(stream);
  if (AtEnd(stream)) StreamFail(stream, Reason::kUnexpectedEnd, rcPresentationError);
  const ShortString word = TakeWord(stream, NoChars, SeparatorChars);
  const RealReading reading = TextToReal(word);
  if (!reading.ok) StreamFail(stream, Reason::kNotAReal, rcPresentationError, word);
  return {word, reading.value};
}

bool OnlyBlanksLeft(CheckStream& stream) {
  SkipSeparators(stream);
  return AtEnd(stream);
}
