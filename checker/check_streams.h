// Check streams: the checker's three files read front to back with one byte of lookahead. Every
// reading problem ends the run inside the operation that meets it: trouble in the contestant's
// output is a presentation error (or a failure, as the problem has it) with the bare message,
// trouble in the test's input or the reference answer a failure of the check naming the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "long_string.h"

#include "platform/files.h"
#include "scan/separator_bytes.h"
#include "short_string.h"
#include "verdict.h"

enum StreamRole : std::uint8_t { roleInput = 0, roleOutput = 1, roleAnswer = 2 };

// A byte 26 in a file ends it: it is never delivered, nothing behind it is read, and a lookahead
// of EndMark is the one sign that a stream is at its end.
inline constexpr std::uint8_t EndMark = 26;

class ByteSet {
 public:
  constexpr ByteSet() = default;
  constexpr ByteSet(std::initializer_list<std::uint8_t> members) { Add(members); }
  template <std::size_t Size>
  constexpr explicit ByteSet(const std::array<std::uint8_t, Size>& members) {
    Add(members);
  }
  constexpr bool Contains(std::uint8_t byte) const { return bits_[byte]; }

 private:
  template <typename Bytes>
  constexpr void Add(const Bytes& members) {
    for (const std::uint8_t member : members) bits_[member] = true;
  }

  std::array<bool, 256> bits_{};
};

// The separators as a set. The fast scan of separators relies on the end mark not being one.
inline constexpr ByteSet SeparatorChars(SeparatorBytes);
static_assert(!SeparatorChars.Contains(EndMark));
inline constexpr ByteSet NoChars{};

// The file under a stream, read through a large buffer filled once per read. The buffer lies
// apart from the stream's state: a run touches a page of it only where a read puts bytes.
struct TextFile {
  static constexpr std::size_t kBufferSize = 256 * 1024;
  // The first read asks for one page only: most files a judge hands over are that small, and a
  // read that asks for the whole buffer costs a small file more.
  static constexpr std::size_t kFirstReadSize = 4096;
  using Buffer = std::array<std::uint8_t, kBufferSize>;

  constexpr explicit TextFile(Buffer& bytes) : buffer(bytes) {}

  FileHandle handle = kNoFile;
  std::size_t position = 0;  // next unread byte of buffer
  std::size_t count = 0;     // bytes in buffer
  Buffer& buffer;
};

// The streams' state is constant-initialised: no start-up code builds it.
struct CheckStream {
  constexpr explicit CheckStream(TextFile::Buffer& buffer) : textFile(buffer) {}

  LongString fileName;  // exactly as on the command line, whole
  StreamRole role = roleInput;
  std::uint8_t lookahead = 0;  // next byte not yet taken, or EndMark at the end
  bool isOpen = false;
  FileState state = FileState::kOpen;  // missing or unopenable when the open failed
  TextFile textFile;
};

extern CheckStream inputStream;
extern CheckStream outputStream;
extern CheckStream answerStream;

// Start-up names all three streams (their files and roles) before it opens any, so that from then
// on the streams are the one list of the checked files, whether they are open or not. A stream
// over standard input has no name ("").
void NameStream(CheckStream& stream, std::string_view name, StreamRole role);

// Opens the stream's named file. A missing contestant output is a presentation error, one that is
// there but cannot be opened a failure of the check; a missing input or answer file leaves the
// stream empty, so that its first read fails. A file that opens for reading but not for writing
// fails the check (the probe).
void OpenNamedStream(CheckStream& stream);
// The same without the probe, for judges that hand the checker read-only files.
void OpenNamedStreamWithoutProbe(CheckStream& stream);
// NameStream, then OpenNamedStream: a stream on its own.
void OpenStream(CheckStream& stream, std::string_view name, StreamRole role);
// Reads the named stream from standard input, which the judge has opened.
void OpenStreamOnStandardInput(CheckStream& stream);
void CloseStream(CheckStream& stream);

bool AtEnd(const CheckStream& stream);
std::uint8_t PeekOrFail(CheckStream& stream);
std::uint8_t TakeChar(CheckStream& stream);
void SkipChars(CheckStream& stream, const ByteSet& set);
// A real number and the word it was read from.
RealWord TakeRealWord(CheckStream& stream);
// Skips the separators and tells whether the stream is then at its end.
bool OnlyBlanksLeft(CheckStream& stream);

// Whether any of the three streams checks the file: the one its name leads to now (as it would
// without trailing separators, whether or not the stream could open it), or the one it has open.
bool IsCheckedFile(const FileIdentity& file);
