#!/usr/bin/env bash
# The files and folders a program in WebAssembly makes under node get the
# modes the process's umask gives, as the native program's do: a new file
# 0666 less the umask, a new folder 0777 less the umask.
# Usage: file_modes.sh WEB_DIR EXAMPLES_DIR
set -euo pipefail
web=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# umask, then the file or folder and the mode it must have
cases=(
  "022 tabsolve.html 644" "022 frames 755"
  "027 tabsolve.html 640" "027 frames 750"
  "077 tabsolve.html 600" "077 frames/iter-001.dot 600"
)
for c in "${cases[@]}"; do
  read -r mask name want <<<"$c"
  rm -rf "$work"/*
  (
    cd "$work"
    umask "$mask"
    node "$web/run.mjs" tabsolve --html tabsolve.html <"$examples/production.txt" >/dev/null
    node "$web/run.mjs" flowcut --frames frames <"$examples/flowcut-backward.txt" >/dev/null
  )
  got=$(stat -c %a "$work/$name")
  if [ "$got" != "$want" ]; then
    echo "FAIL: umask $mask: $name has mode $got, not $want"
    failed=1
  fi
done
exit $failed
