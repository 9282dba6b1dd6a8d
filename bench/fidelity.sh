#!/usr/bin/env bash
# Extraction fidelity on the development set: paragraphs, word F1 and
# reading order of getText (through nvpdf_convert), and of pdftotext and
# mutool when they are installed, as the tables of score.py.
#
# usage: bench/fidelity.sh [score.py options, e.g. --only 'twocol|3col']
# BIN names the folder of nvpdf_convert (default: build/bin of the repository),
# FIDELITY the folder with score.py and the documents (default: ../shared/fidelity).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
converter="${BIN:-$here/../build/bin}/nvpdf_convert"
corpus="${FIDELITY:-$here/../../shared/fidelity}"
[ -x "$converter" ] || { echo "missing: $converter (build the nvpdf_convert target)" >&2; exit 1; }

score() {
  echo "== $1"
  python3 "$corpus/score.py" truth --truth-dir "$corpus" --cmd "$2" -q "${@:3}"
  echo
}

score "getText" "'$converter' {pdf} {txt}" "$@"
if command -v pdftotext >/dev/null; then score "pdftotext" "pdftotext -enc UTF-8 {pdf} {txt}" "$@"; fi
if command -v mutool >/dev/null; then score "mutool" "mutool convert -F text -o {txt} {pdf}" "$@"; fi
