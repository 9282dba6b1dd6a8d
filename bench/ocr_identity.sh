#!/usr/bin/env bash
# Checks that text recognition leaves born-digital documents alone: every PDF
# given (files or folders; default: the fidelity development set and, when
# collected, the benchmark corpus) must convert to the same bytes with
# ocr=auto as with ocr=never. Prints each file that differs; exit status 1
# when any does.
#
# usage: bench/ocr_identity.sh [PDF or folder ...]
# BIN names the folder of nvpdf_convert (default: build/bin of the repository),
# FIDELITY the development set (default: ../shared/fidelity).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
converter="${BIN:-$here/../build/bin}/nvpdf_convert"
[ -x "$converter" ] || { echo "missing: $converter (build the nvpdf_convert target)" >&2; exit 1; }
if [ $# -eq 0 ]; then
  set -- "${FIDELITY:-$here/../../shared/fidelity}"
  [ -d "$here/cache/corpus" ] && set -- "$@" "$here/cache/corpus"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
checked=0 differing=0
while IFS= read -r -d '' pdf; do
  "$converter" -o "ocr=never" "$pdf" "$work/never.txt" || true
  "$converter" -o "ocr=auto" "$pdf" "$work/auto.txt" || true
  checked=$((checked + 1))
  if ! cmp -s "$work/never.txt" "$work/auto.txt"; then
    echo "differs: $pdf"
    differing=$((differing + 1))
  fi
  rm -f "$work/never.txt" "$work/auto.txt"
done < <(find -L "$@" -maxdepth 1 -iname '*.pdf' -type f -print0 | sort -z)
echo "$checked documents, $differing differ"
[ "$differing" -eq 0 ]
