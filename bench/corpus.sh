#!/usr/bin/env bash
# Collects real-world PDFs for the benchmarks into bench/cache/corpus (not in
# git): manuals from Debian documentation packages, plus the extractors we
# compare against (tesseract for the scanned pages). Safe to run again.
set -euo pipefail
cd "$(dirname "$0")"

packages=(poppler-utils mupdf-tools time valgrind tesseract-ocr r-doc-pdf gnuplot-doc octave-doc)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

mkdir -p cache/corpus
for doc in r-doc-pdf gnuplot-doc octave-doc; do
  dpkg -L "$doc" | grep -i '\.pdf$' | while read -r pdf; do
    ln -sf "$pdf" "cache/corpus/$(basename "$pdf")"
  done
done
# Compressed PDFs in the packages are unpacked once.
find /usr/share/doc/r-doc-pdf /usr/share/doc/gnuplot-doc /usr/share/doc/octave-doc -name '*.pdf.gz' 2>/dev/null |
  while read -r gz; do
    out="cache/corpus/$(basename "${gz%.gz}")"
    [ -f "$out" ] || gunzip -c "$gz" > "$out"
  done
ls -1 cache/corpus | wc -l | xargs echo "PDFs in bench/cache/corpus:"
