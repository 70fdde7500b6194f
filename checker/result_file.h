// The result file over a whole run. No earlier verdict may outlive a run, however it ends, and no
// checked file may ever be written or removed through it:
// - at start-up, before any checked file is opened, an existing result file that this run may
//   write is emptied in place (a link's target is, as the write at the end writes there);
// - the verdict is written at the end, through the same handle where there is one;
// - after a failure the file is removed, or stays empty where it cannot be.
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
#include <string_view>

#include "long_string.h"

// Whether a file holds a result of the program's own, or the start of one: start is what the file
// holds from its first byte on, at most kResultFileLookedAtBytes of it, and size its whole size.
using IsOwnResult = bool (*)(std::string_view start, std::uint64_t size);
inline constexpr std::size_t kResultFileLookedAtBytes = 1024;

// Start-up, once the three streams are named (NameStream) and before any is opened: empties an
// earlier result under the name. isOwn tells a result of the program's own from other data, for
// this call and the later ones; false when the file holds other data (or cannot be read to tell),
// which stays untouched, and the caller must end the run with the failure to write the result.
bool EmptyEarlierResultFile(const LongString& name, IsOwnResult isOwn);

// Writes the verdict. False when the file may not be written (a checked file, a regular file with
// more than one name or holding other data) or its creation, a write or the close failed; whatever
// was written stays until DiscardResultFile.
bool WriteResultFile(const LongString& name, std::string_view contents);

// After a failure: removes a result file that this run may write; where that does not work, the
// file stays empty.
void DiscardResultFile(const LongString& name);
