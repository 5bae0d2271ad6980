#!/usr/bin/env bash
# The README's quick start as a reader pastes it: every command of its sh
# blocks, in order, from the top of a fresh copy of the tree. A text block
# after a command is what the reader is told to see: its lines must
# stand, one after the other, in what the command wrote (CR and trailing
# blanks dropped on both sides). A block without an info string quotes a
# file of examples/, and must be a run of that file's lines.
#
#   check_quickstart.sh SOURCE-DIR WORK-DIR [NAME...]
#
# The tree's files are copied into WORK-DIR (emptied first). Each NAME is a
# package that find_package must not find, as on a machine without it (the
# toolchain file that CMake reads from the environment says so, since the
# commands themselves take no such option). A command that runs lp2tab is
# passed over, and said so, when lp2tab is not built. scripts/run-tests is
# not run again: it is what runs this check.
set -u
src=$(realpath "$1")
work=$2
shift 2
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
git -C "$src" ls-files -z -co --exclude-standard | (cd "$src" && tar --null -T - -cf -) | tar -xf - -C "$work"

if (($#)); then
  for name in "$@"; do echo "set(CMAKE_DISABLE_FIND_PACKAGE_$name ON)"; done >"$work/build-out-of-reach.cmake"
  export CMAKE_TOOLCHAIN_FILE=$work/build-out-of-reach.cmake
fi

# The quick start: from its heading to the next heading of the same level.
quick=$(awk '/^## /{on = ($0 == "## Quick start")} on' "$src/README.md")
[ -n "$quick" ] || { echo "FAIL: README.md has no '## Quick start'"; exit 1; }

# Splits the quick start into its blocks, in order: block k is in
# $blocks_dir/k.sh, k.text or k.quote (a block without an info string).
blocks_dir=$(mktemp -d)
trap 'rm -rf "$blocks_dir"' EXIT
awk -v dir="$blocks_dir" '
  /^```/ && kind == "" { kind = substr($0, 4); if (kind == "") kind = "quote"
                         n++; file = dir "/" n "." kind; printf "" >file; next }
  /^```$/ && kind != "" { kind = ""; next }
  kind != "" { print >file }
' <<<"$quick"

normalise() { tr -d '\r' | sed 's/ *$//'; }
# contains HAYSTACK-FILE NEEDLE-FILE: the needle's lines stand one after the
# other among the haystack's.
contains() {
  awk 'NR == FNR { want[++n] = $0; next }
       { line[++m] = $0 }
       END { for (i = 0; i + n <= m; i++) { for (j = 1; j <= n && line[i + j] == want[j]; j++); if (j > n) exit 0 }
             exit 1 }' "$2" "$1"
}

cd "$work"
out=$blocks_dir/out
commands=0
ran=0
for block in $(ls "$blocks_dir" | grep -E '^[0-9]+\.(sh|text|quote)$' | sort -n); do
  n=${block%%.*}
  case $block in
    *.sh)
      while IFS= read -r command; do
        [ -z "$command" ] && continue
        if [ "$command" = scripts/run-tests ]; then
          echo "passed over (it runs this check): $command"
          ran=0
          continue
        fi
        if [[ $command == *lp2tab* ]] && [ ! -x build/release/lp2tab/lp2tab ]; then
          echo "passed over (lp2tab is not built here): $command"
          ran=0
          continue
        fi
        echo "running: $command"
        commands=$((commands + 1))
        ran=1
        bash -c "$command" >"$out" 2>"$blocks_dir/err" || fail "'$command' ended with status $?: $(tail -n 5 "$blocks_dir/err")"
      done <"$blocks_dir/$block"
      ;;
    *.text)
      ((ran)) || continue
      normalise <"$blocks_dir/$block" >"$blocks_dir/want"
      normalise <"$out" >"$blocks_dir/got"
      contains "$blocks_dir/got" "$blocks_dir/want" ||
        fail "the output of the command before block $n does not show: $(head -n 1 "$blocks_dir/want")"
      ;;
    *.quote)
      normalise <"$blocks_dir/$block" >"$blocks_dir/want"
      found=0
      for f in examples/*; do
        normalise <"$f" >"$blocks_dir/file"
        contains "$blocks_dir/file" "$blocks_dir/want" && found=1
      done
      ((found)) || fail "the quoted block $n is no run of lines of a file in examples/: $(head -n 1 "$blocks_dir/want")"
      ;;
  esac
done
((commands > 0)) || fail "the quick start ran no command"

[ $failed = 0 ] && echo "the README's quick start: good"
exit $failed
