#!/usr/bin/env bash
# Builds a judge source with one judge's compile line, as that judge would, and runs the
# program's end-to-end tests on the result.
#
#   build_judge_source.sh LINE SOURCE PROGRAM TESTS VARIABLE FILTER
#
# LINE names a judge's line, as measured with the judge itself (SOURCE stands for the source,
# PROGRAM for the program made):
#   domjudge-submission  DOMjudge 9's C++ submissions: g++ -x c++ -Wall -O2 -static -pipe
#   domjudge-validator   DOMjudge 9's output validator without a build script:
#                        g++ -Wall -O2 -std=gnu++20 SOURCE -o PROGRAM, linked dynamically
#   problemtools         problemtools' C++: g++ -g -O2 -std=gnu++23 -static, with -Wall
#   dmoj                 DMOJ's CPP17, which builds a bridged testlib checker:
#                        g++ -Wall -DONLINE_JUDGE -O2 -lm -march=native -std=c++17 -fmax-errors=5 -s
#   cms                  CMS's Polygon loader, for a checker's files/check.cpp, as it is:
#                        g++ -x c++ -O2 -static -DCMS
#   clang                clang++ -std=c++17 -O2, with -Wall
#   hydro                Hydro's language cc.cc17o2, in its default table, which it takes for a
#                        file named NAME.cc.cc17o2:
#                        g++ -Wall -std=c++17 -o foo foo.cc -lm -O2 -I/include
#   ejudge               ejudge's rule for a C++ checker of a problem in testlib mode, with
#                        -DEJUDGE twice as its makefile has it:
#                        g++ -DEJUDGE -DEJUDGE -Wall -g -O2 -std=gnu++17
# and two lines of a standard older than C++17, which must refuse the source with its one #error:
#   hydro-default        Hydro's fallback for a name it does not know, such as NAME.cpp (its
#                        language cc): g++ -Wall -std=c++14 -o foo foo.cc -lm -I/include
#   clang-c++14          clang++ -std=c++14 -O2 -Wall
# Any output of the compiler, a warning too, fails the test. A missing compiler, or one that
# cannot build a program with these options here (no static C library, say), skips it with exit
# code 77. The gtest binary TESTS then runs the suites of FILTER with the environment variable
# VARIABLE naming PROGRAM. A refusing line must fail with exactly one diagnostic, the #error that
# names -std=c++17 and the file name for Hydro, beside the compiler's quote of its line.
set -euo pipefail
line=$1 source=$2 program=$3 tests=$4 variable=$5 filter=$6
expect=program

case $line in
  domjudge-submission) compiler=g++ options=(-x c++ -Wall -O2 -static -pipe) ;;
  domjudge-validator) compiler=g++ options=(-Wall -O2 -std=gnu++20) ;;
  problemtools) compiler=g++ options=(-g -O2 -std=gnu++23 -static -Wall) ;;
  dmoj) compiler=g++ options=(-Wall -DONLINE_JUDGE -O2 -lm -march=native -std=c++17 -fmax-errors=5 -s) ;;
  hydro) compiler=g++ options=(-Wall -std=c++17 -lm -O2 -I/include) ;;
  hydro-default) compiler=g++ options=(-Wall -std=c++14 -lm -I/include) expect=refusal ;;
  clang-c++14) compiler=clang++ options=(-std=c++14 -O2 -Wall) expect=refusal ;;
  cms) compiler=g++ options=(-x c++ -O2 -static -DCMS) ;;
  clang) compiler=clang++ options=(-std=c++17 -O2 -Wall) ;;
  ejudge) compiler=g++ options=(-DEJUDGE -DEJUDGE -Wall -g -O2 -std=gnu++17) ;;
  *) echo "FAIL: unknown compile line $line"; exit 1 ;;
esac
if ! command -v "$compiler" >/dev/null; then
  echo "SKIP: $compiler is not installed"
  exit 77
fi

mkdir -p "$(dirname "$program")"
probe="$program.probe"
if ! printf 'int main() { return 0; }\n' >"$probe.cpp" ||
   ! "$compiler" "${options[@]}" "$probe.cpp" -o "$probe" >"$probe.log" 2>&1; then
  cat "$probe.log"
  echo "SKIP: $compiler cannot build even an empty program with ${options[*]} here"
  exit 77
fi
rm -f "$probe" "$probe.cpp" "$probe.log"

if [ "$expect" = refusal ]; then
  if output=$("$compiler" "${options[@]}" "$source" -o "$program" 2>&1); then
    echo "FAIL: $compiler ${options[*]} builds $source, which needs C++17"
    exit 1
  fi
  name=$(basename "$source")
  # Without the quoted #error line (g++ puts "  23 | " before it), its caret and clang's count,
  # what is left must be the #error's diagnostic alone.
  diagnostic=$(printf '%s\n' "$output" |
    grep -Ev '^( *[0-9]+ \| *)?#error "|^ *\|? *\^~*$|^1 error generated\.$' || true)
  position_and_text=${diagnostic#"$source":}
  if [ "$(printf '%s\n' "$diagnostic" | wc -l)" -ne 1 ] || [ "$position_and_text" = "$diagnostic" ] ||
     ! grep -Eq '^[0-9]+:[0-9]+: error: (#error )?"' <<<"$position_and_text" ||
     ! grep -Fq "$name needs C++17: compile it with -std=c++17" <<<"$diagnostic" ||
     ! grep -Fq "on Hydro, name it ${name%.*}.cc.cc17o2" <<<"$diagnostic"; then
    printf '%s\n' "$output"
    echo "FAIL: $compiler ${options[*]} should refuse $source with one #error line that names"
    echo "-std=c++17 and ${name%.*}.cc.cc17o2"
    exit 1
  fi
  exit 0
fi

if ! output=$("$compiler" "${options[@]}" "$source" -o "$program" 2>&1); then
  printf '%s\n' "$output"
  echo "FAIL: $compiler ${options[*]} does not build $source"
  exit 1
fi
if [ -n "$output" ]; then
  printf '%s\n' "$output"
  echo "FAIL: $compiler ${options[*]} has something to say about $source"
  exit 1
fi

# The transcript of the end-to-end table is the build's own programs', compared across platforms:
# a judge's build (one for ejudge takes its arguments otherwise) records nothing into it.
unset CHECKER_RUN_TRANSCRIPT
# The variable must reach the runs: they fail with a program that does not exist.
if env "$variable=$program.missing" "$tests" --gtest_filter="$filter" >/dev/null 2>&1; then
  echo "FAIL: $tests ran the suites $filter without the program that $variable names"
  exit 1
fi
env "$variable=$program" "$tests" --gtest_filter="$filter" --gtest_brief=1
