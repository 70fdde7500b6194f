#!/usr/bin/env bash
# Fails when the classic checker links the C++ runtime's exception support, whose start-up work
# (an emergency pool allocated before main) costs every test more than a C program's start; one
# string_view::substr or std::vector in its code brings it back.
#
#   links_no_exception_support.sh NM PROGRAM
set -euo pipefail
nm=$1 program=$2
symbols=$("$nm" -C "$program")
if ! grep -q ' [Tt] main$' <<<"$symbols"; then
  echo "SKIP: $program has no symbol table to look into"
  exit 0
fi
if grep -q ' U ' <<<"$symbols"; then
  echo "SKIP: $program is linked dynamically, and the C++ runtime's library holds what it takes"
  exit 0
fi
if grep -qE 'emergency_pool|__gxx_personality_v0' <<<"$symbols"; then
  echo "FAIL: $program links the exception support:"
  grep -E 'emergency_pool|__gxx_personality_v0|__cxa_throw' <<<"$symbols" | head -5
  exit 1
fi
echo "$program links no exception support"
