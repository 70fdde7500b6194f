#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs each installed program once on the examples.
# Usage: install_test.sh CMAKE BUILD_DIR SOURCE_DIR EXE_SUFFIX WITH_MANUAL_PAGES PAGE_SUFFIX
#        [EMULATOR...]
set -euo pipefail
cmake=$1 build=$2 source=$3 suffix=$4 with_pages=$5 page_suffix=$6
shift 6
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
quadrect=$prefix/bin/quadrect$suffix checker=$prefix/bin/checker$suffix
for program in "$quadrect" "$checker"; do
  [ -f "$program" ] && [ -x "$program" ] || fail "${program#"$prefix/"} is not installed as a program"
done
if [ "$with_pages" = 1 ]; then
  for page in quadrect checker; do
    file=$prefix/share/man/man1/$page.1$page_suffix
    [ -f "$file" ] || fail "share/man/man1/$page.1$page_suffix is not installed"
    if [ -n "$page_suffix" ]; then text=$(gzip -dc "$file"); else text=$(cat "$file"); fi
    grep -q "^\.TH ${page^^} 1 " <<<"$text" || fail "$page.1$page_suffix is not its manual page"
    ! grep -q '@[A-Z_]*@' <<<"$text" || fail "$page.1 still holds a placeholder"
  done
fi
run() { "${emulator[@]}" "$@"; }

printf '40\n4 10\n5 8\n' >"$work/expected"
run "$quadrect" <"$source/examples/rectangles.txt" >"$work/solved" ||
  fail "quadrect exited with $?"
cmp "$work/expected" "$work/solved" || fail "quadrect printed something else for rectangles.txt"

# The checked files must be writable, so the checker works on copies.
cp "$source"/examples/checker/*.txt "$work/"
chmod u+w "$work"/*.txt
cd "$work"
status=0
run "$checker" input.txt output.txt answer.txt 2>/dev/null || status=$?
[ "$status" -eq 0 ] || fail "checker gave $status, not 0 (accepted), for output.txt"
status=0
run "$checker" input.txt wrong.txt answer.txt 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "checker gave $status, not 1 (wrong answer), for wrong.txt"
status=0
run "$checker" input.txt wrong.txt answer.txt result.txt 2>/dev/null || status=$?
[ "$status" -eq 0 ] || fail "checker gave $status, not 0, with a result file"
printf '.Result Number = 1\r\n.Result Description = WA Неверный ответ\r\n.Check Comments = Error in time\r\n' |
  iconv -f UTF-8 -t CP866 >expected.result
cmp expected.result result.txt || fail "the result file for wrong.txt holds something else"
