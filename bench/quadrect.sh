#!/usr/bin/env bash
# Times the whole quadrect process on a typical input against the least that a C solution does
# (read eight integers with scanf, print one line), both linked the same way, side by side in one
# hyperfine run, then quadrect --svg against the text answer the same way; reports their peak
# memory and the instructions of one run of each. Run by hand; CI does not run it.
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
#   summarise_pair BASELINE PROGRAM CSV
summarise_pair() {
  awk -F, -v base="$1" -v program="$2" 'NR > 1 { mean[$1] = $2; sd[$1] = $3 }
    END {
      feeding = mean["feed nothing"] - mean["nothing"]
      b = mean[base] - feeding; q = mean[program] - feeding
      printf "%.4f %.1f %.1f %.1f %.1f (launcher %.1f µs off)\n",
             q / b, b * 1e6, sd[base] * 1e6, q * 1e6, sd[program] * 1e6, feeding * 1e6
    }' "$3"
}
summarise() { summarise_pair baseline quadrect "$1"; }
summarise_picture() { summarise_pair quadrect "quadrect --svg" "$1"; }

launcher=(nothing "$feed" "feed nothing" "$feed $input $feed")
echo
echo "the text answer against the C baseline:"
alternating_rounds "$out" 6 "$runs" summarise quadrect "${launcher[@]}" \
  baseline "$feed $input $baseline" quadrect "$feed $input $quadrect"

# The picture costs a run its drawing and a larger write; here the text answer is the baseline.
echo
echo "quadrect --svg against the text answer:"
alternating_rounds "$out" 6 "$runs" summarise_picture "quadrect --svg" "${launcher[@]}" \
  quadrect "$feed $input $quadrect" "quadrect --svg" "$feed $input $quadrect --svg"

echo
for command in "$baseline" "$quadrect" "$quadrect --svg"; do
  peak=$(/usr/bin/time -v $command <"$input" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ { print $2 }')
  echo "peak resident memory of ${command##*/}: $peak kB"
done

# The instructions of one run, a count that the machine's load does not move.
echo
for command in "$baseline" "$quadrect" "$quadrect --svg" "$quadrect --svg=patterns"; do
  count=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null $command <"$input" 2>&1 \
    >/dev/null | awk '/Collected/ { print $4 }')
  echo "instructions of ${command##*/}: $count"
done
