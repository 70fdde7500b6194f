#!/usr/bin/env bash
# Fails when a checker program links the C++ runtime's exception support, whose start-up work (an
# emergency pool allocated before main) costs every test more than a C program's start; one
# string_view::substr from a position the compiler cannot bound, one std::string or std::vector
# in its code brings it back.
#
#   links_no_exception_support.sh NM PROGRAM...
set -euo pipefail
nm=$1
shift
status=0
for program in "$@"; do
  symbols=$("$nm" -C "$program")
  if ! grep -q ' [Tt] main$' <<<"$symbols"; then
    echo "SKIP: $program has no symbol table to look into"
    exit 0
  fi
  # A program linked to the C library's shared object takes its start from there; one linked
  # statically has no undefined symbol but the odd one that exception support itself brings.
  if grep -q ' U __libc_start_main' <<<"$symbols"; then
    echo "SKIP: $program is linked dynamically, and the C++ runtime's library holds what it takes"
    exit 0
  fi
  if grep -qE 'emergency_pool|__gxx_personality_v0' <<<"$symbols"; then
    echo "FAIL: $program links the exception support:"
    grep -E 'emergency_pool|__gxx_personality_v0|__cxa_throw' <<<"$symbols" | head -5
    status=1
  else
    echo "$program links no exception support"
  fi
done
exit $status
