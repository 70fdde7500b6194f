/*
 * Answers a lone --help or --version with a fixed text and anything else with an empty view, going
 * by the parameters that SetCommandLine must already have split.
 */
#include "conventions/classic/help.h"

#include "conventions/classic/parameters.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: checker <input file> <output file> <answer file> [<result file>]\n"
    "       checker --help | --version\n"
    "\n"
    "Judges a contestant's output file against the answer file: the distance and the time\n"
    "in it must each lie within 0.02 of the answer's. The verdict is shown on standard\n"
    "error, or written to the result file when one is named; a failure of the check is\n"
    "always shown.\n"
    "\n"
    "Exit status:\n"
    "  0    accepted; with a result file, any verdict but a failure\n"
    "  1    wrong answer\n"
    "  2    presentation error\n"
    "  5    failure of the check itself, such as a bad answer file or command line\n"
    "  255  keyboard interrupt\n"
    "\n"
    "See checker(1).\n";

// JUDGE_VERSION has to expand to a string literal, because the three pieces are joined at compile
// time.
constexpr std::string_view kVersion = "checker " JUDGE_VERSION "\n";

}  // namespace

std::string_view RequestedInformation() {
  // The option must stand alone: "--help a b" counts 3 and yields the empty view.
  if (ParamCount() != 1) return {};
  if (ParamStr(1) == "--help") return kUsage;
  if (ParamStr(1) == "--version") return kVersion;
  return {};
}
