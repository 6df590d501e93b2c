#!/usr/bin/env bash
# The ChordPro export read back by real readers: ChordSheetJS must find every define line, for
# every string count, with the same name, base fret, frets and fingers; chordii must render a
# guitar page of six-string lines without fingers and say nothing.
# Usage: readers.sh SAMPLE_TOOL TOOLS_DIR. A missing reader skips (77), or fails under CI=true.
set -euo pipefail
sample=$1
tools=$2
missing() {
  echo "$1"
  if [[ ${CI:-} == true ]]; then exit 1; fi
  exit 77
}
command -v node >/dev/null || missing "node is not installed (scripts/install-deps)"
[[ -d $tools/node_modules/chordsheetjs ]] ||
  missing "ChordSheetJS is not installed in $tools (scripts/install-deps)"
command -v chordii >/dev/null || missing "chordii is not installed (scripts/install-deps)"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$sample" "$dir"
here=$(cd "$(dirname "$0")" && pwd)
status=0
for expected in "$dir"/*.expected; do
  sheet=${expected%.expected}.cho
  NODE_PATH=$tools/node_modules node "$here/read_defines.js" "$sheet" >"$dir/read.txt"
  if ! diff -u "$expected" "$dir/read.txt"; then
    echo "ChordSheetJS read $(basename "$sheet") otherwise"
    status=1
  fi
  [[ -s $expected ]] || { echo "no define lines in $(basename "$sheet")"; status=1; }
done

(cd "$dir" && chordii -o page.ps chordii.cho) >"$dir/chordii.out" 2>&1 || {
  cat "$dir/chordii.out"
  echo "chordii failed"
  exit 1
}
if [[ -s $dir/chordii.out ]]; then
  cat "$dir/chordii.out"
  echo "chordii warned"
  status=1
fi
[[ -s $dir/page.ps ]] || { echo "chordii wrote no page"; status=1; }
exit $status
