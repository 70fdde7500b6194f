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

// Tells whether a file holds a result of the program's own, or the start of one: start is what
// the file holds from its first byte on, at most kResultFileLookedAtBytes of it, and size its whole
// size.
using OwnResultRecogniser = bool (*)(std::string_view start, std::uint64_t size);
inline constexpr std::size_t kResultFileLookedAtBytes = 1024;

// Start-up, once the three streams are named (NameStream) and before any is opened: empties an
// earlier result under the name. isOwn tells a result of the program's own from other data, for
// this call and the later ones; false when the file holds other data (or cannot be read to tell),
// which stays untouched, and the caller must end the run with the failure to write the result.
bool EmptyEarlierResultFile(const LongString& name, OwnResultRecogniser isOwn);

// Writes the verdict, once. False when the file may not be written (a checked file, a regular file
// with more than one name or holding other data, one that is no longer as this run left it), or
// its creation, a write or the close failed: a regular file whose write or close failed is
// emptied and loses its name, so that no part of a verdict is read from it.
bool WriteResultFile(const LongString& name, std::string_view contents);

// After a failure, instead of the verdict: lets go of the result file, which stays as it is,
// empty as this run left it or holding what another process has written into it since; a file
// that was not there at the start is never made. The name is not removed: a note written into
// the file just before would go with it.
void DiscardResultFile();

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
