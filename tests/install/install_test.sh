#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs each installed program once on the examples.
# Usage: install_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake=$1 build=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for file in bin/quadrect bin/checker share/man/man1/quadrect.1 share/man/man1/checker.1; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for program in quadrect checker; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
for page in quadrect checker; do
  ! grep -q '@[A-Z_]*@' "$prefix/share/man/man1/$page.1" ||
    fail "$page.1 still holds a placeholder"
done

printf '40\n4 10\n5 8\n' >"$work/expected"
"$prefix/bin/quadrect" <"$source/examples/rectangles.txt" >"$work/solved" ||
  fail "quadrect exited with $?"
cmp "$work/expected" "$work/solved" || fail "quadrect printed something else for rectangles.txt"

# The checked files must be writable, so the checker works on copies.
cp "$source"/examples/checker/*.txt "$work/"
chmod u+w "$work"/*.txt
cd "$work"
status=0
"$prefix/bin/checker" input.txt output.txt answer.txt 2>/dev/null || status=$?
[ "$status" -eq 0 ] || fail "checker gave $status, not 0 (accepted), for output.txt"
status=0
"$prefix/bin/checker" input.txt wrong.txt answer.txt 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "checker gave $status, not 1 (wrong answer), for wrong.txt"
status=0
"$prefix/bin/checker" input.txt wrong.txt answer.txt result.txt 2>/dev/null || status=$?
[ "$status" -eq 0 ] || fail "checker gave $status, not 0, with a result file"
printf '.Result Number = 1\r\n.Result Description = WA Неверный ответ\r\n.Check Comments = Error in time\r\n' |
  iconv -f UTF-8 -t CP866 >expected.result
cmp expected.result result.txt || fail "the result file for wrong.txt holds something else"
