// checker-icpc: the checker as an output validator of the problem package format, which judges
// such as problemtools and DOMjudge call as
//
//   checker-icpc <input> <judge answer> <feedback dir> [flags...] < contestant output
//   checker-icpc --help | --version
//
// It judges exactly as checker does and answers with exit code 42 (accepted) or 43 (rejected),
// its reasons in the feedback directory.

#include "conventions/icpc/convention.h"

int main(int argc, char** argv) {
  return RunChecker(kIcpcConvention, argc, argv);
}
