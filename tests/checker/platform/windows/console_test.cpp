// The Windows console layer when standard error is no console but a file, as a judge redirects it:
// the text as a code page 866 screen shows it, in UTF-8, with no colour and no tone in it.

#include <windows.h>
#undef WriteConsole  // the console layer's own function, not the system's macro

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "child_process.h"
#include "platform/console.h"

namespace {

TEST(RedirectedConsole, GetsThePlainTextOfTheScreen) {
  TemporaryDirectory directory;
  const std::filesystem::path log = std::filesystem::path(directory.path()) / "log";
  const HANDLE file = CreateFileW(log.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  const HANDLE standardError = GetStdHandle(STD_ERROR_HANDLE);
  ASSERT_TRUE(SetStdHandle(STD_ERROR_HANDLE, file));

  SetUpConsole();
  SetConsoleColour(12);
  WriteConsole(ShortString("\x8e\xe8\xa8\xa1\xaa\xa0 \x01\r\n"));
  SoundTone();
  RestoreConsoleColour();

  SetStdHandle(STD_ERROR_HANDLE, standardError);
  CloseHandle(file);
  std::ifstream written(log, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
  EXPECT_EQ(text, "Ошибка ☺\r\n");
}

}  // namespace
