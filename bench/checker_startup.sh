#!/usr/bin/env bash
# Times the checker's per-test cost: the whole process on a small accepted test (two numbers in
# the output and in the answer, a result file given) against two C programs linked the same way:
# the one that makes the checker's system calls one for one and nothing else
# (bench/checker_same_work.c), the floor that the target is set against, and the least that a C
# checker does (bench/checker_baseline.c: fopen the three files, fscanf two numbers from the
# output and from the answer, fprintf a three-line result file). Each comparison runs side by
# side: pairs of runs in alternating order (bench/alternate_runs.c), in a few blocks to show how
# steady the figure is. Run by hand; CI does not run it.
#   bench/checker_startup.sh [pairs per block] [blocks]        (default: 5000 3)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/bench/out"
pairs="${1:-5000}"
blocks="${2:-3}"
mkdir -p "$out"

. "$root/bench/side_by_side.sh"
build_release
built="$root/build/release/checker/checker"
linking=$(compile_like "$built" "$root/bench/checker_baseline.c" "$out/checker_baseline" -lm)
compile_like "$built" "$root/bench/checker_same_work.c" "$out/checker_same_work" -lm >/dev/null
${CC:-cc} -O2 -o "$out/alternate_runs" "$root/bench/alternate_runs.c"

# The test lives in memory where it can: both programs do the same file work, and a disk shared
# with other jobs only adds noise to it. Both programs run from copies made alike, because how a
# program file came into the page cache (written by the linker or copied) moves its start-up by
# more than the two programs differ.
test="$(mktemp -d -p "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")"
trap 'rm -rf "$test"' EXIT
baseline="$test/checker_baseline"
same_work="$test/checker_same_work"
checker="$test/checker"
cp "$out/checker_baseline" "$baseline"
cp "$out/checker_same_work" "$same_work"
cp "$built" "$checker"
: >"$test/input"
printf '12.345 67.89\n' >"$test/output"
printf '12.35 67.9\n' >"$test/answer"
for program in "$baseline" "$same_work" "$checker"; do
  rm -f "$test/result"
  "$program" "$test/input" "$test/output" "$test/answer" "$test/result" ||
    { echo "$(basename "$program") did not accept the test" >&2; exit 1; }
  echo "$(basename "$program") writes:"
  sed 's/^/  /' "$test/result"
done
echo "all linked $linking; the test is in $test"

# The driver and the programs share one processor: a run then never waits for a core to wake
# up elsewhere, which moves a run of half a millisecond by more than the programs differ.
pin=()
if command -v taskset >/dev/null; then
  processor=$(taskset -pc $$ | sed 's/.*: //; s/.*[,-]//')
  pin=(taskset -c "$processor")
fi
files=("$test/input" "$test/output" "$test/answer" "$test/result")
: >"$out/startup_ratios.txt"
# One block's pairs of a C program (the baseline of the pairs) and the checker; the median ratio
# of a pair goes to the summary under the program's name.
compare() {
  local name="$1" program="$2" result
  result=$("${pin[@]}" "$out/alternate_runs" "$pairs" -- "$program" "${files[@]}" -- "$checker" "${files[@]}")
  echo "  checker against $name (the baseline below):"
  sed 's/^/    /' <<<"$result"
  echo "$name $(sed -n 's/.*median ratio of a pair //p' <<<"$result")" >>"$out/startup_ratios.txt"
}
echo "load before: $(uptime)"
for block in $(seq "$blocks"); do
  echo
  echo "block $block of $blocks: $pairs pairs each${pin:+ on processor $processor}"
  compare same-work "$same_work"
  compare baseline "$baseline"
done
echo
echo "median ratio of a pair, checker / C program, block by block and the spread of the blocks:"
for name in same-work baseline; do
  awk -v name="$name" '$1 == name { r[++n] = $2 } END {
    lo = hi = r[1]; each = ""
    for (i = 1; i <= n; ++i) { if (r[i] < lo) lo = r[i]; if (r[i] > hi) hi = r[i]; each = each " " r[i] }
    printf "  %-9s%s; spread %.4f to %.4f\n", name, each, lo, hi
  }' "$out/startup_ratios.txt"
done
echo "target: checker at most 1.00x the same-work program"
echo "load after: $(uptime)"
