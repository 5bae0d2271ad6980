#!/usr/bin/env bash
# cmake --install into a fresh prefix installs the programs under bin/ and
# their manual pages under share/man/man1/ (the bytes of docs/), the
# programs start from there, the README and the examples are installed
# (the README naming the installed programs and examples), and nothing else
# is installed beyond the suite's documentation directory.
#
#   check_install.sh CMAKE BUILD-DIR SOURCE-DIR VERSION PROGRAM...
#
# PROGRAM... are the programs the build installs (lp2tab only where GLPK
# was found).
set -u
cmake=$1
build=$2
src=$3
version=$4
shift 4
programs=("$@")

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

if ! "$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log"
  rm -f "$prefix.log"
  echo "FAIL: cmake --install failed"
  exit 1
fi
rm -f "$prefix.log"

for p in "${programs[@]}"; do
  if [ -x "$prefix/bin/$p" ] && [ -f "$prefix/bin/$p" ]; then
    got=$("$prefix/bin/$p" --version </dev/null)
    [ "$got" = "$p $version" ] || fail "bin/$p --version printed '$got'"
  else
    fail "bin/$p is not installed as an executable file"
  fi
  if [ -f "$prefix/share/man/man1/$p.1" ]; then
    cmp -s "$prefix/share/man/man1/$p.1" "$src/docs/$p.1" || fail "share/man/man1/$p.1 differs from docs/$p.1"
  else
    fail "share/man/man1/$p.1 is not installed (re-run cmake after adding docs/$p.1)"
  fi
done

# man finds the installed pages by name.
if command -v man >/dev/null 2>&1; then
  for p in "${programs[@]}"; do
    where=$(MANPATH="$prefix/share/man" man -w "$p" 2>/dev/null)
    [ "$where" = "$prefix/share/man/man1/$p.1" ] || fail "man -w $p with MANPATH=$prefix/share/man gives '$where'"
  done
fi

# The examples beside the README, byte for byte, and a README that runs the
# installed programs and examples, not those of a build folder.
doc=$prefix/share/doc/lpsuite
for f in "$src"/examples/*; do
  cmp -s "$f" "$doc/examples/${f##*/}" || fail "share/doc/lpsuite/examples/${f##*/} is not examples/${f##*/}"
done
if [ -f "$doc/README.md" ]; then
  grep -nE 'build/|docs/|<!--' "$doc/README.md" && fail "the installed README names a build or source path"
  for path in $(grep -oE "$doc/examples/[A-Za-z0-9_.-]+" "$doc/README.md"); do
    [ -f "$path" ] || fail "the installed README names $path, which is not installed"
  done
else
  fail "share/doc/lpsuite/README.md is not installed"
fi

names=$(IFS='|'; echo "${programs[*]}")
extra=$(cd "$prefix" && find . -type f | sed 's|^\./||' |
  grep -vxE "bin/($names)|share/man/man1/($names)\.1|share/doc/lpsuite/[^/]+|share/doc/lpsuite/examples/[^/]+" || true)
[ -z "$extra" ] || fail "files installed beyond the programs, their pages and the documentation: $extra"

[ $failed = 0 ] && echo "installation into $prefix: good"
exit $failed
