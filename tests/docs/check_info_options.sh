#!/usr/bin/env bash
# --help and --version as the only argument: the usage text or the version
# line on standard output, nothing on standard error, exit status 0, and no
# input read. With another argument beside them they keep their ordinary
# meaning (for modconv a file name), or for flowcut and tabsolve, which take
# options of their own, are refused.
#
#   check_info_options.sh PROGRAM-NAME PROGRAM-PATH VERSION
set -u
name=$1
prog=$(realpath "$2")
version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# --version: exactly one line, LF-ended.
printf 'input that must not be read\n' >stdin
"$prog" --version <stdin >out 2>err
rc=$?
[ $rc = 0 ] || fail "--version: exit status $rc"
[ -s err ] && fail "--version: standard error: $(cat err)"
printf '%s %s\n' "$name" "$version" | cmp -s - out || fail "--version printed '$(cat out)', not '$name $version'"

# --help: a usage text of whole LF-ended lines that fit 79 columns.
"$prog" --help <stdin >out 2>err
rc=$?
[ $rc = 0 ] || fail "--help: exit status $rc"
[ -s err ] && fail "--help: standard error: $(cat err)"
head -n 1 out | grep -q "^Usage: $name\\b" || fail "--help does not begin with 'Usage: $name'"
grep -q "$name(1)" out || fail "--help does not name the manual page $name(1)"
[ "$(tail -c 1 out | od -An -c | tr -d ' ')" = '\n' ] || fail "--help does not end with LF"
grep -q $'\r' out && fail "--help holds a CR"
awk 'length($0) > 79 { print "line " NR " is " length($0) " characters long"; bad = 1 } END { exit bad }' out ||
  fail "--help has lines longer than 79 characters"

# An output that cannot take the text is reported, not passed over.
for option in --help --version; do
  if [ -w /dev/full ]; then
    "$prog" "$option" <stdin >/dev/full 2>err
    rc=$?
    [ $rc = 1 ] || fail "$option >/dev/full: exit status $rc, not 1"
    printf '\r\nrun-time error F6601: WRITE(CON)\r\n- write error\r\n' | cmp -s - err ||
      fail "$option >/dev/full: no write error report: $(cat err)"
  fi
  "$prog" "$option" <stdin >&- 2>err
  rc=$?
  [ $rc = 1 ] || fail "$option with standard output closed: exit status $rc, not 1"
done

# The options are special only alone.
if [ "$name" = modconv ]; then
  # Two arguments: "--help" is the model file's name.
  "$prog" --help out.mps </dev/null >out 2>err
  rc=$?
  [ $rc = 1 ] || fail "modconv --help out.mps: exit status $rc, not 1"
  grep -q 'run-time error F6416: READ(--help)' err || fail "modconv --help out.mps: no 'file not found' report for the model file '--help': $(cat err)"
  [ -e out.mps ] && fail "modconv --help out.mps created out.mps"
  # A model file named --version is read as one.
  printf '$ VERSION\n$VARIABLES\nX\n$EQUATIONS\nR.. X =L= 1\n$END\n' >--version
  "$prog" --version v.mps </dev/null >out 2>err
  rc=$?
  [ $rc = 0 ] || fail "modconv --version v.mps: exit status $rc: $(cat err)"
  [ -s v.mps ] || fail "modconv --version v.mps did not convert the model file '--version'"
elif [ "$name" = flowcut ] || [ "$name" = tabsolve ] || [ "$name" = lp2tab ]; then
  # Beside another argument they are refused, as every argument the program
  # does not take, before anything is read.
  "$prog" --help extra <stdin >out 2>err
  rc=$?
  [ $rc = 2 ] || fail "$name --help extra: exit status $rc, not 2"
  [ -s out ] && fail "$name --help extra wrote on standard output: $(cat out)"
  printf "%s: option '--help' goes alone\nTry '%s --help'.\n" "$name" "$name" | cmp -s - err ||
    fail "$name --help extra: standard error: $(cat err)"
fi

[ $failed = 0 ] && echo "--help and --version of $name: good"
exit $failed
