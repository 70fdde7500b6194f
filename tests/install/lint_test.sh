#!/usr/bin/env bash
# Lints manual pages with mandoc, and with groff where it is installed; any warning fails.
# Usage: lint_test.sh PAGE...
set -uo pipefail
have_mandoc=$(command -v mandoc || true)
have_groff=$(command -v groff || true)
if [ -z "$have_mandoc" ] && [ -z "$have_groff" ]; then
  echo "SKIP: neither mandoc nor groff is installed (scripts/bootstrap installs mandoc)"
  exit 77
fi
failed=0
for page in "$@"; do
  [ -f "$page" ] || { echo "FAIL: $page does not exist" >&2; failed=1; continue; }
  if [ -n "$have_mandoc" ]; then
    report=$(mandoc -T lint -W warning "$page" 2>&1)
    status=$?
    if [ "$status" -ne 0 ] || [ -n "$report" ]; then
      echo "FAIL: mandoc -T lint -W warning $page (exit $status):" >&2
      echo "$report" >&2
      failed=1
    fi
  fi
  if [ -n "$have_groff" ]; then
    report=$(groff -k -Tutf8 -ww -z -man "$page" 2>&1)
    status=$?
    if [ "$status" -ne 0 ] || [ -n "$report" ]; then
      echo "FAIL: groff -k -Tutf8 -ww -z -man $page (exit $status):" >&2
      echo "$report" >&2
      failed=1
    fi
  fi
done
exit "$failed"
