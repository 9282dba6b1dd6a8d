#!/usr/bin/env bash
# The Dask path against nvpdf2txt on the same PDFs: python3 -m nvpdf.dask
# on a local cluster of N worker processes against nvpdf2txt -r -j N, taken
# in turns, RUNS times each. Prints the median wall times, the Dask path's
# overhead as a share of nvpdf2txt's wall time, and whether the text files
# are the same.
#
# usage: bench/dask.sh [-j N] [-c COPIES] [-n RUNS] [PDF_OR_FOLDER...]
#   -j N       workers (default 2)
#   -c COPIES  each PDF is taken COPIES times, for a longer batch (default 3)
#   -n RUNS    runs of each (default 3)
#   PDFs default to bench/cache/corpus (made by bench/corpus.sh).
# BUILD names the build folder (default: build of the repository).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jobs=2
copies=3
runs=3
while getopts "j:c:n:" opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    c) copies=$OPTARG ;;
    n) runs=$OPTARG ;;
    *) sed -n '7,13p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || set -- "$here/cache/corpus"
build="${BUILD:-$here/../build}"
converter="$build/bin/nvpdf2txt"
# The interpreter that Debian's Dask is installed for.
python=/usr/bin/python3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Distinct copies spread over two folders, so that -r has a tree to walk.
n=0
while IFS= read -r -d '' pdf; do
  for ((c = 1; c <= copies; c++)); do
    n=$((n + 1))
    folder="$work/in/part$((n % 2))"
    mkdir -p "$folder"
    cp -L "$pdf" "$folder/$(printf '%04d' "$n")-$(basename "$pdf")"
  done
done < <(find -L "$@" -maxdepth 1 -type f -iname '*.pdf' -print0 | sort -z)
[ "$n" -gt 0 ] || { echo "no PDFs in: $*" >&2; exit 1; }
cat "$work"/in/*/* > /dev/null # warm the page cache for both alike

seconds() {
  local TIMEFORMAT='%R' times
  rm -rf "$work/out"
  times=$({ time "$@" >/dev/null 2>&1; } 2>&1) || true
  echo "$times"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$work/nv.times"
: > "$work/dask.times"
for ((r = 1; r <= runs; r++)); do
  seconds "$converter" -q -r -j "$jobs" -o "$work/out" "$work/in" >> "$work/nv.times"
  mv "$work/out" "$work/out-nv"
  seconds env PYTHONPATH="$build/python" "$python" -m nvpdf.dask --workers "$jobs" "$work/in" "$work/out" \
    >> "$work/dask.times"
  same=$(diff -r -q "$work/out-nv" "$work/out" >/dev/null && echo same || echo DIFFERENT)
  rm -rf "$work/out-nv"
done
w_nv=$(median < "$work/nv.times")
w_dask=$(median < "$work/dask.times")

printf '%d PDFs (%s), %d workers, median of %d, load average %s\n' "$n" "$(du -sh "$work/in" | cut -f1)" \
  "$jobs" "$runs" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-34s %8.2f s\n' "nvpdf2txt -r -j $jobs" "$w_nv"
printf '%-34s %8.2f s\n' "python3 -m nvpdf.dask, $jobs workers" "$w_dask"
awk -v a="$w_dask" -v b="$w_nv" 'BEGIN { printf "Dask / nvpdf2txt: %.2f; overhead %.0f %% of nvpdf2txt'"'"'s wall time (target <= 15 %%)\n", a / b, 100 * (a - b) / b }'
echo "text files: $same"
