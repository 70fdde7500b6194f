// File names as the checker holds them: the bytes of the parameters, which the files layer hands
// to the system. Texts that quote a name (the missing file, the failed probe, the file in
// parentheses, the result file that cannot be written, the program's name) take it in code
// page 866, as all of the checker's texts are.
#pragma once

#include <string_view>

#include "long_string.h"
#include "short_string.h"

// A name as the checker's texts quote it. Characters that code page 866 lacks become '?'.
QuotedName FileNameInCp866(std::string_view name);

// How a quoted name reads in UTF-8: as its own text where the system's names are UTF-8 and this
// one is, otherwise as a code page 866 screen shows its bytes.
LongString QuotedNameInUtf8(std::string_view quoted);

// The name without the directory separators at its end, which make the system take it as a
// directory; a name made only of separators keeps its first.
std::string_view WithoutTrailingSeparators(std::string_view name);
