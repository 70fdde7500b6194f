#include "platform/file_names.h"

// Names are byte strings here, and are quoted byte for byte.
std::string FileNameInCp866(std::string_view name) {
  return std::string(name);
}
