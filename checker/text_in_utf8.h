// The checker's texts in UTF-8, for today's terminals and files: code page 866 bytes as a code page
// 866 screen shows them, carriage return and line feed kept, and the file names a text quotes as
// the system's names read (platform/file_names.h).
#pragma once

#include "long_string.h"
#include "short_string.h"

LongString TextInUtf8(const ShortString& text);
