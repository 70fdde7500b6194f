#!/usr/bin/env bash
# Times the checker's per-test cost: the whole process on a small accepted test (two numbers in
# the output and in the answer, a result file given) against the least that a C checker does
# (bench/checker_baseline.c: fopen the three files, fscanf two numbers from the output and from
# the answer, fprintf a three-line result file), both linked the same way, side by side in one
# hyperfine run. Run by hand; CI does not run it.
#   bench/checker_startup.sh [rounds]        (default: 100)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/bench/out"
rounds="${1:-100}"
runs=100  # per command and round: short rounds, so that both commands see the same load
mkdir -p "$out"

. "$root/bench/side_by_side.sh"
build_release
built="$root/build/release/checker/checker"
linking=$(compile_like "$built" "$root/bench/checker_baseline.c" "$out/checker_baseline" -lm)

# The test lives in memory where it can: both programs do the same file work, and a disk shared
# with other jobs only adds noise to it. Both programs run from copies made alike, because how a
# program file came into the page cache (written by the linker or copied) moves its start-up by
# more than the two programs differ.
test="$(mktemp -d -p "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")"
trap 'rm -rf "$test"' EXIT
baseline="$test/checker_baseline"
checker="$test/checker"
cp "$out/checker_baseline" "$baseline"
cp "$built" "$checker"
: >"$test/input"
printf '12.345 67.89\n' >"$test/output"
printf '12.35 67.9\n' >"$test/answer"
for program in "$baseline" "$checker"; do
  rm -f "$test/result"
  "$program" "$test/input" "$test/output" "$test/answer" "$test/result" ||
    { echo "$(basename "$program") did not accept the test" >&2; exit 1; }
  echo "$(basename "$program") writes:"
  sed 's/^/  /' "$test/result"
done
echo "both linked $linking; the test is in $test"

# The median run of each command is compared: on a busy machine a few runs that wait for a core
# move a mean far more than the programs differ. The means' ratio follows as a remark.
summarise() {
  awk -F, 'NR > 1 { mean[$1] = $2; sd[$1] = $3; median[$1] = $4 }
    END {
      b = median["baseline"]; c = median["checker"]
      printf "%.4f %.1f %.1f %.1f %.1f (means %.1f and %.1f µs, ratio %.3f)\n", c / b, b * 1e6,
             sd["baseline"] * 1e6, c * 1e6, sd["checker"] * 1e6, mean["baseline"] * 1e6,
             mean["checker"] * 1e6, mean["checker"] / mean["baseline"]
    }' "$1"
}

files="$test/input $test/output $test/answer $test/result"
echo "load before: $(uptime)"
alternating_rounds "$out" "$rounds" "$runs" summarise checker \
  baseline "$baseline $files" checker "$checker $files"
echo "target: checker at most 1.0x the baseline"
echo "load after: $(uptime)"
