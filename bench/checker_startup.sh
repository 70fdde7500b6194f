#!/usr/bin/env bash
# Times the per-test cost of each checker program that the build ships (checker, checker-icpc,
# checker-testlib, checker-cms...): the whole process on a small accepted test (two numbers in the output and in the
# answer) against two C programs linked the same way: the one that makes checker's system calls one
# for one and nothing else (bench/checker_same_work.c), the floor that the target is set against,
# and the least that a C checker does (bench/checker_baseline.c: fopen the three files, fscanf two
# numbers from the output and from the answer, fprintf a three-line result file). Each comparison
# runs side by side: pairs of runs in alternating order (bench/alternate_runs.c), in a few blocks to
# show how steady the figure is. Each program is called as its judges call it: checker and
# checker-testlib with a result file, checker-icpc with a feedback directory, emptied before each
# run as judges hand every run a new one, and the output on standard input, accepting with exit
# status 42, checker-cms with the input, the answer and the
# output as CMS passes them, its outcome on standard output. The C programs are built with the
# programs' own flags (their hardening and their static link), so that each comparison is like for
# like. With EARLIER_BUILD=DIR, each program is timed as well against DIR/<program>, a copy of the
# programs of an earlier build: of another commit, or unhardened (the checker folder of a Release
# build configured with -DJUDGE_HARDENING=OFF). Run by hand; CI does not run it.
#   [EARLIER_BUILD=DIR] bench/checker_startup.sh [pairs per block] [blocks] [program...]
#                                              (default: 5000 3, every checker program)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/bench/out"
pairs="${1:-5000}"
blocks="${2:-3}"
programs=("${@:3}")
mkdir -p "$out"

. "$root/bench/side_by_side.sh"
build_release
((${#programs[@]})) || mapfile -t programs < <(shipped_checkers)
built="$root/build/release/checker"
linking=$(compile_like "$built/checker" "$root/bench/checker_baseline.c" "$out/checker_baseline" -lm)
compile_like "$built/checker" "$root/bench/checker_same_work.c" "$out/checker_same_work" -lm \
  >/dev/null
${CC:-cc} -O2 -o "$out/alternate_runs" "$root/bench/alternate_runs.c"

# The test lives in memory where it can: the programs do the same file work, and a disk shared
# with other jobs only adds noise to it. All programs run from copies made alike, because how a
# program file came into the page cache (written by the linker or copied) moves its start-up by
# more than the programs differ.
test="$(mktemp -d -p "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")"
trap 'rm -rf "$test"' EXIT
baselines=(same-work baseline)
declare -A baseline_file=([same-work]="$test/checker_same_work" [baseline]="$test/checker_baseline")
cp "$out/checker_same_work" "${baseline_file[same-work]}"
cp "$out/checker_baseline" "${baseline_file[baseline]}"
for program in "${programs[@]}"; do
  cp "$built/$program" "$test/$program"
  [ -z "${EARLIER_BUILD:-}" ] || cp "$EARLIER_BUILD/$program" "$test/earlier-$program"
done
[ -z "${EARLIER_BUILD:-}" ] || baselines+=(earlier)
mkdir "$test/feedback"
: >"$test/input"
printf '12.345 67.89\n' >"$test/output"
printf '12.35 67.9\n' >"$test/answer"
files=("$test/input" "$test/output" "$test/answer" "$test/result")

# How PROGRAM is called: sets options (alternate_runs's options for it) and command.
call() {
  case $1 in
    checker-icpc)
      options=(-i "$test/output" -s 42 -e "$test/feedback")
      command=("$test/$1" "$test/input" "$test/answer" "$test/feedback") ;;
    checker-cms)
      options=()
      command=("$test/$1" "$test/input" "$test/answer" "$test/output") ;;
    # A result file of its own: checker-testlib leaves the C programs' result lines, which are no
    # result of its own, as they are, and fails.
    checker-testlib)
      options=()
      command=("$test/$1" "${files[@]:0:3}" "$test/testlib-result") ;;
    *)
      options=()
      command=("$test/$1" "${files[@]}") ;;
  esac
}

# What each writes when it accepts, from one run as it is timed.
for program in checker_same_work checker_baseline "${programs[@]}"; do
  rm -f "$test/result" "$test/testlib-result" "$test/feedback"/*
  call "$program"
  "$out/alternate_runs" 1 "${options[@]}" -- /bin/true -- "${command[@]}" >/dev/null ||
    { echo "$program did not accept the test" >&2; exit 1; }
  echo "$program writes:"
  for written in "$test/result" "$test/testlib-result" "$test/feedback"/*; do
    if [ -f "$written" ]; then sed 's/^/  /' "$written"; echo; fi
  done
done
echo "all linked $linking; the test is in $test"

# The driver and the programs share one processor: a run then never waits for a core to wake
# up elsewhere, which moves a run of half a millisecond by more than the programs differ.
pin=()
if command -v taskset >/dev/null; then
  processor=$(taskset -pc $$ | sed 's/.*: //; s/.*[,-]//')
  pin=(taskset -c "$processor")
fi
: >"$out/startup_ratios.txt"
echo "load before: $(uptime)"
for program in "${programs[@]}"; do
  call "$program"
  baseline_file[earlier]="$test/earlier-$program"
  for block in $(seq "$blocks"); do
    echo
    echo "$program, block $block of $blocks: $pairs pairs each${pin:+ on processor $processor}"
    for name in "${baselines[@]}"; do
      if [ "$name" = earlier ]; then
        baseline=(-b alike -- "${baseline_file[earlier]}" "${command[@]:1}")
      else
        baseline=(-- "${baseline_file[$name]}" "${files[@]}")
      fi
      result=$("${pin[@]}" "$out/alternate_runs" "$pairs" "${options[@]}" "${baseline[@]}" \
        -- "${command[@]}")
      echo "  $program against $name (the baseline below):"
      sed 's/^/    /' <<<"$result"
      echo "$program $name $(sed -n 's/.*median ratio of a pair //p' <<<"$result")" \
        >>"$out/startup_ratios.txt"
    done
  done
done
echo
echo "median ratio of a pair, program / C program, block by block and the spread of the blocks:"
for program in "${programs[@]}"; do
  for name in "${baselines[@]}"; do
    awk -v program="$program" -v name="$name" '$1 == program && $2 == name { r[++n] = $3 } END {
      lo = hi = r[1]; each = ""
      for (i = 1; i <= n; ++i) { if (r[i] < lo) lo = r[i]; if (r[i] > hi) hi = r[i]; each = each " " r[i] }
      printf "  %-16s against %-9s%s; spread %.4f to %.4f\n", program, name, each, lo, hi
    }' "$out/startup_ratios.txt"
  done
done
target="checker at most 1.00x the same-work program"
[ -z "${EARLIER_BUILD:-}" ] || target+="; each at most 1.02x its earlier build"
echo "target: $target"
echo "load after: $(uptime)"
