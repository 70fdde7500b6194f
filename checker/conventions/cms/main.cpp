// checker-cms: the checker as a comparator of CMS, the contest system of the olympiads in
// informatics, which calls it as
//
//   checker-cms <input> <correct output> <contestant output> [batch|outputonly]
//   checker-cms --help | --version
//
// It judges exactly as checker does and answers on standard output with the outcome, 1.0 or 0.0,
// and on standard error with the contestant's message and the administrators' lines.

#include "conventions/cms/convention.h"

int main(int argc, char** argv) {
  return RunChecker(kCmsConvention, argc, argv);
}
