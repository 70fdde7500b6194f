/*
 * Picks the text for a lone --help or --version and writes it out. An empty view means no request,
 * so the caller tests for that before it calls answer_request.
 */
#include "help.h"

#include "platform/standard_io.h"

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
    "Options (each alone):\n"
    "  --help     show this text and exit\n"
    "  --version  show the name and version and exit\n"
    "\n"
    "Exit status is always 0, except 1 when standard output refuses the text of --help\n"
    "or --version.\n"
    "\n"
    "The manual is quadrect(1): man quadrect, or doc/quadrect.1.html in the Windows release.\n";

// Adjacent literals join at compile time, so JUDGE_VERSION must expand to a string literal.
constexpr std::string_view version = "quadrect " JUDGE_VERSION "\n";

constexpr std::string_view write_failure = "quadrect: cannot write to standard output\n";

}  // namespace

std::string_view requested_information(int argc, const char* const* argv) {
  // The program name counts too, so "quadrect --help x" has argc 3 and gets the empty view.
  if (argc != 2) return {};
  // As a view, == compares the characters, not the pointers.
  const std::string_view argument = argv[1];
  if (argument == "--help") return usage;
  if (argument == "--version") return version;
  return {};
}

int answer_request(std::string_view information) {
  if (write_standard_output(information)) return 0;
  write_standard_error(write_failure);
  return 1;
}
