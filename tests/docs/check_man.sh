#!/usr/bin/env bash
# Renders one manual page with man's warnings on, as a user's man would, and
# fails on any warning or error; with groff at hand, also with all of
# groff's warnings. Exit 77 (skipped) when man is not installed.
#
#   check_man.sh PAGE
set -u
page=$1

if ! command -v man >/dev/null 2>&1; then
  echo "man is not installed (Debian package man-db): skipped"
  exit 77
fi
[ -f "$page" ] || { echo "no such page: $page"; exit 1; }

status=0
render() {
  local what=$1
  shift
  local err
  err=$("$@" 2>&1 >/dev/null)
  local rc=$?
  if [ $rc -ne 0 ] || [ -n "$err" ]; then
    echo "$what: exit status $rc"
    [ -n "$err" ] && printf '%s\n' "$err"
    status=1
  fi
}

# The ASCII rendering, and the UTF-8 one where that locale exists; at the
# width of a pipe (80) and of a narrower terminal.
render "man --warnings (C)" env LC_ALL=C MANWIDTH=80 man --warnings -l "$page"
render "man --warnings (C, 64 columns)" env LC_ALL=C MANWIDTH=64 man --warnings -l "$page"
if locale -a 2>/dev/null | grep -qix 'c\.utf-\?8'; then
  render "man --warnings (C.UTF-8)" env LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page"
fi
if command -v groff >/dev/null 2>&1; then
  render "groff -man -ww" env LC_ALL=C groff -man -ww -z "$page"
fi
exit $status
