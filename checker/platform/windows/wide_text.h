// The Windows layers hold the command line and file names as UTF-8 and hand them to the wide
// (UTF-16) functions of the system.
#pragma once

#include <string>
#include <string_view>

// Ill-formed input becomes U+FFFD in either direction.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
