#!/usr/bin/env bash
# Fails when the folder holds anything but the named files, or lacks one of them.
#
#   holds_only.sh FOLDER NAME...
set -euo pipefail
folder=$1
shift
expected=$(printf '%s\n' "$@" | LC_ALL=C sort)
found=$(cd "$folder" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
if [ "$found" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$found") || true
  echo "FAIL: $folder should hold $* and nothing else"
  exit 1
fi
