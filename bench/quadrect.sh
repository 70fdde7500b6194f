#!/usr/bin/env bash
# Times the whole quadrect process on a typical input against the least that a C solution does
# (read eight integers with scanf, print one line), both linked the same way, side by side in one
# hyperfine run, and reports their peak memory. Run by hand; CI does not run it.
#   bench/quadrect.sh [input file]        (default: examples/rectangles.txt)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/bench/out"
input="$(realpath "${1:-$root/examples/rectangles.txt}")"
runs=2000  # per command and round
mkdir -p "$out"

. "$root/bench/side_by_side.sh"
build_release
quadrect="$root/build/release/solver/quadrect"
baseline="$out/quadrect_baseline"
linking=$(compile_like "$quadrect" "$root/bench/quadrect_baseline.c" "$baseline")

echo "input $input:"
sed 's/^/  /' "$input"
echo "quadrect prints:"
"$quadrect" <"$input" | sed 's/^/  /'
echo "both linked $linking"

feed="$out/quadrect_feed"
compile_like "$quadrect" "$root/bench/quadrect_feed.c" "$feed" >/dev/null

# This hyperfine cannot give a command standard input without a shell, whose start-up is too noisy
# to subtract. A launcher feeds the input instead; its cost is the time of feeding a program that
# does nothing minus the time of that program alone, and it is taken off both programs' means.
summarise() {
  awk -F, 'NR > 1 { mean[$1] = $2; sd[$1] = $3 }
    END {
      feeding = mean["feed nothing"] - mean["nothing"]
      b = mean["baseline"] - feeding; q = mean["quadrect"] - feeding
      printf "%.4f %.1f %.1f %.1f %.1f (launcher %.1f µs off)\n",
             q / b, b * 1e6, sd["baseline"] * 1e6, q * 1e6, sd["quadrect"] * 1e6, feeding * 1e6
    }' "$1"
}

alternating_rounds "$out" 6 "$runs" summarise quadrect \
  nothing "$feed" "feed nothing" "$feed $input $feed" \
  baseline "$feed $input $baseline" quadrect "$feed $input $quadrect"

echo
for program in "$baseline" "$quadrect"; do
  peak=$(/usr/bin/time -v "$program" <"$input" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ { print $2 }')
  echo "peak resident memory of $(basename "$program"): $peak kB"
done
