// What the checker prints instead of a check when its only parameter is exactly "--help" or
// "--version": the usage text, and the name and version line.
#pragma once

#include <string_view>

extern const std::string_view kClassicHelp;
extern const std::string_view kClassicVersion;
