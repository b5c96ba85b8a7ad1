#!/usr/bin/env bash
# Builds the form-file fuzzer with clang and runs it for a while.
#   host/fuzz/run.sh [seconds, default 60]
set -euo pipefail
cd "$(dirname "$0")/../.."
secs=${1:-60}
dir=build-fuzz-host
CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DSK_ONLY=platform/gfx;platform/text;platform/win;foundation;host" -DSK_FUZZERS=ON \
  -DSK_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --target fuzz_form_file -j2
corpus="$dir/corpus-form-file"
mkdir -p "$corpus"
"$dir/host/fuzz_form_file" -max_total_time="$secs" -max_len=65536 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus" host/fuzz/seeds 2>&1 | tail -4
