#!/usr/bin/env bash
# The reference pipeline for scanned pages that bench/scanned.sh compares
# against: each page drawn at 300 dpi in grey with pdftoppm, then read by the
# tesseract command with English and Chinese models, page after page.
#
# usage: bench/tesseract_pages.sh IN.pdf OUT.txt
set -euo pipefail
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
pdftoppm -r 300 -gray "$1" "$work/page"
: > "$2"
for page in "$work"/page*.pgm; do
  tesseract "$page" stdout -l eng+chi_sim 2>/dev/null >> "$2"
done
