#!/usr/bin/env bash
# Batch comparison in one run over the same PDFs: nvpdf2txt -j N against
# pdftotext and `mutool draw -F txt`, each started per file by xargs -P N.
# Prints the wall time of each and the ratios nvpdf2txt / other.
#
# usage: bench/batch.sh [-j N] [-c COPIES] [-r RUNS] [-b] [PDF_OR_FOLDER...]
#   -j N       parallel jobs (default: the number of cores)
#   -c COPIES  each PDF is taken COPIES times, for a longer batch (default 3)
#   -r RUNS    rounds of all tools, the figures their medians (default 1)
#   -b         keep one core busy with a spinning process during the runs
#   PDFs default to bench/cache/corpus (made by bench/corpus.sh).
# BIN names the folder of nvpdf2txt (default: build/bin of the repository).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jobs=$(nproc)
copies=3
runs=1
busy=0
while getopts "j:c:r:b" opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    c) copies=$OPTARG ;;
    r) runs=$OPTARG ;;
    b) busy=1 ;;
    *) sed -n '5,12p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || set -- "$here/cache/corpus"
converter="${BIN:-$here/../build/bin}/nvpdf2txt"

for tool in pdftotext mutool "$converter"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (bench/corpus.sh installs the others)" >&2; exit 1; }
done

work=$(mktemp -d)
spinner=""
trap 'rm -rf "$work"; [ -z "$spinner" ] || kill "$spinner"' EXIT
mkdir -p "$work/in"
# Real copies with distinct names: the converter counts one file named twice
# only once, and every tool should read the same bytes.
n=0
while IFS= read -r -d '' pdf; do
  for ((c = 1; c <= copies; c++)); do
    n=$((n + 1))
    cp -L "$pdf" "$work/in/$(printf '%04d' "$n")-$(basename "$pdf")"
  done
done < <(find -L "$@" -maxdepth 1 -type f -iname '*.pdf' -print0 | sort -z)
[ "$n" -gt 0 ] || { echo "no PDFs in: $*" >&2; exit 1; }
cat "$work"/in/* > /dev/null # warm the page cache for everyone alike

# "wall cpu": seconds of wall-clock time and of CPU time (user + system,
# children included) that the command takes. CPU time stays meaningful when
# the machine is busy with other work.
measure() {
  local TIMEFORMAT='%R %U %S' times
  times=$({ time "$@" >/dev/null 2>&1; } 2>&1) || true
  awk '{ printf "%.2f %.2f\n", $1, $2 + $3 }' <<<"$times"
}

# The PDFs of the batch, NUL-separated: in name order, or biggest first as
# nvpdf2txt takes them (which shows how much of the difference is that order
# rather than the work per file).
pdfs_by_name() { find "$work/in" -name '*.pdf' -print0 | sort -z; }
pdfs_biggest_first() { find "$work/in" -name '*.pdf' -printf '%s\t%p\0' | sort -z -rn | cut -z -f2-; }

# Runs the shell command $2 once per PDF that $1 lists (its "$1" inside),
# $jobs at a time.
per_file() {
  "$1" | xargs -0 -P "$jobs" -n 1 sh -c "$2" _
}

mkdir -p "$work/out-nv" "$work/out-poppler" "$work/out-mutool"
if [ "$busy" = 1 ]; then
  # A loaded machine: one core spins for the whole comparison.
  sh -c 'while :; do :; done' &
  spinner=$!
fi
mutool_command="mutool draw -q -F txt -o \"$work/out-mutool/\$(basename \"\$1\" .pdf).txt\" \"\$1\""
# Rounds of every tool in turn, so that a drift of the machine's speed
# touches all of them alike.
for ((round = 1; round <= runs; round++)); do
  measure "$converter" -q -j "$jobs" --on-collision overwrite -o "$work/out-nv" "$work/in" >>"$work/nv"
  measure per_file pdfs_by_name \
    "pdftotext -enc UTF-8 \"\$1\" \"$work/out-poppler/\$(basename \"\$1\" .pdf).txt\"" >>"$work/poppler"
  measure per_file pdfs_by_name "$mutool_command" >>"$work/mutool"
  measure per_file pdfs_biggest_first "$mutool_command" >>"$work/sorted"
done
# "wall cpu": the median of each over the rounds.
medians() {
  for column in 1 2; do cut -d' ' -f"$column" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; done |
    paste -sd' '
}
read -r w_nv c_nv < <(medians "$work/nv")
read -r w_poppler c_poppler < <(medians "$work/poppler")
read -r w_mutool c_mutool < <(medians "$work/mutool")
read -r w_sorted c_sorted < <(medians "$work/sorted")

count() { find "$1" -name '*.txt' | wc -l; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '%d PDFs (%s), %d jobs, median of %d, load average %s%s\n' "$n" "$(du -sh "$work/in" | cut -f1)" "$jobs" "$runs" \
  "$(cut -d' ' -f1-3 /proc/loadavg)" "$([ "$busy" = 1 ] && echo ', one core kept busy')"
printf '%-24s %9s %9s %6s\n' "" "wall s" "CPU s" "files"
printf '%-24s %9.2f %9.2f %6d\n' "nvpdf2txt -j $jobs" "$w_nv" "$c_nv" "$(count "$work/out-nv")"
printf '%-24s %9.2f %9.2f %6d\n' "pdftotext, xargs -P $jobs" "$w_poppler" "$c_poppler" "$(count "$work/out-poppler")"
printf '%-24s %9.2f %9.2f %6d\n' "mutool draw, xargs -P $jobs" "$w_mutool" "$c_mutool" "$(count "$work/out-mutool")"
printf '%-24s %9.2f %9.2f\n' "  the same, biggest first" "$w_sorted" "$c_sorted"
echo "nvpdf2txt / pdftotext: wall $(ratio "$w_nv" "$w_poppler"), CPU $(ratio "$c_nv" "$c_poppler") (target <= 0.45)"
echo "nvpdf2txt / mutool:    wall $(ratio "$w_nv" "$w_mutool") (target <= 0.75), CPU $(ratio "$c_nv" "$c_mutool") (target <= 0.95)"
echo "  mutool biggest first:  wall $(ratio "$w_nv" "$w_sorted")"
