/*
 * Decides from the argument list alone whether a fixed text is wanted and which form the answer
 * takes. Both lookups compare a sole argument exactly, so --svg followed by a second argument
 * falls back to the text form. An empty view from requested_information means no request; any
 * other goes to answer_request, whose result becomes the exit status.
 */
#include "help.h"

#include "platform/standard_io.h"

namespace {

constexpr std::string_view usage =
    "Usage: quadrect < FILE\n"
    "       quadrect --svg < FILE\n"
    "       quadrect --svg=patterns < FILE\n"
    "       quadrect --help | --version\n"
    "\n"
    "Reads four rectangles from standard input as eight integers, the two sides of each,\n"
    "and prints the smallest area of an enclosing rectangle that five fixed placement\n"
    "patterns reach, then every enclosing rectangle of that area as shorter and longer\n"
    "side, one per line in ascending order. Any other arguments are ignored.\n"
    "\n"
    "Options (each alone):\n"
    "  --svg           draw the answer instead, as an SVG document: one panel for each\n"
    "                  enclosing rectangle, with the first placement that reaches it\n"
    "  --svg=patterns  draw the best placement of each of the five patterns instead\n"
    "  --help          show this text and exit\n"
    "  --version       show the name and version and exit\n"
    "\n"
    "Exit status is always 0, except 1 when standard output refuses the text of --help\n"
    "or --version.\n"
    "\n"
    "The manual is quadrect(1): man quadrect, or doc/quadrect.1.html in the Windows release.\n";

// JUDGE_VERSION must expand to a string literal, since adjacent literals are joined here.
constexpr std::string_view version = "quadrect " JUDGE_VERSION "\n";

constexpr std::string_view write_failure = "quadrect: cannot write to standard output\n";

}  // namespace

std::string_view requested_information(int argc, const char* const* argv) {
  if (argc != 2) return {};
  // The check above ensures that argv[1] exists. The views returned below refer to static text, so
  // they stay valid after the call.
  const std::string_view argument = argv[1];
  if (argument == "--help") return usage;
  if (argument == "--version") return version;
  return {};
}

answer_form requested_form(int argc, const char* const* argv) {
  if (argc != 2) return answer_form::text;
  const std::string_view argument = argv[1];
  if (argument == "--svg") return answer_form::placement_picture;
  if (argument == "--svg=patterns") return answer_form::pattern_picture;
  return answer_form::text;
}

int answer_request(std::string_view information) {
  if (write_standard_output(information)) return 0;
  // The outcome of this write is not checked: status 1 reports the failure either way.
  write_standard_error(write_failure);
  return 1;
}
