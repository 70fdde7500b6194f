// What the checker prints instead of a check when its only parameter is exactly "--help" or
// "--version": the usage text, and the name and version line. Constants of the header, so that the
// convention that holds them is built at compile time, not by code before main.
#pragma once

#include <string_view>

inline constexpr std::string_view kClassicHelp =
    "Usage: checker [--] <input file> <output file> <answer file> [<result file>]\n"
    "       checker --help | --version\n"
    "\n"
    "Judges a contestant's output file against the answer file: the distance and the time\n"
    "in it must each lie within 0.02 of the answer's. The verdict is shown on standard\n"
    "error, or written to the result file when one is named; a failure of the check is\n"
    "always shown. All three checked files must be writable; the input file is not read.\n"
    "A name with a blank or a control character, or an empty argument, fails the call, and\n"
    "a result file that holds anything but an earlier result is left as it is.\n"
    "\n"
    "Options:\n"
    "  --help     show this text and exit (alone, instead of the files)\n"
    "  --version  show the name and version and exit (alone, instead of the files)\n"
    "  --         end of the options: the files follow, even one whose name begins with -;\n"
    "             any other first parameter that begins with - and is no file fails the call\n"
    "\n"
    "Exit status:\n"
    "  0    accepted; with a result file, any verdict but a failure\n"
    "  1    wrong answer\n"
    "  2    presentation error\n"
    "  5    failure of the check itself, such as a bad answer file or command line,\n"
    "       or standard output refusing the text of --help or --version\n"
    "  255  keyboard interrupt\n"
    "\n"
    "The verdicts and their comments are Russian: in UTF-8 on standard error, in code page\n"
    "866 in the result file; checker(1) gives each of them in English, under VERDICTS.\n"
    "The manual is checker(1): man checker, or doc/checker.1.html in the Windows release.\n";

inline constexpr std::string_view kClassicVersion = "checker " JUDGE_VERSION "\n";
