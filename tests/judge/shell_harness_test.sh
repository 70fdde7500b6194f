#!/usr/bin/env bash
# Runs every shell block of the guide that is marked as run by this test, as it stands, on four
# tests of a solution that prints each input: accepted, a wrong answer, a presentation error and a
# bad answer file. Each block must print the four verdicts on standard output.
#
#   shell_harness_test.sh GUIDE CHECKER
set -euo pipefail
guide=$1 checker=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The blocks, one file each: the fenced sh block after each marker line.
awk -v folder="$work" '
  /^<!-- run by Judge\.ShellHarnessAsDocumented -->$/ { marked = 1; next }
  marked && /^```sh$/ { blocks++; inside = 1; marked = 0; next }
  inside && /^```$/ { inside = 0; next }
  inside { print > (folder "/block" blocks ".sh") }
' "$guide"
shopt -s nullglob
blocks=("$work"/block*.sh)
[ "${#blocks[@]}" -ge 2 ] || fail "$guide has ${#blocks[@]} marked shell blocks, not the two loops"

mkdir "$work/judge" "$work/judge/tests" "$work/bin"
cd "$work/judge"
ln -s "$checker" "$work/bin/checker"
printf '#!/bin/sh\nexec cat\n' >solution
chmod +x solution
# The solution prints its input: each .in holds the output to judge.
printf '12.5 3.75\n' >tests/1.in; printf '12.5 3.75\n' >tests/1.ans
printf '12.5 3.8\n' >tests/2.in; printf '12.5 3.75\n' >tests/2.ans
printf '12.5 3.75 km\n' >tests/3.in; printf '12.5 3.75\n' >tests/3.ans
printf '12.5 3.75\n' >tests/4.in; printf 'x 3.75\n' >tests/4.ans
expected='tests/1: accepted
tests/2: wrong answer
tests/3: presentation error
tests/4: check failed'

for block in "${blocks[@]}"; do
  printed=$(PATH="$work/bin:$PATH" bash "$block" 2>"$work/stderr") ||
    fail "$(basename "$block") of the guide exits with $?: $printed $(cat "$work/stderr")"
  [ "$printed" = "$expected" ] ||
    fail "$(basename "$block") of the guide prints '$printed', not '$expected'"
done
