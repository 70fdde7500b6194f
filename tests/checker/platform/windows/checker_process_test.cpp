// The checker as a Windows process: the probe on a file with the read-only attribute, and names
// beyond ASCII, which open through the wide functions and are quoted in code page 866.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "child_process.h"
#include "windows/process.h"

namespace {

TEST(CheckerRun, ProbeFailsOnAFileWithTheReadOnlyAttribute) {
  TemporaryDirectory directory;
  directory.Write("in", "anything");
  directory.Write("out", "3 4");
  directory.Write("ans", "3 4");
  const std::wstring output = WindowsPath(directory.path() + "\\out");
  ASSERT_TRUE(SetFileAttributesW(output.c_str(), FILE_ATTRIBUTE_READONLY));
  const ChildResult run = RunChecker(directory.path(), "checker", {"in", "out", "ans"});
  // The directory can be removed only with a writable file in it.
  SetFileAttributesW(output.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.console, "ОШИБКА Ошибка открытия файла out \r\n");
}

TEST(CheckerRun, OpensFilesWhoseNamesAreNotAscii) {
  TemporaryDirectory directory;
  directory.Write("вход", "");
  directory.Write("вывод", "9 9");
  directory.Write("ответ", "3 4");
  const ChildResult run =
      RunChecker(directory.path(), "checker", {"вход", "вывод", "ответ", "итог"});
  EXPECT_EQ(run.exit_code, 0);
  std::string result;
  ASSERT_TRUE(directory.Read("итог", result));
  EXPECT_EQ(Cp866ToUtf8(result),
            ".Result Number = 1\r\n.Result Description = WA Неверный ответ\r\n"
            ".Check Comments = Error in distance\r\n");
}

// The result file holds code page 866 bytes: "Отсутствует файл " and the name, a character that
// the code page lacks as '?'.
TEST(CheckerRun, QuotesANameInCodePage866) {
  TemporaryDirectory directory;
  directory.Write("ответ", "3 4");
  const ChildResult run =
      RunChecker(directory.path(), "checker", {"вход", "вывод\u540d", "ответ", "res"});
  EXPECT_EQ(run.exit_code, 0);
  std::string result;
  ASSERT_TRUE(directory.Read("res", result));
  const std::string comment = result.substr(result.rfind(" = ") + 3);
  EXPECT_EQ(comment,
            "\x8E\xE2\xE1\xE3\xE2\xE1\xE2\xA2\xE3\xA5\xE2 \xE4\xA0\xA9\xAB "
            "\xA2\xEB\xA2\xAE\xA4?\r\n");
}

}  // namespace
