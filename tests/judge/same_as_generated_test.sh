#!/usr/bin/env bash
# same_as_generated.sh passes a copy that is the generated file byte for byte and fails one that
# differs in a single byte, or that is missing.
#
#   same_as_generated_test.sh HELPER GENERATED
set -euo pipefail
helper=$1 generated=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$generated" "$work/copy.cpp"
bash "$helper" "$work/copy.cpp" "$generated" >/dev/null ||
  { echo "FAIL: an exact copy counts as out of date"; exit 1; }
printf ' ' >>"$work/copy.cpp"
if bash "$helper" "$work/copy.cpp" "$generated" >/dev/null; then
  echo "FAIL: a copy with one byte more passes"
  exit 1
fi
if bash "$helper" "$work/missing.cpp" "$generated" >/dev/null; then
  echo "FAIL: a missing copy passes"
  exit 1
fi
