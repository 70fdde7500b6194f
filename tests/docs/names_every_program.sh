#!/usr/bin/env bash
# Fails when a list of the shipped programs in a document misses one. A list is the paragraph or
# table that follows a line "<!-- names every program -->" (up to the next blank line); each
# document named must hold at least one.
#
#   names_every_program.sh "PROGRAM..." DOCUMENT...
set -euo pipefail
programs=$1
shift
status=0
for document in "$@"; do
  lists=$(awk '/^<!-- names every program -->$/ { n++; inside = 1; next }
               inside && /^[[:space:]]*$/ { inside = 0 }
               inside { print n "\t" $0 }' "$document")
  if [ -z "$lists" ]; then
    echo "FAIL: $document has no list marked <!-- names every program -->"
    status=1
    continue
  fi
  for n in $(cut -f1 <<<"$lists" | sort -un); do
    text=$(awk -F'\t' -v n="$n" '$1 == n { print $2 }' <<<"$lists")
    first=$(head -n 1 <<<"$text")
    for program in $programs; do
      # A whole name: checker inside checker-icpc does not count, checker.exe does.
      if ! grep -qP "(?<![\w-])\Q$program\E(?![\w-])" <<<"$text"; then
        echo "FAIL: $document, the list that begins \"$first\", does not name $program"
        status=1
      fi
    done
  done
done
exit $status
