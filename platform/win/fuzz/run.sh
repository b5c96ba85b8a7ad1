#!/usr/bin/env bash
# Builds the edit-window fuzzer with clang and runs it for a while.
#   platform/win/fuzz/run.sh [seconds, default 60]
set -euo pipefail
cd "$(dirname "$0")/../../.."
secs=${1:-60}
dir=build-fuzz-win
CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSK_ONLY="platform/base;platform/gfx;platform/text;platform/win" -DSK_FUZZERS=ON -DSK_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --target fuzz_edit -j2
corpus="$dir/corpus-edit"
mkdir -p "$corpus"
"$dir/platform/win/fuzz_edit" -max_total_time="$secs" -max_len=4096 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus" 2>&1 | tail -4
