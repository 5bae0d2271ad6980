#!/bin/sh
# The suite's three programs in one pipeline: the example model converted to
# MPS, written as the answers of a tabsolve dialogue, and solved; the legend
# goes to model.legend. Run from the top of the tree after the build:
#
#   examples/lp2tab-pipeline.sh [BUILD-DIR]      (default: build/release)
#
# Where no build folder is given and build/release is not there (the
# installed examples), the programs on the path are run.
#
# It works in a fresh temporary folder. The MPS file is removed first because
# modconv ends a model error with its stop and exit status 0 and writes no
# MPS file then: without the rm, lp2tab would convert a file left by an
# earlier run; with it, lp2tab finds no file and says so.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
if [ -n "${1:-}" ] || [ -d build/release ]; then
  build=$(cd "${1:-build/release}" && pwd)
  PATH="$build/modconv:$build/lp2tab:$build/tabsolve:$PATH"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$top/examples/example.lp" model.lp
rm -f model.mps && modconv model.lp model.mps && lp2tab --legend model.legend model.mps | tabsolve
echo
cat model.legend
