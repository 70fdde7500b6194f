#!/usr/bin/env bash
# Benchmark of the checker programs on a large contestant output: a 1 GiB output of "0 0"
# followed by separators, against the answer "0 0". Acceptance reads the whole output, so each run
# is compared side by side with cat reading the same file, in alternating rounds: checker, and
# where the AVX2 scan is built (x86-64) a second build of it with CHECKER_AVX2=OFF, then
# every other checker program that the build ships (checker-icpc with the output on standard
# input), which read it with the same scan and must take the time checker takes. Then the peak memory of each on that output is
# compared with a run on a 1 KiB output.
# Run by hand from anywhere in the checkout: bench/checker.sh [ROUNDS] (default 10 rounds of 3 runs)
set -euo pipefail

cd "$(dirname "$0")/.."
rounds="${1:-10}"

scripts/bootstrap bench

cmake --preset release > /dev/null
cmake --build --preset release -j4 > /dev/null
built="$PWD/build/release/checker"
checker="$built/checker"
labels=("checker")
if grep -q '^CHECKER_AVX2:BOOL=ON' build/release/CMakeCache.txt; then
  cmake --preset release -B build/release-no-avx2 -DCHECKER_AVX2=OFF > /dev/null
  cmake --build build/release-no-avx2 -j4 > /dev/null
  no_avx2="$PWD/build/release-no-avx2/checker/checker"
  labels=("checker with AVX2" "checker with CHECKER_AVX2=OFF")
fi
root="$PWD"
. bench/side_by_side.sh
while read -r program; do
  [ "$program" = checker ] || labels+=("$program")
done < <(shipped_checkers)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# "0 0", then blanks, tabs and line ends up to exactly the size asked for.
python3 - "$work" << 'PY'
import sys
work = sys.argv[1]
block = b"   \t\r\n  " * 8192  # 64 KiB
for name, size in (("big.out", 1 << 30), ("small.out", 1 << 10)):
    with open(f"{work}/{name}", "wb") as f:
        f.write(b"0 0")
        left = size - 3
        while left > 0:
            piece = block[:left]
            f.write(piece)
            left -= len(piece)
PY
printf '0 0\n' > "$work/ans"
: > "$work/in"

mkdir "$work/feedback"
# How the program of LABEL judges OUTPUT: sets words (the command), input (its standard input)
# and accepted (its exit status when it accepts).
judge() {
  local label=$1 output=$2
  input=/dev/null accepted=0
  case $label in
    checker-icpc)
      words=("$built/checker-icpc" "$work/in" "$work/ans" "$work/feedback")
      input=$output accepted=42 ;;
    checker-testlib) words=("$built/checker-testlib" "$work/in" "$output" "$work/ans") ;;
    checker-cms) words=("$built/checker-cms" "$work/in" "$work/ans" "$output") ;;
    "checker with CHECKER_AVX2=OFF") words=("$no_avx2" "$work/in" "$output" "$work/ans") ;;
    *) words=("$checker" "$work/in" "$output" "$work/ans") ;;
  esac
}
for label in "${labels[@]}"; do
  for name in big.out small.out; do
    judge "$label" "$work/$name"
    status=0
    setsid -w "${words[@]}" < "$input" 2> /dev/null || status=$?
    [ "$status" -eq "$accepted" ] ||
      { echo "$label did not accept $name (exit status $status)" >&2; exit 1; }
  done
done

# In a session of its own the checker has no terminal to show its verdict on: its console is
# standard error, which hyperfine discards. The commands alternate round by round, so that the
# load of a busy machine falls on all of them alike; the figures are medians over all runs.
# hyperfine takes only exit status 0 as a success: checker-icpc's 42 is turned into it.
commands=("cat $work/big.out > /dev/null")
for label in "${labels[@]}"; do
  judge "$label" "$work/big.out"
  command="${words[*]} < $input"
  [ "$accepted" -eq 0 ] || command="$command; [ \$? -eq $accepted ]"
  commands+=("$command")
done
echo "== 1 GiB output: cat against the checkers, $rounds rounds" \
  "(load: $(cut -d' ' -f1-3 /proc/loadavg)) =="
for round in $(seq "$rounds"); do
  setsid -w hyperfine --style none --warmup 1 --runs 3 --export-json "$work/round$round.json" \
    "${commands[@]}" > /dev/null 2> "$work/hyperfine.log" ||
    { cat "$work/hyperfine.log" >&2; exit 1; }
done
python3 - "$work" "${labels[@]}" << 'PY'
import glob, json, statistics, sys
work, labels = sys.argv[1], ["cat"] + sys.argv[2:]
times = [[] for _ in labels]
for path in glob.glob(f"{work}/round*.json"):
    for kept, result in zip(times, json.load(open(path))["results"]):
        kept += result["times"]
cat = statistics.median(times[0])
checker = statistics.median(times[1])
for label, runs in zip(labels, times):
    median = statistics.median(runs)
    against_checker = "" if label == "cat" else f", {median / checker:.3f} of {labels[1]}"
    print(f"{label}: {median * 1000:.1f} ms (median of {len(runs)} runs), "
          f"ratio {median / cat:.3f} to cat{against_checker}")
print("target: each checker at most 1.3 times cat; the other conventions as checker")
PY
echo "(load after: $(cut -d' ' -f1-3 /proc/loadavg))"

echo "== peak memory =="
# The exit status is the verdict (42 from checker-icpc), not a failure of the measurement.
peak() {
  judge "$1" "$work/$2"
  { setsid -w /usr/bin/time -v "${words[@]}" < "$input" 2>&1 > /dev/null || true; } |
    awk -F': ' '/Maximum resident set size/ { print $2 }'
}
for label in "${labels[@]}"; do
  big=$(peak "$label" big.out)
  small=$(peak "$label" small.out)
  echo "$label: 1 GiB output: ${big} KiB, 1 KiB output: ${small} KiB," \
    "difference $((big - small)) KiB (target at most 1024 KiB)"
done
