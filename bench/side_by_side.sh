# Sourced by the benchmarks that time a whole short process against a baseline C program, side by
# side; $root is the top of the checkout.

# Builds the release preset, after installing what the benchmarks need.
build_release() {
  "$root/scripts/bootstrap" bench
  (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release >/dev/null)
}

# The checker programs that the release build ships, by name, one a line: those of its list of
# shipped programs (shipped-programs.txt) named checker or checker-*.
shipped_checkers() {
  local path
  while read -r path; do
    case ${path##*/} in checker | checker-*) echo "${path##*/}" ;; esac
  done <"$root/build/release/shipped-programs.txt"
}

# Compiles the C program SOURCE into OUTPUT (further arguments go to the compiler), with the
# flags that PROGRAM was built with (program-flags.txt of its build: hardening, static link).
# Prints how PROGRAM is linked: "static-pie", "static" or "dynamic".
compile_like() {
  local program="$1" source="$2" output="$3"
  shift 3
  local flags
  flags=$(cat "$root/build/release/program-flags.txt") || return
  ${CC:-cc} -O2 $flags -o "$output" "$source" "$@" || return
  if readelf -lW "$program" | grep -q '^ *INTERP '; then
    echo dynamic
  elif readelf -hW "$program" | grep -q 'Type: *DYN'; then
    echo static-pie
  else
    echo static
  fi
}

# The machine's load drifts while hyperfine runs one command after the other, so a comparison
# runs in several rounds, every other one with the commands in reverse order, and the median round
# decides.
#
#   alternating_rounds OUT ROUNDS RUNS SUMMARISE PROGRAM NAME COMMAND [NAME COMMAND ...]
#
# OUT is a directory for the round files. Each round runs hyperfine -N on the named commands,
# RUNS times each, and calls the function SUMMARISE with the round's CSV export. SUMMARISE prints
# one line: the ratio of PROGRAM's time to the baseline's, the baseline's time and σ, PROGRAM's
# time and σ (all in µs), and optionally a remark in further words.

# One round as text, with the names of the baseline and of the program.
describe_round() {
  awk -v program="$1" '{
    remark = ""; for (i = 6; i <= NF; ++i) remark = remark " " $i
    printf "ratio %.3f: baseline %.1f ± %.1f µs, %s %.1f ± %.1f µs%s\n",
           $1, $2, $3, program, $4, $5, remark
  }'
}

alternating_rounds() {
  local out="$1" rounds="$2" runs="$3" summarise="$4" program="$5"
  shift 5
  local commands=() reversed=()
  while (($# >= 2)); do
    commands+=(-n "$1" "$2")
    reversed=(-n "$1" "$2" "${reversed[@]}")
    shift 2
  done
  : >"$out/rounds.txt"
  local round order
  for round in $(seq "$rounds"); do
    echo
    echo "round $round of $rounds"
    if ((round % 2)); then order=("${commands[@]}"); else order=("${reversed[@]}"); fi
    hyperfine -N --warmup 50 --runs "$runs" --export-csv "$out/round.csv" "${order[@]}" 2>&1 |
      grep -E '^Benchmark|Time \(mean'
    "$summarise" "$out/round.csv" | tee -a "$out/rounds.txt" | describe_round "$program"
  done

  echo
  echo "rounds by ratio $program / baseline:"
  sort -n "$out/rounds.txt" | describe_round "$program" | sed 's/^/  /'
  sort -n "$out/rounds.txt" | awk -v program="$program" '{ r[NR] = $1; b += $2; p += $4 }
    END {
      median = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
      printf "median ratio %.3f; averages over all rounds: baseline %.1f µs, %s %.1f µs\n",
             median, b / NR, program, p / NR
    }'
}
