#!/usr/bin/env bash
# Fails when a committed copy of a judge source is not the file that the build generates now,
# showing the start of the difference and how to bring the copy up to date.
#
#   same_as_generated.sh COMMITTED GENERATED
set -euo pipefail
committed=$1 generated=$2

if [ ! -f "$generated" ]; then
  echo "FAIL: $generated is missing: cmake --build <build dir> --target judge-sources writes it"
  exit 1
fi
if [ ! -f "$committed" ]; then
  echo "FAIL: there is no committed copy $committed"
  exit 1
fi
if cmp -s "$committed" "$generated"; then
  exit 0
fi
diff -u "$committed" "$generated" | head -n 60 || true
echo "FAIL: $committed is out of date: copy $generated over it"
exit 1
