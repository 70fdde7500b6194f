#!/usr/bin/env bash
# Benchmark of the checker on a large contestant output: a 1 GiB output of "0 0" followed by
# separators, against the answer "0 0". Acceptance reads the whole output, so the run is compared
# side by side with cat reading the same file; then the peak memory of that run is compared with
# a run on a 1 KiB output. Run by hand from anywhere in the checkout: bench/checker.sh
set -euo pipefail

cd "$(dirname "$0")/.."

scripts/bootstrap bench

cmake --preset release > /dev/null
cmake --build --preset release -j5 > /dev/null
checker="$PWD/build/release/checker/checker"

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

for name in big.out small.out; do
  setsid -w "$checker" "$work/in" "$work/$name" "$work/ans" 2> /dev/null ||
    { echo "checker did not accept $name" >&2; exit 1; }
done

# In a session of its own the checker has no terminal to show its verdict on: its console is
# standard error, which hyperfine discards.
echo "== 1 GiB output: cat against checker =="
setsid -w hyperfine --warmup 3 --runs 20 --export-json "$work/hyperfine.json" \
  "cat $work/big.out > /dev/null" \
  "$checker $work/in $work/big.out $work/ans"
python3 - "$work/hyperfine.json" << 'PY'
import json, sys
cat, checker = json.load(open(sys.argv[1]))["results"]
ratio = checker["mean"] / cat["mean"]
print(f"cat {cat['mean'] * 1000:.1f} ms, checker {checker['mean'] * 1000:.1f} ms, "
      f"ratio {ratio:.3f} (target at most 1.3)")
PY

echo "== peak memory =="
peak() {
  setsid -w /usr/bin/time -v "$checker" "$work/in" "$work/$1" "$work/ans" 2>&1 > /dev/null |
    awk -F': ' '/Maximum resident set size/ { print $2 }'
}
big=$(peak big.out)
small=$(peak small.out)
echo "1 GiB output: ${big} KiB, 1 KiB output: ${small} KiB, difference $((big - small)) KiB" \
  "(target at most 1024 KiB)"
