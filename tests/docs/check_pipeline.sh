#!/usr/bin/env bash
# The pipeline of the README and examples/lp2tab-pipeline.sh: the example
# model solved through modconv, lp2tab and tabsolve ends at the optimum
# COST = -20 (the last tableau shows -z 20); and the README's command, run
# on a model with an error beside a stale MPS file of another model, does
# not solve the stale file.
#
#   check_pipeline.sh SOURCE-DIR BUILD-DIR
set -u
src=$(realpath "$1")
build=$(realpath "$2")
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

out=$("$src/examples/lp2tab-pipeline.sh" "$build") || fail "the example script failed"
grep -a '^-z|' <<<"$out" | tail -n 1 | grep -q '^-z|   20   |' || fail "the last tableau does not show -z 20"
grep -q '^  COST = z$' <<<"$out" || fail "the legend does not read COST = z"
grep -qa $'^DONE\r$' <<<"$out" || fail "tabsolve did not end with DONE"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$src/examples/example.mps" model.mps
printf '$ BROKEN\n$VARIABLES\nX\n$EQUATIONS\nR.. X =Q= 1\n$END\n' >model.lp
PATH="$build/modconv:$build/lp2tab:$build/tabsolve:$PATH"
rm -f model.mps && modconv model.lp model.mps >conv && lp2tab model.mps 2>err | tabsolve >tab 2>&1
[ -e model.mps ] && fail "modconv wrote an MPS file for a model with an error"
grep -q "Unable to open 'model.mps'" err || fail "lp2tab did not say that there is no MPS file: $(cat err)"
grep -q 'PHASE' tab && fail "tabsolve solved a problem"

[ $failed = 0 ] && echo "the pipeline: good"
exit $failed
