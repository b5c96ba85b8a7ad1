#!/usr/bin/env bash
# Builds the image-reader fuzzers with clang and runs each for a while.
#   platform/gfx/fuzz/run.sh [seconds per reader, default 20]
set -euo pipefail
cd "$(dirname "$0")/../../.."
secs=${1:-20}
dir=build-fuzz-gfx
CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSK_ONLY=platform/gfx -DSK_FUZZERS=ON -DSK_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --target fuzz_png fuzz_bmp fuzz_ico -j2
for r in png bmp ico; do
  corpus="$dir/corpus-$r"
  mkdir -p "$corpus"
  "$dir/platform/gfx/fuzz_$r" -max_total_time="$secs" -max_len=65536 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus" "platform/gfx/fuzz/seeds/$r" 2>&1 | tail -4
done
