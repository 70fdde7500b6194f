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

"$root/scripts/bootstrap" bench
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release >/dev/null)
quadrect="$root/build/release/solver/quadrect"

# The baseline is linked the way quadrect was built: statically unless the build could not.
if ldd "$quadrect" >/dev/null 2>&1; then linking=dynamic; link_flag=""; else linking=static; link_flag=-static; fi
baseline="$out/quadrect_baseline"
${CC:-cc} -O2 $link_flag -o "$baseline" "$root/bench/quadrect_baseline.c"

echo "input $input:"
sed 's/^/  /' "$input"
echo "quadrect prints:"
"$quadrect" <"$input" | sed 's/^/  /'
echo "both linked $linking"

feed="$out/quadrect_feed"
${CC:-cc} -O2 $link_flag -o "$feed" "$root/bench/quadrect_feed.c"

# This hyperfine cannot give a command standard input without a shell, whose start-up is too noisy
# to subtract. A launcher feeds the input instead; its cost is the time of feeding a program that
# does nothing minus the time of that program alone, and it is taken off both programs' means.
# The machine's load drifts while hyperfine runs one command after the other, so the comparison
# runs in several rounds, every other one in reverse order, and the median round decides.
summarise() {
  awk -F, 'NR > 1 { mean[$1] = $2; sd[$1] = $3 }
    END {
      feeding = mean["feed nothing"] - mean["nothing"]
      b = mean["baseline"] - feeding; q = mean["quadrect"] - feeding
      printf "%.4f %.1f %.1f %.1f %.1f %.1f\n",
             q / b, b * 1e6, sd["baseline"] * 1e6, q * 1e6, sd["quadrect"] * 1e6, feeding * 1e6
    }' "$1"
}

# One round as text: ratio, baseline mean and σ, quadrect mean and σ, launcher cost (µs).
describe() {
  awk '{ printf "ratio %.3f: baseline %.1f ± %.1f µs, quadrect %.1f ± %.1f µs (launcher %.1f µs off)\n",
         $1, $2, $3, $4, $5, $6 }'
}

commands=(-n nothing "$feed" -n "feed nothing" "$feed $input $feed"
  -n baseline "$feed $input $baseline" -n quadrect "$feed $input $quadrect")
reversed=("${commands[@]:9:3}" "${commands[@]:6:3}" "${commands[@]:3:3}" "${commands[@]:0:3}")
rounds=6
: >"$out/rounds.txt"
for round in $(seq "$rounds"); do
  echo
  echo "round $round of $rounds"
  if ((round % 2)); then order=("${commands[@]}"); else order=("${reversed[@]}"); fi
  hyperfine -N --warmup 50 --runs "$runs" --export-csv "$out/round.csv" "${order[@]}" 2>&1 |
    grep -E '^Benchmark|Time \(mean'
  summarise "$out/round.csv" | tee -a "$out/rounds.txt" | describe
done

echo
echo "rounds by ratio quadrect / baseline:"
sort -n "$out/rounds.txt" | describe | sed 's/^/  /'
sort -n "$out/rounds.txt" | awk '{ r[NR] = $1; b += $2; q += $4 }
  END {
    median = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
    printf "median ratio %.3f; means over all rounds: baseline %.1f µs, quadrect %.1f µs\n",
           median, b / NR, q / NR
  }'

echo
for program in "$baseline" "$quadrect"; do
  peak=$(/usr/bin/time -v "$program" <"$input" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ { print $2 }')
  echo "peak resident memory of $(basename "$program"): $peak kB"
done
