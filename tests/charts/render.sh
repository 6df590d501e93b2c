#!/usr/bin/env bash
# The chord charts rendered by real readers: poppler must draw every PDF page and librsvg every
# SVG without a complaint. With a second argument the pictures are kept in that folder.
# Usage: render.sh SAMPLE_TOOL [KEEP_DIR]. A missing renderer skips (77), or fails under CI=true.
set -euo pipefail
sample=$1
keep=${2:-}
for tool in pdftoppm rsvg-convert; do
  if ! command -v $tool >/dev/null; then
    echo "$tool is not installed (scripts/install-deps)"
    [[ ${CI:-} == true ]] && exit 1
    exit 77
  fi
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$sample" "$dir"
status=0
pdftoppm -r 100 -png "$dir/chart.pdf" "$dir/chart" 2>"$dir/err.txt" || status=1
for svg in sheet box; do
  rsvg-convert -o "$dir/$svg.png" "$dir/$svg.svg" 2>>"$dir/err.txt" || status=1
done
if [[ -s $dir/err.txt ]]; then
  cat "$dir/err.txt"
  status=1
fi
pages=$(ls "$dir"/chart-*.png 2>/dev/null | wc -l)
if [[ $pages != 2 ]]; then
  echo "the chart has $pages pages, not 2"
  status=1
fi
[[ -z $keep ]] || cp "$dir"/*.png "$dir"/*.pdf "$dir"/*.svg "$keep"/
exit $status
