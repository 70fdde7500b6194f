#include "help.h"

namespace {

constexpr std::string_view usage =
    "Usage: quadrect < FILE\n"
    "       quadrect --help | --version\n"
    "\n"
    "Reads four rectangles from standard input as eight integers, the two sides of each,\n"
    "and prints the smallest area of an enclosing rectangle that five fixed placement\n"
    "patterns reach, then every enclosing rectangle of that area as shorter and longer\n"
    "side, one per line in ascending order. Any other arguments are ignored.\n"
    "\n"
    "Exit status is always 0.\n"
    "\n"
    "See quadrect(1).\n";

constexpr std::string_view version = "quadrect " JUDGE_VERSION "\n";

}  // namespace

std::string_view requested_information(int argc, const char* const* argv) {
  if (argc != 2) return {};
  const std::string_view argument = argv[1];
  if (argument == "--help") return usage;
  if (argument == "--version") return version;
  return {};
}
