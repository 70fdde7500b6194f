#include "conventions/cms/convention.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "conventions/given_names.h"
#include "explanation.h"
#include "long_string.h"
#include "platform/console.h"
#include "utf8.h"

namespace {

constexpr int kFailureExitCode = 1;

constexpr std::string_view kUsage =
    "usage: checker-cms <input> <correct output> <contestant output> [batch|outputonly]";
constexpr std::string_view kAdminPrefix = "ADMIN_MESSAGE: ";

// The task types that add a parameter: it tells what the checker need not know.
bool IsTaskTypeParameter(std::string_view parameter) {
  return parameter == "batch" || parameter == "outputonly";
}

// The characters that CMS lets through in a message: all but U+0000 to U+0008, U+000A to U+001F
// and U+007F to U+00BF (the C0 controls but tab, DEL, the C1 controls and the Latin-1 signs).
bool AllowedByCms(std::uint32_t character) {
  return character == 0x09 || (character >= 0x20 && character < 0x7F) || character > 0xBF;
}

std::uint32_t ByteAt(std::string_view text, std::size_t at) {
  return static_cast<std::uint8_t>(text[at]);
}

// One line as CMS takes it: every byte that is not part of a character CMS allows written as \xNN,
// and a backslash doubled, so that the bytes can be read back from the line unambiguously.
LongString LineEscapedForCms(std::string_view line) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  LongString allowed;
  while (!line.empty()) {
    const std::string_view character = line.substr(0, utf8::CharacterLength(line, 0));
    if (character.empty() || !AllowedByCms(utf8::CodePoint(character))) {
      const std::uint32_t byte = ByteAt(line, 0);
      const char escaped[] = {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 15]};
      allowed += std::string_view(escaped, sizeof escaped);
      line.remove_prefix(1);
      continue;
    }
    allowed += character == "\\" ? std::string_view("\\\\") : character;
    line.remove_prefix(character.size());
  }
  return allowed;
}

// Each line of the text, ended by a line feed, as an administrators' line.
LongString AdminLines(std::string_view text) {
  LongString lines;
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
    lines += kAdminPrefix;
    lines += LineEscapedForCms(text.substr(0, end));
    lines += '\n';
    text.remove_prefix(end + 1);
  }
  return lines;
}

[[noreturn]] void EndWithFailure(std::string_view reason) {
  WriteStandardError(LineEscapedForCms(reason) + "\n");
  EndProcess(kFailureExitCode);
}

constexpr std::string_view kHelp =
    "Usage: checker-cms <input> <correct output> <contestant output> [batch|outputonly]\n"
    "       checker-cms --help | --version\n"
    "\n"
    "The checker as a comparator of CMS (Batch and OutputOnly tasks): judges the contestant's\n"
    "output against the correct output: the distance and the time in it must each lie within\n"
    "0.02 of the correct output's. Standard output gets the outcome, 1.0 (accepted) or 0.0;\n"
    "standard error the contestant's message, translate:success or translate:wrong, then the\n"
    "verdict and its reasons on ADMIN_MESSAGE lines for the administrators. The files may be\n"
    "read-only; a fourth parameter batch or outputonly is ignored. A first parameter that\n"
    "begins with - and names no file is the usage failure; a first -- ends the options.\n"
    "\n"
    "Options (each alone, instead of the files):\n"
    "  --help     show this text and exit\n"
    "  --version  show the name and version and exit\n"
    "\n"
    "Exit status:\n"
    "  0    a verdict: accepted, wrong answer or presentation error\n"
    "  1    failure of the check itself, such as a bad correct output or command line, or\n"
    "       standard output refusing the outcome or the text of --help or --version\n"
    "  255  keyboard interrupt\n"
    "\n"
    "Each administrators' line gives the checker's Russian text with its English meaning after\n"
    "it; checker(1) lists them all, under VERDICTS.\n"
    "The manual is checker-cms(1): man checker-cms, or doc/checker-cms.1.html in the Windows\n"
    "release.\n";

// The three files by name, in CMS's order: the input, the correct output, the contestant's output.
CheckedFiles NameComparatorFiles() {
  const GivenParameters given = ParametersAfterProgramPath();
  const auto& names = given.names;
  if (given.startsWithOption || given.count < 3 || given.count > 4 ||
      (given.count == 4 && !IsTaskTypeParameter(names[3]))) {
    Finish(rcFail, kUsage);
  }
  CheckedFiles files;
  files.input = names[0];
  files.output = names[2];
  files.answer = names[1];
  return files;
}

// CMS has no presentation error: it is a wrong answer to the contestant, and the administrators'
// lines tell the two apart. The contestant sees only CMS's own translated message.
[[noreturn]] void ReportComparatorVerdict(const Verdict& verdict, ResultFile&&) {
  if (verdict.code == rcFail) EndWithFailure(CommentWithMeaning(verdict, NulByte::kKept));
  const bool accepted = verdict.code == rcOk;
  if (!WriteStandardOutput(accepted ? "1.0\n" : "0.0\n")) {
    EndWithFailure("checker-cms: cannot write the outcome to standard output");
  }
  WriteStandardError(LongString(accepted ? "translate:success\n" : "translate:wrong\n") +
                     AdminLines(VerdictLines(verdict, NulByte::kKept)));
  EndProcess(0);
}

constexpr Convention CmsConvention() {
  Convention convention;
  convention.help = kHelp;
  convention.version = "checker-cms " JUDGE_VERSION "\n";
  convention.writeFailure = "checker-cms: cannot write to standard output\n";
  convention.failureExitCode = kFailureExitCode;
  convention.takeArguments = TakeGivenArguments;
  convention.nameFiles = NameComparatorFiles;
  convention.report = ReportComparatorVerdict;
  return convention;
}

}  // namespace

constexpr Convention kCmsConvention = CmsConvention();
