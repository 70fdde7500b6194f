// checker-testlib: the checker in the convention of testlib-style judges, which call it as
//
//   checker-testlib <input> <output> <answer> [<result file> [-appes]]
//   checker-testlib --help | --version
//
// It judges exactly as checker does and answers with exit code 0 (accepted), 1 (wrong answer),
// 2 (presentation error) or 3 (failure of the check), with or without a result file.

#include "conventions/testlib/convention.h"

int main(int argc, char** argv) {
  return RunChecker(kTestlibConvention, argc, argv);
}
