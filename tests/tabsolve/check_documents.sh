#!/usr/bin/env bash
# The documents of --html and --latex judged by their peers: three runs (the
# README's phase I example with its cuts, an unbounded problem, and a tableau
# of 100 columns and 35 rows); each LaTeX file compiled by pdflatex without an
# overfull line or page and its PDF rendered to PNG by pdftoppm; each HTML
# file valid for tidy (no warning either) and free of scripts and addresses;
# the example's HTML rendered by headless Chromium to a screenshot, and the
# documents of the transcript cases compiled and checked the same way.
# Exit status 77 (skipped) when a tool is missing.
#
#   check_documents.sh TABSOLVE SOURCE_DIR
set -u
prog=$(realpath "$1")
src=$(realpath "$2")

missing=()
for tool in pdflatex pdftoppm tidy chromium; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
  echo "skipped: ${missing[*]} not installed (Debian packages texlive-latex-base" \
    "texlive-latex-recommended poppler-utils tidy chromium)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

cp "$src/examples/tabsolve-gomory.txt" example.txt
printf '4\n2\n-1 -2 0 0\n1 -1 1 0 2\n-2 1 0 1 1\n1\n3\n4\nN\n' >unbounded.txt
# 100 variables, 35 rows with their slacks as the basis, two columns that
# may enter: a few pivots on tableaux wider and longer than a page.
awk 'BEGIN {
  N = 100; M = 35; srand(11); print N; print M
  s = ""; for (j = 1; j <= N; j++) s = s (j <= 2 ? -1 : 0) " "; print s
  for (i = 1; i <= M; i++) {
    s = ""
    for (j = 1; j <= N; j++) s = s (j > N - M ? (j == N - M + i) : int(rand() * 4)) " "
    print s (int(rand() * 40) + 5)
  }
  print 1; for (i = 1; i <= M; i++) print N - M + i; print "N"
}' >wide.txt

for run in example unbounded wide; do
  "$prog" --html "$run.html" --latex "$run.tex" <"$run.txt" >"$run.out" 2>"$run.err"
  rc=$?
  [ $rc = 0 ] || fail "$run: exit status $rc: $(cat "$run.err")"
  "$prog" <"$run.txt" | cmp -s - "$run.out" || fail "$run: the console differs from the run without options"

  if ! pdflatex -interaction=nonstopmode -halt-on-error "$run.tex" >/dev/null 2>&1; then
    fail "$run.tex: pdflatex failed: $(grep -A3 '^!' "$run.log" | head -8)"
  else
    grep -E 'Overfull \\[hv]box' "$run.log" && fail "$run.tex: overfull lines or pages"
    pdftoppm -png -r 50 -f 1 -l 2 "$run.pdf" "$run-page" || fail "$run.pdf: pdftoppm failed"
    [ -s "$run-page-1.png" ] || [ -s "$run-page-01.png" ] || fail "$run.pdf: no PNG of its first page"
  fi

  tidy -q -e -utf8 "$run.html" >tidy.txt 2>&1 || fail "$run.html: tidy: $(cat tidy.txt)"
  grep -Eiq '<script|https?:|src=|<link' "$run.html" && fail "$run.html: not self-contained"
done
grep -q 'x_{100}' wide.tex || fail "wide.tex: column 100 missing"

# The documents the transcript cases expect, judged the same way.
for doc in "$src"/tests/cases/tabsolve/*/out/*.tex; do
  name=case-$(basename "$(dirname "$(dirname "$doc")")")
  cp "$doc" "$name.tex"
  if ! pdflatex -interaction=nonstopmode -halt-on-error "$name.tex" >/dev/null 2>&1; then
    fail "$doc: pdflatex failed: $(grep -A3 '^!' "$name.log" | head -8)"
  elif grep -E 'Overfull \\[hv]box' "$name.log"; then
    fail "$doc: overfull lines or pages"
  fi
done
for doc in "$src"/tests/cases/tabsolve/*/out/*.html; do
  tidy -q -e -utf8 "$doc" >tidy.txt 2>&1 || fail "$doc: tidy: $(cat tidy.txt)"
done

user_data=$(mktemp -d)
sandbox=()
[ "$(id -u)" = 0 ] && sandbox=(--no-sandbox)
timeout 120 chromium --headless "${sandbox[@]}" --disable-gpu --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --user-data-dir="$user_data" --window-size=800,1200 \
  --screenshot="$work/example.png" "file://$work/example.html" >chromium.txt 2>&1 ||
  fail "chromium: $(tail -3 chromium.txt)"
rm -rf "$user_data"
[ -s example.png ] || fail "chromium wrote no screenshot of example.html"

[ $failed = 0 ] && echo "documents: pdflatex, pdftoppm, tidy and chromium content"
exit $failed
