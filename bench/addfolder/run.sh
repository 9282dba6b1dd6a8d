#!/usr/bin/env bash
# Adding a folder of PDFs to the file list against pdfinfo (poppler-utils)
# run once per file on the same PDFs: files per second of each and the ratio.
#
# usage: bench/addfolder/run.sh [COUNT]   (default 2000 generated PDFs)
# BIN names the folder of nv_addfolder_bench (default: build/bin).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
count=${1:-2000}
bench="${BIN:-$here/../../build/bin}/nv_addfolder_bench"
command -v pdfinfo >/dev/null || { echo "missing: pdfinfo (apt-get install poppler-utils)" >&2; exit 1; }
[ -x "$bench" ] || { echo "missing: $bench (build the target nv_addfolder_bench)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" "$work/pdfs" "$count" >/dev/null   # makes the PDFs, warms the file cache

ours=$("$bench" "$work/pdfs")
echo "list:    $ours"
start=$(date +%s.%N)
find "$work/pdfs" -name '*.pdf' -print0 | xargs -0 -n1 pdfinfo >/dev/null
end=$(date +%s.%N)
files=$(find "$work/pdfs" -name '*.pdf' | wc -l)
echo "pdfinfo: $files files in $(echo "$end - $start" | bc -l | xargs printf '%.3f') s:" \
     "$(echo "$files / ($end - $start)" | bc -l | xargs printf '%.0f') files/s"
