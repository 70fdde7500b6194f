#!/usr/bin/env bash
# Renders quadrect's pictures of a few inputs to PNG with a real renderer, rsvg-convert (Debian's
# librsvg2-bin): each must render with no word on standard error, at the size it declares.
#   render_test.sh QUADRECT WORK_DIR
set -euo pipefail

quadrect="$1" work="$2"
if ! command -v rsvg-convert >/dev/null; then
  echo "rsvg-convert is missing (scripts/bootstrap installs librsvg2-bin): nothing rendered"
  exit 77
fi
mkdir -p "$work"

# The sample, ties between patterns, sides far apart, every side 0, the largest sides, a negative
# side (panels of notes only).
inputs=("1 2 2 3 3 4 4 5" "1 1 1 1 1 1 1 1" "1 1000 1000 1 3 7 999 2" ""
        "2147483647 2147483647 2147483647 2147483647 2147483647 2147483647 2147483647 2147483647"
        "-1 2 3 4 5 6 7 8")
failures=0
case_number=0
for input in "${inputs[@]}"; do
  for form in --svg --svg=patterns; do
    case_number=$((case_number + 1))
    svg="$work/$case_number.svg" png="$work/$case_number.png"
    printf '%s\n' "$input" | "$quadrect" "$form" >"$svg"
    status=0
    warnings=$(rsvg-convert -o "$png" "$svg" 2>&1) || status=$?
    declared=$(sed -n '2s/^<svg [^>]*width="\([0-9]*\)" height="\([0-9]*\)".*/\1 \2/p' "$svg")
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    rendered=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | awk '{
      printf "%d %d", (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8
    }')
    if [ "$status" -ne 0 ] || [ -n "$warnings" ] || [ -z "$declared" ] ||
       [ "$declared" != "$rendered" ]; then
      echo "FAIL: quadrect $form on '$input': exit $status, declared '$declared', rendered '$rendered'"
      [ -z "$warnings" ] || echo "$warnings" | sed 's/^/  /'
      failures=$((failures + 1))
    fi
  done
done
echo "$case_number documents rendered, $failures failed"
[ "$failures" -eq 0 ]
