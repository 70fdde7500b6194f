// File names as the checker holds them: the bytes of the parameters, which the files layer hands
// to the system. Texts that quote a name (the missing file, the failed probe, the file in
// parentheses, the result file that cannot be written, the program's name) take it in code
// page 866, as all of the checker's texts are.
#pragma once

#include <string>
#include <string_view>

// A name as the checker's texts quote it. Characters that code page 866 lacks become '?'.
std::string FileNameInCp866(std::string_view name);
