#!/usr/bin/env bash
# Each program's file named /dev/stdout where /dev/stdout is a regular file
# (as a program that replaced the link once left it): the file is written
# as it is, in place, and the folder of devices keeps its names: no hidden
# file is made there and no name replaced, so that no run can take the
# link's place. The run is in a mount namespace of its own (unshare), with a
# tmpfs over /dev; exit status 77 (skipped) where no such namespace can be
# made.
#
#   check_dev_stdout_file.sh SOURCE-DIR BUILD-DIR
set -u
source "$(dirname "$0")/own_mount_namespace.sh"
work=$(mktemp -d)
trap 'umount /dev 2>/dev/null; rm -rf "$work"' EXIT
cp "$src/examples/example.mps" "$work/model.mps"
: >"$work/empty"

# program, stdin, arguments (FILE stands for the file)
check() {
  local program=$1 input=$2
  shift 2
  local exe="$build/$program/$program"
  [ -x "$exe" ] || return 0
  (cd "$work" && "$exe" "${@//FILE/own.file}" <"$input" >own.log 2>&1)
  mount -t tmpfs -o mode=755 lps-dev /dev || exit 77
  printf 'OLD CONTENTS\n' >/dev/stdout
  local inode
  inode=$(stat -c %i /dev/stdout)
  (cd "$work" && "$exe" "${@//FILE//dev/stdout}" <"$input" >dev.log 2>&1)
  local status=$?
  [ "$status" = 0 ] || fail "$program: status $status, not 0: $(cat "$work/dev.log")"
  [ "$(ls -A /dev)" = stdout ] || fail "$program: names in /dev: $(ls -A /dev)"
  [ "$(stat -c %i /dev/stdout)" = "$inode" ] || fail "$program: /dev/stdout was replaced"
  cmp -s "$work/own.file" /dev/stdout || fail "$program: /dev/stdout does not hold the file"
  cmp -s "$work/own.log" "$work/dev.log" || fail "$program: the transcript differs"
  umount /dev
  rm -f "$work/own.file" "$work/own.log" "$work/dev.log"
}

check modconv "$work/empty" "$src/examples/example.lp" FILE
check tabsolve "$src/examples/tabsolve-gomory.txt" --html FILE
check tabsolve "$src/examples/tabsolve-gomory.txt" --latex FILE
check flowcut "$src/examples/flowcut-backward.txt" --picture FILE
check lp2tab "$work/empty" --legend FILE "$work/model.mps"

[ "$failed" = 0 ] && echo "all checks with a regular file as /dev/stdout passed"
exit "$failed"
