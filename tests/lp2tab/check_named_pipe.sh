#!/usr/bin/env bash
# lp2tab refuses a model that arrives through a named pipe, as from a shell
# or from modconv writing into it, without waiting for a second writer: the
# refusal quotes GLPK's message and no line of the file, which cannot be
# read again. Each run has 20 seconds; a hang fails the check.
#
#   check_named_pipe.sh LP2TAB MODCONV
set -u
lp2tab=$1 modconv=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

# $1: what wrote the pipe; $2: the expected standard error; then the run.
expect() {
  local what=$1 expected=$2 status
  shift 2
  "$@" 2>err >out
  status=$?
  if ((status != 1)) || [ -s out ] || [ "$(cat err)" != "$expected" ]; then
    echo "FAILED: a model from $what: status $status (1 expected), standard error:"
    cat err
    echo "--- expected:"
    echo "$expected"
    failed=1
  fi
}

mkfifo model.mps
timeout 20 bash -c "printf 'NAME          X\nROWS\n N  COST\n L  R\nCOLUMNS\n    X         R          3.1.4\nENDATA\n' >model.mps" &
expect "a shell" "lp2tab: cannot read 'model.mps' as a fixed MPS file:
  model.mps:6: cannot convert '3.1.4' to floating-point number" timeout 20 "$lp2tab" model.mps
wait

# Z is in no row: modconv writes its NONENONE record, which GLPK refuses.
printf '$ UNUSED\n$VARIABLES\nX Z\n$EQUATIONS\nCOST.. X =N=\nR.. X =L= 4\n$END\n' >model.lp
timeout 20 "$modconv" model.lp model.mps >/dev/null 2>&1 &
expect "modconv" "lp2tab: cannot read 'model.mps' as a fixed MPS file:
  model.mps:8: row 'NONENONE' not found" timeout 20 "$lp2tab" model.mps
wait
exit $failed
