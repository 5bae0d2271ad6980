#!/usr/bin/env bash
# Runs one program's example from examples/ and checks its key outcome, then
# checks that the example blocks of the program's manual page show what the
# program prints.
#
#   check_example.sh PROGRAM-NAME PROGRAM-PATH SOURCE-DIR
#
# A block of the page lies between the comment lines
#   .\" BEGIN OUTPUT <label>        and        .\" END OUTPUT
# and holds .nf, .fi and text lines, the text in roff with only the escapes
# \- (a minus), \e (a backslash) and a leading \& (before a "." or "'").
# A text line "[...]" stands for any run of lines. The block must match the
# text of <label> line for line, trailing blanks and CRs dropped.
set -u
name=$1
prog=$(realpath "$2")
src=$(realpath "$3")
page=$src/docs/$name.1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# Program output as the page shows it: no CR, no trailing blanks.
plain() { tr -d '\r' <"$1" | sed 's/[ ]*$//'; }

# The text lines of the block <label> of the page, unescaped.
block() {
  awk -v label="$1" -v q="'" '
    $0 == ".\\\" BEGIN OUTPUT " label { inside = 1; found = 1; next }
    inside && $0 == ".\\\" END OUTPUT" { inside = 0; next }
    inside && ($0 == ".nf" || $0 == ".fi") { next }
    inside {
      line = $0
      c = substr(line, 1, 1)
      if (c == "." || c == q) { print "roff request inside a block: " $0 > "/dev/stderr"; bad = 1 }
      sub(/^\\&/, "", line)
      gsub(/\\-/, "-", line)
      gsub(/\\e/, "\x01", line)
      if (line ~ /\\/) { print "unexpected escape in a block: " $0 > "/dev/stderr"; bad = 1 }
      gsub(/\x01/, "\\", line)
      print line
    }
    END {
      if (!found) { print "no block " label > "/dev/stderr"; exit 2 }
      if (inside) { print "block " label " not closed" > "/dev/stderr"; exit 2 }
      if (bad) exit 2
    }' "$page"
}

# Compares the block <label> with the file <expected> (already plain).
# Prints the first difference.
check_block() {
  local label=$1 expected=$2
  if ! block "$label" >"$work/block"; then
    fail "$page: block '$label' cannot be read"
    return
  fi
  awk '
    NR == FNR { want[++nw] = $0; next }
    { got[++ng] = $0 }
    END {
      j = 1
      for (i = 1; i <= nw; i++) {
        if (want[i] == "[...]") {
          if (i == nw) { exit 0 }
          while (j <= ng && got[j] != want[i + 1]) j++
          if (j > ng) { printf "page line %d \"%s\" not found in the output\n", i + 1, want[i + 1]; exit 1 }
          continue
        }
        if (j > ng) { printf "page line %d \"%s\": the output has ended\n", i, want[i]; exit 1 }
        if (got[j] != want[i]) {
          printf "page line %d:\n  page:   \"%s\"\n  output: \"%s\" (line %d)\n", i, want[i], got[j], j; exit 1
        }
        j++
      }
      if (j <= ng) { printf "the output goes on after the block: line %d \"%s\"\n", j, got[j]; exit 1 }
    }' "$work/block" "$expected" || fail "$page: block '$label' does not show what the program prints"
}

# Runs the program with stdin from <file> in the work dir; gives stdout,
# stderr and the status in $work/{out,err,status}.
run() {
  local input=$1
  shift
  (cd "$work" && "$prog" "$@" <"$input" >out 2>err)
  echo $? >"$work/status"
}

# True when the file ends with the bytes of the printf format.
ends_with() {
  local want
  want=$(printf "$2" | od -An -tx1)
  [ "$(tail -c "$(printf "$2" | wc -c)" "$1" | od -An -tx1)" = "$want" ]
}

expect_clean_stop() {
  [ "$(cat "$work/status")" = 0 ] || fail "exit status $(cat "$work/status"), not 0"
  [ -s "$work/err" ] && fail "standard error is not empty: $(cat "$work/err")"
  ends_with "$work/out" 'Stop - Program terminated.\r\n' ||
    fail "the run does not end with 'Stop - Program terminated.' CR LF"
}

contains_line() {
  grep -qxF -- "$2" <(plain "$work/out") || fail "$1: no line '$2'"
}

case $name in
  flowcut)
    run "$src/examples/flowcut-backward.txt"
    expect_clean_stop
    plain "$work/out" | grep -q '^     arco INVERSO: .* <====$' || fail "no 'arco INVERSO' line: no arc is used backwards"
    contains_line "flow value" "FLUSSO MASSIMO: Valore=         4"
    contains_line "cut" "MIN-CUT =   1  2  3  4"
    plain "$src/examples/flowcut-backward.txt" >"$work/input"
    check_block "file examples/flowcut-backward.txt" "$work/input"
    plain "$work/out" >"$work/plain"
    check_block "flowcut examples/flowcut-backward.txt" "$work/plain"
    # The pictures the README shows are drawn from these very files.
    cp "$work/out" "$work/first"
    run "$src/examples/flowcut-backward.txt" --picture net.dot --frames frames
    cmp -s "$work/out" "$work/first" || fail "--picture and --frames changed the console"
    cmp -s "$work/net.dot" "$src/docs/flowcut-backward.dot" ||
      fail "docs/flowcut-backward.dot is not the picture flowcut draws of the example"
    cmp -s "$work/frames/iter-003.dot" "$src/docs/flowcut-backward-iter-003.dot" ||
      fail "docs/flowcut-backward-iter-003.dot is not the third frame flowcut draws of the example"
    ;;
  tabsolve)
    run "$src/examples/tabsolve-gomory.txt"
    expect_clean_stop
    contains_line "phase I" "PHASE 1"
    contains_line "phase II" "PHASE II"
    plain "$work/out" | grep -q '^ riga generatrice = ' || fail "no cut was made"
    ends_with "$work/out" '\r\n INTEGER SOLUTION FOUND \r\nStop - Program terminated.\r\n' ||
      fail "the run does not end with ' INTEGER SOLUTION FOUND ' and the stop"
    grep -q 'convert-warning\|numerical error' "$work/out" && fail "a warning in the example run"
    # The last tableau is the integer optimum x1 = 4, x2 = 3, objective -58.
    last=$(plain "$work/out" | awk '/^-z\|/ { buf = "" } { buf = buf $0 "\n" } END { printf "%s", buf }')
    grep -q '^-z|   58   |' <<<"$last" || fail "the last tableau does not hold the objective -58"
    grep -q '^x1|    4   |' <<<"$last" || fail "the last tableau does not hold x1 = 4"
    grep -q '^x2|    3   |' <<<"$last" || fail "the last tableau does not hold x2 = 3"
    plain "$work/out" >"$work/plain"
    check_block "tabsolve examples/tabsolve-gomory.txt" "$work/plain"
    plain "$src/examples/tabsolve-gomory.txt" >"$work/input"
    check_block "file examples/tabsolve-gomory.txt" "$work/input"
    ;;
  modconv)
    run /dev/null "$src/examples/example.lp" example.mps
    expect_clean_stop
    printf ' LP convert: -->  EXAMPLE MODEL                   \r\n ---> $VARIABLES\r\n ----------------> $EQUATIONS\r\n ----------------------------> $BOUNDS\r\nStop - Program terminated.\r\n' |
      cmp -s - "$work/out" || fail "the console messages of the example differ"
    cmp -s "$work/example.mps" "$src/examples/example.mps" || fail "the MPS file differs from examples/example.mps"
    plain "$src/examples/example.lp" >"$work/model"
    check_block "modconv examples/example.lp" "$work/model"
    plain "$src/examples/example.mps" >"$work/mps"
    check_block "modconv examples/example.mps" "$work/mps"
    plain "$work/out" >"$work/plain"
    check_block "modconv examples/example.lp example.mps" "$work/plain"
    ;;
  *)
    echo "unknown program $name"
    exit 2
    ;;
esac

if [ $failed -ne 0 ]; then
  echo "--- standard output of the run:"
  head -c 4000 "$work/out"
  exit 1
fi
echo "example of $name: good"
