// The result file over a whole run. No earlier verdict may outlive a run, however it ends, and no
// file but the run's own result may ever be written or removed through it:
// - at start-up, before any checked file is opened, the name is opened once (a link followed, as
//   an open follows it), and an earlier result in a regular file is emptied through that handle,
//   which is kept for the verdict;
// - the verdict is written through that handle, and only while the file is still as this run
//   left it (empty, one name): one that another process wrote into, linked or moved another file
//   over stays as it is, and the run fails. Where there was no file, the verdict makes one where
//   nothing is, never through a link;
// - after a failure an earlier file stays, empty as this run left it (its verdict gone), and none
//   is made where there was none: a name is never removed, since a note that another process
//   wrote into the file at that moment would go with it.
// This run may write a file that is none of the checked files and, when it is a regular file, has
// one name only: the checker cannot always see where further names lead (into a directory it
// may not search, say).
//
// Nor may it write, empty or remove a regular file that holds anything but a result of its own
// program, or the start of one that an interrupted run left: a name typed in the wrong place must
// never cost a judge a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "long_string.h"
#include "platform/files.h"

// Tells whether a file holds a result of the program's own, or the start of one: start is what
// the file holds from its first byte on, at most kResultFileLookedAtBytes of it, and size its whole
// size.
using OwnResultRecogniser = bool (*)(std::string_view start, std::uint64_t size);
inline constexpr std::size_t kResultFileLookedAtBytes = 1024;

// The result file of one run, from start-up to the verdict: its name, how the name stood at
// start-up, and the file held open since then. Start-up makes it (EmptyEarlierResultFile), the run
// keeps it, and the report hands it back once, to WriteResultFile or DiscardResultFile. Handed
// back, it holds no file any more, and a second write writes nothing and fails; its name stays
// with it, for a failure that quotes it. It moves, and is never copied.
class ResultFile {
 public:
  ResultFile() = default;  // none named
  ResultFile(ResultFile&& other) noexcept;
  ResultFile& operator=(ResultFile&& other) noexcept;
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;
  ~ResultFile();

  bool IsNamed() const { return !name_.IsEmpty(); }
  const LongString& Name() const { return name_; }
  // Start-up found a regular file of other data under the name, and left it as it is: the run
  // must end with the failure to write the result.
  bool HoldsOtherData() const { return earlier_ == Earlier::kOtherData; }

 private:
  // How the name stood at start-up, which decides how the verdict is written.
  enum class Earlier : std::uint8_t {
    kNothing,     // no file: the verdict makes one
    kEmptied,     // a regular file, emptied and held open for the verdict
    kSpecial,     // a pipe or a device, held open, never emptied
    kRefused,     // a file this run may not write, or cannot open: the verdict's write fails
    kOtherData,   // a regular file holding other data, or one that cannot be emptied: left as it is
    kHandedBack,  // written or discarded, or none named: nothing more is written
  };

  ResultFile(LongString name, Earlier earlier, FileHandle held);
  // The file held for the verdict, which the value then no longer holds.
  FileHandle TakeHeld();
  // Closes the file held, if any: nothing more is written.
  void LetGo();

  friend ResultFile EmptyEarlierResultFile(LongString name, OwnResultRecogniser isOwn);
  friend bool WriteResultFile(ResultFile&& file, std::string_view contents);
  friend void DiscardResultFile(ResultFile&& file);

  LongString name_;
  Earlier earlier_ = Earlier::kHandedBack;
  FileHandle held_ = kNoFile;
};

// Start-up, once the three streams are named (NameStream) and before any is opened: empties an
// earlier result under the name. isOwn tells a result of the program's own from other data, here
// only; a regular file of other data (or one that cannot be read to tell) stays untouched, and
// the value says so (HoldsOtherData).
ResultFile EmptyEarlierResultFile(LongString name, OwnResultRecogniser isOwn);

// Writes the verdict under the file's name. False when the file may not be written (a checked
// file, a regular file with more than one name or holding other data, one that is no longer as
// this run left it, one handed back already), or its creation, a write or the close failed: a
// regular file whose write or close failed is emptied and loses its name, so that no part of a
// verdict is read from it.
bool WriteResultFile(ResultFile&& file, std::string_view contents);

// After a failure, instead of the verdict: lets go of the result file, which stays as it is,
// empty as this run left it or holding what another process has written into it since; a file
// that was not there at the start is never made. The name is not removed: a note written into
// the file just before would go with it.
void DiscardResultFile(ResultFile&& file);

// Files of the run's own besides the result file (messages for the judge), written all or none.
// Each is made where nothing is under its name, never through a link, or else is an existing
// regular file of one name that is no checked file, emptied and written in place, opened without
// following a link; a link, a pipe, a device or any other file is refused, and nothing written
// through it. All are opened so before any is written, and where one is refused or a write or a
// close fails, every file that the call made or emptied is emptied and loses its name again.
// Returns the place in files of the first that failed, or files.size() when all were written.
struct OwnFileText {
  LongString name;
  std::string_view contents;
};
inline constexpr std::size_t kMostOwnFiles = 2;
std::size_t WriteOwnFiles(std::initializer_list<OwnFileText> files);
