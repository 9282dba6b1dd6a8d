#!/usr/bin/env bash
# Installs the build into a fresh prefix and uses what landed there: the
# command-line converter, the window program's libraries and the Python
# package must work from the installed layout alone.
set -euo pipefail
build="$1"
python="${2:-python3}"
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
