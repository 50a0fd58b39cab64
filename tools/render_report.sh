#!/usr/bin/env bash
# Renders a record's report.html in a real browser, without a display, to look at it:
#   tools/render_report.sh DIR/report.html OUT
# writes OUT/screen.png (the page as a 900 x 1400 window shows it), OUT/report.pdf (as it
# prints on A4) and OUT/page-N.png (the printed pages). Needs the Debian packages chromium and
# poppler-utils; not part of the tests.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: tools/render_report.sh REPORT.html OUTDIR" >&2; exit 2; }
report=$(realpath "$1")
out=$2
mkdir -p "$out"
out=$(realpath "$out")
for tool in chromium pdftoppm; do
  command -v $tool >/dev/null || { echo "render_report: $tool is missing (apt-get install chromium poppler-utils)" >&2; exit 127; }
done
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
browser=(chromium --headless --disable-gpu --user-data-dir="$profile" --no-first-run
         --no-pdf-header-footer --disable-background-networking --disable-component-update
         --disable-sync)
# Chromium will not start as root with its sandbox; an ordinary user keeps the sandbox.
[ "$(id -u)" = 0 ] && browser+=(--no-sandbox)
"${browser[@]}" --window-size=900,1400 --screenshot="$out/screen.png" "file://$report" 2>/dev/null
"${browser[@]}" --print-to-pdf="$out/report.pdf" "file://$report" 2>/dev/null
pdftoppm -r 60 -png "$out/report.pdf" "$out/page"
ls "$out"
