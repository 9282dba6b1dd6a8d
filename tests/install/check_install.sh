#!/usr/bin/env bash
# Installs the build into a fresh prefix and uses what landed there: the
# command-line converter, the window program's libraries and the Python
# package must work from the installed layout alone.
set -euo pipefail
build="$1"
python="$2"
fixture="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" > /dev/null
printf '%%PDF-1.4 not really\n' > "$work/broken.pdf"
"$work/prefix/bin/nvpdf2txt" --version
[ -x "$work/prefix/bin/NorvanePDFtoTextConverter" ]
# A damaged PDF is reported (exit 1), which needs the engine's libraries.
status=0
"$work/prefix/bin/nvpdf2txt" -q -o "$work/out" "$work/broken.pdf" > "$work/summary" || status=$?
[ "$status" -eq 1 ] && grep -q "0/1 converted" "$work/summary"
# Text recognition lives in a module loaded on demand: it must be installed
# beside the engine, and the engine must not pull Tesseract in at start.
"$fixture" "$work/text.pdf" <<< '{"pages": [["Harbour lights glow over quiet water."]]}'
"$work/prefix/bin/nvpdf2txt" -q --ocr always --ocr-lang eng --no-page-markers -o - "$work/text.pdf" \
  > "$work/recognised.txt"
grep -q "Harbour lights glow over quiet water." "$work/recognised.txt"
engine="$(find "$work/prefix" -name libtet.so)"
if readelf -d "$engine" | grep NEEDED | grep -q tesseract; then
  echo "libtet.so links Tesseract at start" >&2
  exit 1
fi
site="$(find "$work/prefix" -type d -name nvpdf -path '*-packages/*' | head -n 1)"
cd "$work"
PYTHONPATH="$(dirname "$site")" "$python" -c '
import nvpdf, sys
assert nvpdf.__file__.startswith(sys.argv[1]), nvpdf.__file__
try:
    nvpdf.extract(b"%PDF-1.4 not really")
except nvpdf.OpenError:
    pass
else:
    raise SystemExit("a damaged PDF opened")
' "$work/prefix"
echo "installed layout works"
