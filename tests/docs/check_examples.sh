#!/usr/bin/env bash
# Every example of examples/ gives the result its comment promises. The
# comment's "Expected result:" names values as NAME = VALUE: in a model,
# the model's variables and objective, which GLPK's glpsol must find, and
# -z, which the last tableau of the model's tabsolve dialogue (written by
# lp2tab) must show; in a dialogue, the tableau's variables and -z, which
# its last tableau must show. A network names its maximum flow and its
# MIN-CUT, which flowcut's report must show.
#
#   check_examples.sh SOURCE-DIR BUILD-DIR GLPSOL
set -u
src=$(realpath "$1")
build=$(realpath "$2")
glpsol=$3
modconv=$build/modconv/modconv
tabsolve=$build/tabsolve/tabsolve
flowcut=$build/flowcut/flowcut
lp2tab=$build/lp2tab/lp2tab

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# How each example runs: a model (modconv's notation, the CPLEX LP format
# or GLPK's modelling language, with lp2tab's options), a tabsolve
# dialogue, or a flowcut network.
examples=(
  "production.lp        model"
  "diet.lp              model"
  "transport.lp         model"
  "integer-cplex.lp     cplex --gomory"
  "production.mod       math --data production.dat"
  "transport.mod        math"
  "production.txt       dialogue"
  "tabsolve-gomory.txt  dialogue"
  "flowcut-backward.txt network"
)

# The text of the comment from "Expected result:" to its end, on one line.
expected_text() {
  sed -n '/Expected result:/,$p' "$1" | sed -n '1,/^[^*\\]/p' | grep -E '^[*\\]|Expected result:' |
    sed 's/^[*\\] \{0,1\}//; s/.*Expected result://' | tr '\n' ' '
}

# NAME VALUE pairs of the expected text, one to a line.
pairs() { grep -oE '(-z|[A-Za-z][A-Za-z0-9_]*) = -?[0-9][0-9./]*' <<<"$1" | sed 's/ = / /; s/\.$//'; }

# The last tableau of a tabsolve transcript, CRs dropped.
last_tableau() { tr -d '\r' <"$1" | awk '/^-z\|/ { buf = "" } { buf = buf $0 "\n" } END { printf "%s", buf }'; }

# The value cell of the row labelled LABEL in the last tableau.
tableau_value() { last_tableau "$1" | awk -F'|' -v label="$2" '$1 == label { gsub(/ /, "", $2); print $2; exit }'; }

# Checks the tableau pairs (-z and, for a dialogue, the basic variables).
check_tableau() {
  local file=$1 transcript=$2 only_z=$3 name value got
  while read -r name value; do
    [ "$only_z" = 1 ] && [ "$name" != -z ] && continue
    got=$(tableau_value "$transcript" "$name")
    [ "$got" = "$value" ] || fail "$file: the last tableau shows $name = '$got', the comment says $value"
  done < <(pairs "$(expected_text "$src/examples/$file")")
}

# Values equal as numbers (glpsol writes 2.8 where the comment may write 2.80).
same_number() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a + 0 == b + 0) }'; }

check_glpsol() {
  local file=$1 solution=$2 name value got
  while read -r name value; do
    [ "$name" = -z ] && continue
    got=$(awk -v name="$name" '
      /^Objective:/ && $2 == name { print $4; exit }
      $2 == name && $1 ~ /^[0-9]+$/ { print $4; exit }' "$solution")
    [ -n "$got" ] && same_number "$got" "$value" ||
      fail "$file: glpsol finds $name = '$got', the comment says $value"
  done < <(pairs "$(expected_text "$src/examples/$file")")
}

ends_with_stop() {
  tr -d '\r' <"$2" | tail -n 1 | grep -qxE 'DONE|Stop - Program terminated\.' || fail "$1: the run does not end with a stop"
}

for row in "${examples[@]}"; do
  read -r file kind options <<<"$row"
  path=$src/examples/$file
  text=$(expected_text "$path")
  [ -n "$text" ] || { fail "$file: no 'Expected result:' in its comment"; continue; }
  case $kind in
    model)
      (cd "$work" && "$modconv" "$path" model.mps >convert.out 2>&1) || fail "$file: modconv failed"
      grep -q 'Stop - Program terminated' "$work/convert.out" || fail "$file: modconv did not convert it"
      "$glpsol" --mps "$work/model.mps" -o "$work/solution" >/dev/null || fail "$file: glpsol failed"
      check_glpsol "$file" "$work/solution"
      "$lp2tab" "$work/model.mps" 2>/dev/null | "$tabsolve" >"$work/run" || fail "$file: the pipeline failed"
      ends_with_stop "$file" "$work/run"
      check_tableau "$file" "$work/run" 1
      ;;
    cplex)
      "$glpsol" --lp "$path" -o "$work/solution" >/dev/null || fail "$file: glpsol failed"
      check_glpsol "$file" "$work/solution"
      # shellcheck disable=SC2086 # the options are words
      "$lp2tab" --cplex $options "$path" 2>/dev/null | "$tabsolve" >"$work/run" || fail "$file: the pipeline failed"
      ends_with_stop "$file" "$work/run"
      check_tableau "$file" "$work/run" 1
      ;;
    math)
      # In the folder of the examples, where a data file is named.
      # shellcheck disable=SC2086 # the options are words
      (cd "$src/examples" && "$glpsol" --math "$file" $options -o "$work/solution" >/dev/null) ||
        fail "$file: glpsol failed"
      check_glpsol "$file" "$work/solution"
      # shellcheck disable=SC2086
      (cd "$src/examples" && "$lp2tab" --math "$file" $options 2>/dev/null) | "$tabsolve" >"$work/run" ||
        fail "$file: the pipeline failed"
      ends_with_stop "$file" "$work/run"
      check_tableau "$file" "$work/run" 1
      ;;
    dialogue)
      "$tabsolve" <"$path" >"$work/run" || fail "$file: tabsolve failed"
      ends_with_stop "$file" "$work/run"
      check_tableau "$file" "$work/run" 0
      ;;
    network)
      "$flowcut" <"$path" >"$work/run" || fail "$file: flowcut failed"
      ends_with_stop "$file" "$work/run"
      flow=$(grep -oE 'maximum flow [0-9]+' <<<"$text" | grep -oE '[0-9]+$')
      cut=$(grep -oE 'MIN-CUT = [0-9 ]*[0-9]' <<<"$text" | sed 's/MIN-CUT = //')
      [ -n "$flow" ] && [ -n "$cut" ] || fail "$file: the comment names no maximum flow and MIN-CUT"
      tr -d '\r' <"$work/run" | grep -qxE "FLUSSO MASSIMO: Valore= *$flow" ||
        fail "$file: the report does not give the flow value $flow"
      got=$(tr -d '\r' <"$work/run" | sed -n 's/^MIN-CUT = *//p' | tr -s ' ' | sed 's/ *$//')
      [ "$got" = "$cut" ] || fail "$file: the report gives MIN-CUT = '$got', the comment says $cut"
      ;;
  esac
done

# Every example in the folder is in the table above, but for the example of
# modconv's notation (which its manual page quotes whole, so it carries no
# comment; check_example.sh and check_pipeline.sh check its results), its
# MPS file, the pipeline script and the data file of a MathProg model (run
# with its model).
for path in "$src"/examples/*; do
  file=${path##*/}
  case $file in example.lp | *.mps | *.sh | *.dat) continue ;; esac
  printf '%s\n' "${examples[@]}" | grep -q "^$file " || fail "examples/$file is not run by this check"
done

[ $failed = 0 ] && echo "every example gives its expected result"
exit $failed
