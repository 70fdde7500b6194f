#!/usr/bin/env bash
# Benchmark of the checker on a large contestant output: a 1 GiB output of "0 0" followed by
# separators, against the answer "0 0". Acceptance reads the whole output, so the run is compared
# side by side with cat reading the same file, in alternating rounds; where the AVX2 scan is built
# (x86-64), a second build with CHECKER_AVX2=OFF runs beside it. Then the peak memory of that run
# is compared with a run on a 1 KiB output.
# Run by hand from anywhere in the checkout: bench/checker.sh [ROUNDS] (default 10 rounds of 3 runs)
set -euo pipefail

cd "$(dirname "$0")/.."
rounds="${1:-10}"

scripts/bootstrap bench

cmake --preset release > /dev/null
cmake --build --preset release -j4 > /dev/null
checker="$PWD/build/release/checker/checker"
checkers=("$checker")
labels=("checker")
if grep -q '^CHECKER_AVX2:BOOL=ON' build/release/CMakeCache.txt; then
  cmake --preset release -B build/release-no-avx2 -DCHECKER_AVX2=OFF > /dev/null
  cmake --build build/release-no-avx2 -j4 > /dev/null
  checkers+=("$PWD/build/release-no-avx2/checker/checker")
  labels=("checker with AVX2" "checker with CHECKER_AVX2=OFF")
fi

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

for candidate in "${checkers[@]}"; do
  for name in big.out small.out; do
    setsid -w "$candidate" "$work/in" "$work/$name" "$work/ans" 2> /dev/null ||
      { echo "$candidate did not accept $name" >&2; exit 1; }
  done
done

# In a session of its own the checker has no terminal to show its verdict on: its console is
# standard error, which hyperfine discards. The commands alternate round by round, so that the
# load of a busy machine falls on all of them alike; the figures are medians over all runs.
commands=("cat $work/big.out > /dev/null")
for candidate in "${checkers[@]}"; do commands+=("$candidate $work/in $work/big.out $work/ans"); done
echo "== 1 GiB output: cat against checker, $rounds rounds (load: $(cut -d' ' -f1-3 /proc/loadavg)) =="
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
for label, runs in zip(labels, times):
    median = statistics.median(runs)
    print(f"{label}: {median * 1000:.1f} ms (median of {len(runs)} runs), ratio {median / cat:.3f}")
print("target: each checker at most 1.3 times cat")
PY
echo "(load after: $(cut -d' ' -f1-3 /proc/loadavg))"

echo "== peak memory =="
peak() {
  setsid -w /usr/bin/time -v "$checker" "$work/in" "$work/$1" "$work/ans" 2>&1 > /dev/null |
    awk -F': ' '/Maximum resident set size/ { print $2 }'
}
big=$(peak big.out)
small=$(peak small.out)
echo "1 GiB output: ${big} KiB, 1 KiB output: ${small} KiB, difference $((big - small)) KiB" \
  "(target at most 1024 KiB)"
