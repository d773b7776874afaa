#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 and runs each for N seconds,
# from its seed corpus (scripts/fuzz-seeds.sh: small files of the generated
# content and the regression inputs) and what earlier runs found.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
if ! command -v clang++-14 >/dev/null; then
  echo "fuzz: clang++-14 not found, skipped"
  exit 0
fi
cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_targets
scripts/fuzz-seeds.sh build/data build-fuzz/seeds
for target in build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  mkdir -p "build-fuzz/corpus/$name" "build-fuzz/seeds/$name"
  echo "fuzz: $name for ${SECONDS_EACH}s"
  # The first folder takes what the run finds; the seeds are only read.
  "$target" -max_total_time="$SECONDS_EACH" -print_final_stats=0 \
    "build-fuzz/corpus/$name" "build-fuzz/seeds/$name" \
    > "build-fuzz/$name.log" 2>&1 || { tail -40 "build-fuzz/$name.log"; exit 1; }
done
echo "fuzz: no findings"
