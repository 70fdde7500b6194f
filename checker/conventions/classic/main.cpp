// checker: judges a contestant's distance and time against the reference answer, each within an
// absolute tolerance of 0.02 in 80-bit extended arithmetic.
//
//   checker <input file> <output file> <answer file> [<result file>]
//   checker --help | --version

#include "conventions/classic/convention.h"

int main(int argc, char** argv) {
  return RunChecker(kClassicConvention, argc, argv);
}
