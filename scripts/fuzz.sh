#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan on) and
# runs each for FUZZ_SECONDS (default 60), seeded with inputs made from the
# test fixtures. Not part of the tests. Inputs that crash, leak or stall are
# kept in build-fuzz/findings/; the grown corpora in build-fuzz/corpus/.
# Usage: scripts/fuzz.sh [TARGET...]   (default: every target)
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

seconds=${FUZZ_SECONDS:-60}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_optionlist fuzz_tetmlreader fuzz_gettext)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DNV_FUZZ=ON "${launcher[@]}"
cmake --build build-fuzz --target fuzz_seeds "${targets[@]}" -j"$(nproc)"

rm -rf build-fuzz/seeds
build-fuzz/bin/fuzz_seeds build-fuzz/seeds
mkdir -p build-fuzz/findings

# The shared sanitizer runtime follows libstdc++, which libFuzzer's link
# puts first; libstdc++ defines no allocator, so the order does no harm.
export ASAN_OPTIONS=verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}
declare -A seedsOf=([fuzz_optionlist]=options [fuzz_tetmlreader]=tetml [fuzz_gettext]=pdf)
status=0
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  echo "== $target, ${seconds} s"
  # 2.5 GB: the engine's 256 MB cap per call leaves room for the sanitizer.
  if ! build-fuzz/bin/"$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -print_final_stats=1 \
      -artifact_prefix=build-fuzz/findings/"$target"- "$corpus" build-fuzz/seeds/"${seedsOf[$target]}" \
      2>&1 | tee build-fuzz/"$target".log | grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)'; then
    :
  fi
  if grep -qE '==[0-9]+==ERROR|^SUMMARY|deadly signal' build-fuzz/"$target".log; then
    echo "   finding: see build-fuzz/$target.log and build-fuzz/findings/"
    status=1
  fi
done
exit $status
