#!/usr/bin/env bash
# Text recognition on the scanned copies of the development set: word F1,
# order and paragraphs of getText with ocr=auto (through nvpdf_convert), per
# variant (clean 300 dpi, rough 200 dpi skewed and noisy), and seconds per
# page, wall clock and CPU. The same for the reference pipeline when its
# tools are installed (pdftoppm and tesseract, one Tesseract thread).
#
# usage: bench/scanned.sh [score.py options, e.g. --only 'letter']
# BIN names the folder of nvpdf_convert (default: build/bin of the repository),
# FIDELITY the development set (default: ../shared/fidelity).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
converter="${BIN:-$here/../build/bin}/nvpdf_convert"
corpus="${FIDELITY:-$here/../../shared/fidelity}"
scans="$corpus/scanned"
[ -x "$converter" ] || { echo "missing: $converter (build the nvpdf_convert target)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Seconds per page from score.py's JSON (wall) and the CPU time of its runs.
per_page() {
  python3 - "$1" "$scans/MANIFEST.tsv" "$2" <<'PY'
import csv, json, sys
summary = json.load(open(sys.argv[1]))
pages = {row["file"][:-4]: int(row["pages"]) for row in csv.DictReader(open(sys.argv[2]), delimiter="\t")}
count = sum(pages[d["name"]] for d in summary["documents"])
wall = sum(d["seconds"] for d in summary["documents"])
cpu = float(sys.argv[3])
print(f"{count} pages: {wall / count:.2f} s/page wall, {cpu / count:.2f} s/page CPU")
PY
}

score() {
  local name="$1" cmd="$2" variant="$3"
  shift 3
  echo "== $name, $variant"
  /usr/bin/env time -f "%U %S" -o "$work/time" python3 "$corpus/score.py" truth --truth-dir "$scans" \
    --timeout 300 --only "_$variant\$" --cmd "$cmd" --json "$work/score.json" -q "$@" | tail -n 4
  per_page "$work/score.json" "$(awk '{print $1 + $2}' "$work/time")"
  echo
}

for variant in clean rough; do
  score "getText ocr=auto" "'$converter' -o ocr=auto {pdf} {txt}" "$variant" "$@"
  if command -v tesseract >/dev/null && command -v pdftoppm >/dev/null; then
    score "pdftoppm + tesseract" "OMP_THREAD_LIMIT=1 '$here/tesseract_pages.sh' {pdf} {txt}" "$variant" "$@"
  fi
done
