#!/usr/bin/env bash
# A request for --help or --version whose standard output refuses the text (/dev/full) must end
# with a non-zero exit status and a message on standard error, for every shipped program.
# Usage: full_output_test.sh "PROGRAM_PATH..." [EMULATOR...]
set -uo pipefail
programs=$1
shift
emulator=("$@")
if ! [ -c /dev/full ]; then
  echo "SKIP: this system has no /dev/full"
  exit 77
fi
failed=0
for program in $programs; do
  for request in --help --version; do
    message=$("${emulator[@]}" "$program" "$request" 2>&1 >/dev/full)
    status=$?
    if [ "$status" -eq 0 ] || [ -z "$message" ]; then
      echo "FAIL: $(basename "$program") $request >/dev/full exited with $status, saying '$message'" >&2
      failed=1
    fi
  done
done
exit "$failed"
