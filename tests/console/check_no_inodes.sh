#!/usr/bin/env bash
# Each program's file on a file system without a free inode (a tmpfs of two
# inodes: its folder and the old file), where the hidden file cannot be
# made: the old file stays byte for byte, no file is added, and the failed
# write is reported (F6601 WRITE(name), status 1; lp2tab in its own words).
# The run is in a mount namespace of its own (unshare), where the tmpfs is
# mounted; exit status 77 (skipped) where no such namespace can be made.
#
#   check_no_inodes.sh SOURCE-DIR BUILD-DIR
set -u
source "$(dirname "$0")/own_mount_namespace.sh"
work=$(mktemp -d)
trap 'umount "$work/full" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/full"
cp "$src/examples/example.mps" "$work/model.mps"

report() { printf '\r\nrun-time error F6601: WRITE(%s)\r\n- write error\r\n' "$1"; }

# program, its file, stdin, standard error expected, arguments (FILE
# stands for the file)
check() {
  local program=$1 file=$2 input=$3 expected_err=$4
  shift 4
  local exe="$build/$program/$program"
  [ -x "$exe" ] || return 0
  mount -t tmpfs -o size=64k,nr_inodes=2 lps-no-inodes "$work/full" || exit 77
  printf 'OLD CONTENTS\n' >"$work/full/$file"
  (cd "$work/full" && "$exe" "${@//FILE/$file}" <"$input" >/dev/null 2>"$work/err")
  local status=$?
  [ "$status" = 1 ] || fail "$program: status $status, not 1"
  [ "$(cat "$work/err")" = "$expected_err" ] || fail "$program: standard error: $(cat "$work/err")"
  [ "$(cat "$work/full/$file")" = "OLD CONTENTS" ] || fail "$program: the old file was changed"
  [ "$(ls -A "$work/full")" = "$file" ] || fail "$program: files left: $(ls -A "$work/full")"
  umount "$work/full"
}

check modconv out.mps /dev/null "$(report out.mps)" "$src/examples/example.lp" FILE
check tabsolve doc.html "$src/examples/tabsolve-gomory.txt" "$(report doc.html)" --html FILE
check flowcut net.dot "$src/examples/flowcut-backward.txt" "$(report net.dot)" --picture FILE
check lp2tab legend.txt /dev/null "lp2tab: cannot write the legend to 'legend.txt': write error" \
  --legend FILE "$work/model.mps"

[ "$failed" = 0 ] && echo "all checks on a file system without free inodes passed"
exit "$failed"
