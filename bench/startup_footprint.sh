#!/usr/bin/env bash
# Shows where a small test's time goes, in counts that do not depend on the machine's load: each
# program runs the test of checker_startup.sh once under callgrind with a cold cache model, and the
# counts are its instructions and the 64-byte lines of code and of data that it touches (the first
# touch of each is a cache miss at every start of a short process, which is what the per-test
# time follows: about 40 ns a line on the development machine, against well under 1 ns an
# instruction). `checker` is counted against the same-work program built with its flags and, with
# EARLIER_BUILD=DIR, against DIR/checker (an earlier or unhardened build). Run by hand.
#   [EARLIER_BUILD=DIR] bench/startup_footprint.sh
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/bench/out"
mkdir -p "$out"
. "$root/bench/side_by_side.sh"
build_release
built="$root/build/release/checker"
compile_like "$built/checker" "$root/bench/checker_same_work.c" "$out/checker_same_work" -lm \
  >/dev/null

test="$(mktemp -d)"
trap 'rm -rf "$test"' EXIT
: >"$test/input"
printf '12.345 67.89\n' >"$test/output"
printf '12.35 67.9\n' >"$test/answer"
programs=("$built/checker" "$out/checker_same_work")
[ -z "${EARLIER_BUILD:-}" ] || programs+=("$EARLIER_BUILD/checker")

printf '%-40s %12s %11s %11s %11s\n' program instructions "code lines" "data lines" "all lines"
for program in "${programs[@]}"; do
  files=("$test/input" "$test/output" "$test/answer" "$test/result")
  # As in the timed runs, an earlier result of the program's own is there to be emptied.
  "$program" "${files[@]}" >/dev/null 2>&1 || true
  valgrind --tool=callgrind --cache-sim=yes --callgrind-out-file="$test/profile" \
    "$program" "${files[@]}" >/dev/null 2>"$test/log" || true
  # The summary lines: "I refs: N", "I1 misses: N", "D1 misses: N (r rd + w wr)".
  sed 's/,//g' "$test/log" | awk -v name="${program#"$root"/}" '
    /I *refs:/ { refs = $NF } /I1 *misses:/ { code = $NF }
    /D1 *misses:/ { for (i = 1; i <= NF; ++i) if ($i == "misses:") data = $(i + 1) }
    END { printf "%-40s %12d %11d %11d %11d\n", name, refs, code, data, code + data }'
done
