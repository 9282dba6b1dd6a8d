#!/usr/bin/env bash
# Installs what is missing, builds, and starts the window program.
#   ./scripts/run.sh                 start the program (under xvfb-run when no display is set)
#   ./scripts/run.sh FILE.pdf ...    convert each PDF to FILE.txt beside it, without a window
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh >&2
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" >/dev/null

if [ $# -gt 0 ]; then
  status=0
  for pdf in "$@"; do
    txt="${pdf%.*}.txt"
    if ./build/bin/nvpdf_convert "$pdf" "$txt"; then
      echo "$pdf -> $txt"
    else
      echo "$pdf: not converted (result code $?)" >&2
      status=1
    fi
  done
  exit $status
fi

program=./build/bin/NorvanePDFtoTextConverter
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running under xvfb-run (nothing will be visible)." >&2
  echo "Without a display, convert with: ./scripts/run.sh FILE.pdf or build/bin/nvpdf2txt." >&2
  exec xvfb-run -a "$program"
fi
exec "$program"
