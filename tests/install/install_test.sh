#!/usr/bin/env bash
# Installs the build into a prefix that holds one empty folder of its own, asks each installed
# program for its version, runs the solver and each checker program once on the examples, and
# uninstalls again: every file and every folder the installation made goes, the prefix's own
# folder stays. The installation runs twice, as an update over the first would.
# Usage: install_test.sh CMAKE BUILD_DIR SOURCE_DIR VERSION "PROGRAM..." EXE_SUFFIX
#        WITH_MANUAL_PAGES PAGE_SUFFIX README [EMULATOR...]
# README is the file that the installation's top README.md must be, or empty where there is none.
set -euo pipefail
cmake=$1 build=$2 source=$3 version=$4 programs=$5 suffix=$6 with_pages=$7 page_suffix=$8
readme=$9
shift 9
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
mkdir -p "$prefix/share/man"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
[ ! -e "$prefix/share/lintian" ] || fail "a plain installation puts a lintian override in share/lintian"
if [ -n "$readme" ]; then
  cmp "$readme" "$prefix/README.md" || fail "the installed README.md is not ${readme#"$source/"}"
else
  [ ! -e "$prefix/README.md" ] || fail "README.md is installed at the top of the prefix"
fi
quadrect=$prefix/bin/quadrect$suffix checker=$prefix/bin/checker$suffix
run() { "${emulator[@]}" "$@"; }
for name in $programs; do
  program=$prefix/bin/$name$suffix
  [ -f "$program" ] && [ -x "$program" ] || fail "${program#"$prefix/"} is not installed as a program"
  said=$(run "$program" --version) || fail "$name --version exited with $?"
  [ "$said" = "$name $version" ] || fail "$name --version printed '$said'"
done
if [ "$with_pages" = 1 ]; then
  for page in $programs; do
    file=$prefix/share/man/man1/$page.1$page_suffix
    [ -f "$file" ] || fail "share/man/man1/$page.1$page_suffix is not installed"
    if [ -n "$page_suffix" ]; then text=$(gzip -dc "$file"); else text=$(cat "$file"); fi
    grep -q "^\.TH ${page^^} 1 " <<<"$text" || fail "$page.1$page_suffix is not its manual page"
    ! grep -q '@[A-Z_]*@' <<<"$text" || fail "$page.1 still holds a placeholder"
  done
fi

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

# The judges' conventions, on read-only copies of the jury's files.
icpc=$prefix/bin/checker-icpc$suffix testlib=$prefix/bin/checker-testlib$suffix
chmod a-w input.txt answer.txt
mkdir feedback
status=0
run "$icpc" input.txt answer.txt feedback/ <wrong.txt || status=$?
[ "$status" -eq 43 ] ||
  fail "checker-icpc gave $status, not 43 (rejected), for wrong.txt: $(cat feedback/* 2>&1)"
grep -qx 'time found: 3.8 (80-bit value 3.79999999999999999996)' feedback/judgemessage.txt ||
  fail "checker-icpc's judgemessage.txt does not show the time found: $(cat feedback/judgemessage.txt)"
status=0
run "$icpc" input.txt answer.txt feedback <output.txt || status=$?
[ "$status" -eq 42 ] ||
  fail "checker-icpc gave $status, not 42 (accepted), for output.txt: $(cat feedback/* 2>&1)"
status=0
run "$testlib" input.txt wrong.txt answer.txt verdict.xml -appes 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "checker-testlib gave $status, not 1 (wrong answer), for wrong.txt"
grep -q '^<?xml version="1.0" encoding="utf-8"?><result outcome = "wrong-answer">Error in time' \
  verdict.xml || fail "checker-testlib's result file holds something else: $(cat verdict.xml)"
cms=$prefix/bin/checker-cms$suffix
outcome=$(run "$cms" input.txt answer.txt output.txt 2>/dev/null </dev/null) ||
  fail "checker-cms failed on output.txt"
[ "$outcome" = "1.0" ] || fail "checker-cms gave the outcome $outcome, not 1.0, for output.txt"
outcome=$(run "$cms" input.txt answer.txt wrong.txt 2>/dev/null </dev/null) ||
  fail "checker-cms failed on wrong.txt"
[ "$outcome" = "0.0" ] || fail "checker-cms gave the outcome $outcome, not 0.0, for wrong.txt"

# Every installed file and every folder made for one goes again; the prefix's own folder, and a
# file put beside the installed ones, stay.
touch "$prefix/kept"
"$cmake" "-DMANIFEST=$build/install_manifest.txt" "-DFOLDERS=$build/install_folders.txt" \
  -P "$source/cmake/uninstall.cmake" >/dev/null
left=$(cd "$prefix" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
[ "$left" = "./kept ./share ./share/man " ] ||
  fail "uninstalling left or took other files and folders: $left"
