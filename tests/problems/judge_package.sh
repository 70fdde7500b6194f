#!/usr/bin/env bash
# Judges a problem package of the ICPC package format the way Kattis problemtools and DOMjudge do,
# without either of them: every submission and validator is built with the judges' compile line,
# every input must pass the input validators, and every submission runs on every test under a time
# limit, as an unprivileged user, with copies of the jury's files that it cannot change. Each must
# get the verdict of its folder; a validator that answers anything but 42 or 43 is a judge error,
# and fails the package.
#
# Usage: judge_package.sh PACKAGE_DIR WORK_DIR [REJECTED_INPUTS_DIR]
#   WORK_DIR keeps the compiler messages and every output, for a look after a failure.
#   Each file of REJECTED_INPUTS_DIR is an input that every input validator must reject.
# JUDGE_TIME_LIMIT sets the time limit of a run in seconds (default 10).
set -euo pipefail
package=$(cd "$1" && pwd)
work=$2
rejected_inputs=${3:-}
time_limit=${JUDGE_TIME_LIMIT:-10}

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(uname -s)" = Linux ] || skip "the judges' sandbox is emulated on Linux only"
command -v g++ >/dev/null || skip "g++, the judges' compiler, is missing"

rm -rf "$work"
mkdir -p "$work/compiled" "$work/outputs"
# What the submissions and validators are run from: a fresh folder that user nobody can reach even
# when the checkout sits in a private home.
sandbox=$(mktemp -d /tmp/judge-package.XXXXXX)
trap 'chmod -R u+w "$sandbox"; rm -rf "$sandbox"' EXIT
chmod 0755 "$sandbox"
mkdir "$sandbox/bin" "$sandbox/feedback"

# --- The compile line -----------------------------------------------------------------------------
compile=(g++ -g -O2 -std=gnu++23 -static)
echo 'int main() { return 0; }' >"$work/probe.cpp"
if ! "${compile[@]}" "$work/probe.cpp" -o "$work/probe" 2>/dev/null; then
  compile=(g++ -g -O2 -std=gnu++23)
  "${compile[@]}" "$work/probe.cpp" -o "$work/probe" 2>/dev/null ||
    skip "g++ does not take the judges' -std=gnu++23"
  echo "NOTE: static linking is not available here; building without -static"
fi

# build NAME SOURCE: SOURCE is a .cpp file or a folder of them, as a submission or a validator may
# be; the program lands in the sandbox as NAME and its path is printed.
build() {
  local name=$1 source=$2 program=$sandbox/bin/$1
  local -a sources
  if [ -d "$source" ]; then
    mapfile -t sources < <(find "$source" -maxdepth 1 -name '*.cpp' | LC_ALL=C sort)
  else
    sources=("$source")
  fi
  [ "${#sources[@]}" -gt 0 ] && [[ ${sources[0]} == *.cpp ]] ||
    fail "${source#"$package/"} is not C++, the only language judged here"
  "${compile[@]}" "${sources[@]}" -o "$program" >"$work/compiled/$name.log" 2>&1 ||
    fail "${source#"$package/"} does not compile with ${compile[*]}: see $work/compiled/$name.log"
  chmod 0555 "$program"
  echo "$program"
}

# --- The unprivileged user ------------------------------------------------------------------------
as_judged=()
if [ "$(id -u)" = 0 ]; then
  if command -v setpriv >/dev/null; then
    as_judged=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
  elif command -v runuser >/dev/null; then
    as_judged=(runuser -u nobody --)
  else
    echo "NOTE: neither setpriv nor runuser is here; running everything as root"
  fi
fi
# A folder that the user running the programs may write to, and only that one.
writable_folder() {
  local folder
  folder=$(mktemp -d "$sandbox/feedback/XXXXXX")
  chmod 0755 "$folder"
  [ "${#as_judged[@]}" -eq 0 ] || chown nobody "$folder"
  echo "$folder"
}

# --- The tests, read-only -------------------------------------------------------------------------
cp -R "$package/data" "$sandbox/data"
find "$sandbox/data" -type f -exec chmod 0444 {} +
find "$sandbox/data" -type d -exec chmod 0555 {} +
mapfile -t tests < <(cd "$sandbox/data" && find sample secret -name '*.in' 2>/dev/null |
  LC_ALL=C sort)
[ "${#tests[@]}" -gt 0 ] || fail "the package has no tests in data/sample or data/secret"
for test in "${tests[@]}"; do
  [ -f "$sandbox/data/${test%.in}.ans" ] || fail "data/$test has no .ans"
done

# run LIMIT PROGRAM ARGS...: runs as the unprivileged user from the sandbox, standard streams as
# given by the caller; the status is the program's, 124 or 137 after the time limit.
run() {
  local limit=$1
  shift
  (cd "$sandbox" && timeout -k 1 "$limit" "${as_judged[@]}" "$@")
}

# --- Input validators -----------------------------------------------------------------------------
input_validators=()
for source in "$package"/input_validators/*; do
  [ -e "$source" ] || continue
  input_validators+=("$(build "input-validator-$(basename "${source%.cpp}")" "$source")")
done
[ "${#input_validators[@]}" -gt 0 ] || fail "the package has no input validator"
for validator in "${input_validators[@]}"; do
  for test in "${tests[@]}"; do
    status=0
    run 10 "$validator" <"$sandbox/data/$test" >/dev/null 2>&1 || status=$?
    [ "$status" = 42 ] || fail "$(basename "$validator") gives $status, not 42, on data/$test"
  done
  if [ -n "$rejected_inputs" ]; then
    for input in "$rejected_inputs"/*; do
      status=0
      run 10 "$validator" <"$input" >/dev/null 2>&1 || status=$?
      [ "$status" = 43 ] || fail "$(basename "$validator") gives $status, not 43, on $input"
    done
  fi
done
echo "input validators: ${#input_validators[@]}, each accepting all ${#tests[@]} tests"

# --- Output validation ----------------------------------------------------------------------------
validation=$(sed -n 's/^validation: *//p' "$package/problem.yaml")
read -r -a validator_flags <<<"$(sed -n 's/^validator_flags: *//p' "$package/problem.yaml")"
case ${validation:-default} in
  default)
    [ "${#validator_flags[@]}" -eq 0 ] ||
      fail "flags of the default validator are not emulated: ${validator_flags[*]}"
    ;;
  custom)
    output_validators=("$package"/output_validators/*)
    [ "${#output_validators[@]}" -eq 1 ] && [ -e "${output_validators[0]}" ] ||
      fail "a custom validation needs exactly one program in output_validators/"
    output_validator=$(build output-validator "${output_validators[0]}")
    ;;
  *) fail "validation '$validation' is not emulated" ;;
esac

tokens() { tr -s ' \t\n\r\v\f' '\n' <"$1" | sed '/^$/d'; }

# verdict TEST OUTPUT: AC or WA, or JE for a judge error, from the output validator as the judge
# calls it (a fresh feedback folder, the contestant's output on standard input), or from comparing
# tokens.
verdict() {
  local input=$sandbox/data/$1 output=$2 answer=$sandbox/data/${1%.in}.ans
  if [ "${validation:-default}" = default ]; then
    if cmp -s <(tokens "$output") <(tokens "$answer"); then echo AC; else echo WA; fi
    return
  fi
  local feedback status=0
  feedback=$(writable_folder)
  run 30 "$output_validator" "$input" "$answer" "$feedback/" "${validator_flags[@]}" \
    <"$output" >/dev/null 2>&1 || status=$?
  case $status in
    42) echo AC ;;
    43) echo WA ;;
    *)
      echo "judge error: the output validator exits with $status on data/$1" >&2
      cat "$feedback"/judgeerror.txt >&2 2>/dev/null || true
      echo JE
      ;;
  esac
}

# --- Submissions ----------------------------------------------------------------------------------
[ -n "$(ls "$package"/submissions/accepted 2>/dev/null)" ] ||
  fail "the package has no accepted submission"
judged=0
for folder in "$package"/submissions/*/; do
  expected=$(basename "$folder")
  case $expected in
    accepted | wrong_answer) ;;
    *) fail "submissions/$expected: only accepted and wrong_answer submissions are emulated" ;;
  esac
  for source in "$folder"*; do
    [ -e "$source" ] || continue
    name=$expected/$(basename "$source")
    program=$(build "$expected-$(basename "${source%.cpp}")" "$source")
    mkdir -p "$work/outputs/$name"
    first_failure='' accepted=0
    for test in "${tests[@]}"; do
      output=$work/outputs/$name/${test//\//-}.out
      status=0
      run "$time_limit" "$program" <"$sandbox/data/$test" >"$output" 2>/dev/null || status=$?
      case $status in
        0)
          result=$(verdict "$test" "$output")
          [ "$result" != JE ] || fail "$name: a judge error on data/$test"
          ;;
        124 | 137) result=TLE ;;
        *) result=RTE ;;
      esac
      if [ "$result" = AC ]; then
        accepted=$((accepted + 1))
      elif [ -z "$first_failure" ]; then
        first_failure="$result at data/$test"
      fi
    done
    summary="AC on $accepted of ${#tests[@]} tests${first_failure:+, first $first_failure}"
    echo "$name: $summary"
    if [ "$expected" = accepted ]; then
      [ -z "$first_failure" ] || fail "$name is not accepted: $summary"
    else
      [[ $first_failure == WA* ]] || fail "$name does not get wrong answer: $summary"
    fi
    judged=$((judged + 1))
  done
done
echo "$judged submissions judged as their folders say"
