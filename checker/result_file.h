// The result file over a whole run. No earlier verdict may outlive a run, however it ends, and no
// checked file may ever be written or removed through it:
// - at start-up, before any checked file is opened, an existing result file that this run may
//   write is emptied in place (a link's target is, as the write at the end writes there);
// - the verdict is written at the end, through the same handle where there is one;
// - after a failure the file is removed, or stays empty where it cannot be.
// This run may write a file that is none of the checked files and, when it is a regular file, has
// one name only: the checker cannot always see where further names lead (into a directory it
// may not search, say).
#pragma once

#include <string_view>

#include "long_string.h"

// Start-up, once the three streams are named (NameStream) and before any is opened: empties an
// earlier verdict under the name.
void EmptyEarlierResultFile(const LongString& name);

// Writes the verdict. False when the file may not be written (a checked file, a regular file with
// more than one name) or its creation, a write or the close failed; whatever was written stays
// until DiscardResultFile.
bool WriteResultFile(const LongString& name, std::string_view contents);

// After a failure: removes a result file that this run may write; where that does not work, the
// file stays empty.
void DiscardResultFile(const LongString& name);
