#!/usr/bin/env bash
# Each program's file under a shell's file-size limit (`ulimit -f 1`, 1024
# bytes; SIGXFSZ at its default, as the shell leaves it): the write fails and
# is reported (F6601 WRITE(name), status 1), the old file stays byte for
# byte, no hidden file is left, and the console transcript, which goes
# through a pipe the limit does not touch, is whole: the same as that of the
# run writing the file without the limit (for modconv, whose MPS file is
# written before its stop, up to the stop; lp2tab reports in its own words
# and, its legend not written, writes no dialogue).
#
#   check_file_size_limit.sh SOURCE-DIR BUILD-DIR
set -u
src=$(realpath "$1")
build=$(realpath "$2")
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# A model whose MPS file is beyond the limit: 40 rows of one variable each.
{
  echo '$ LIMIT'
  echo '$VARIABLES'
  for i in $(seq 40); do echo "X$i"; done
  echo '$EQUATIONS'
  for i in $(seq 40); do echo "R$i.. X$i =L= 1"; done
  echo '$END'
} >model.lp
cp "$src/examples/example.mps" model.mps

report() { printf '\r\nrun-time error F6601: WRITE(%s)\r\n- write error\r\n' "$1"; }

# program, its file, stdin, the transcript expected (whole, before-stop or
# none), standard error expected, arguments (FILE stands for the file)
check() {
  local program=$1 file=$2 input=$3 transcript=$4 expected_err=$5
  shift 5
  local args=("${@//FILE/$file}")
  local exe="$build/$program/$program"
  [ -x "$exe" ] || return 0
  # The transcript of the run without the limit, into a file of another name.
  local free_args=("${@//FILE/free-$file}")
  "$exe" "${free_args[@]}" <"$input" 2>/dev/null | cat >expected.out
  case $transcript in
    before-stop) head -c -"$(printf 'Stop - Program terminated.\r\n' | wc -c)" expected.out >cut.out && mv cut.out expected.out ;;
    none) : >expected.out ;;
  esac
  [ "$(wc -c <"free-$file")" -gt 1024 ] || fail "$program: its file is not beyond the limit"
  printf 'OLD CONTENTS\n' >"$file"
  bash -c 'ulimit -f 1; exec "$@"' limited "$exe" "${args[@]}" <"$input" 2>err | cat >got.out
  local status=${PIPESTATUS[0]}
  [ "$status" = 1 ] || fail "$program: status $status, not 1"
  [ "$(cat err)" = "$expected_err" ] || fail "$program: standard error: $(od -c err | head -5)"
  [ "$(cat "$file")" = "OLD CONTENTS" ] || fail "$program: the old file was changed"
  cmp -s expected.out got.out || fail "$program: the transcript is not whole"
  local hidden
  hidden=$(find . -name ".$file.*")
  [ -z "$hidden" ] || fail "$program: hidden file left: $hidden"
  rm -f "$file" "free-$file" expected.out got.out err
}

gomory=$src/examples/tabsolve-gomory.txt
backward=$src/examples/flowcut-backward.txt
check modconv out.mps /dev/null before-stop "$(report out.mps)" model.lp FILE
check tabsolve doc.html "$gomory" whole "$(report doc.html)" --html FILE
check tabsolve doc.tex "$gomory" whole "$(report doc.tex)" --latex FILE
check flowcut net.dot "$backward" whole "$(report net.dot)" --picture FILE
check lp2tab legend.txt /dev/null none "lp2tab: cannot write the legend to 'legend.txt': write error" \
  --legend FILE model.mps

[ "$failed" = 0 ] && echo "all file-size limit checks passed"
exit "$failed"
