#!/usr/bin/env bash
# Builds the scenario-script fuzzer with clang and runs it for a while, seeded
# with the example scripts and the controls' scenarios.
#   tools/skrun/fuzz/run.sh [seconds, default 60]
set -euo pipefail
cd "$(dirname "$0")/../../.."
secs=${1:-60}
dir=build-fuzz-script
CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DSK_ONLY=platform/gfx;platform/text;platform/win;foundation;host;controls;frontends;tools" \
  -DSK_FUZZERS=ON -DSK_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --target fuzz_script -j2
corpus="$dir/corpus-script"
seeds="$dir/seeds-script"
mkdir -p "$corpus" "$seeds"
cp tools/skrun/examples/*.skr controls/*/tests/scenarios/*.skr "$seeds"/
"$dir/tools/skrun/fuzz_script" -max_total_time="$secs" -max_len=4096 -rss_limit_mb=4096 \
  -timeout=20 -print_final_stats=1 "$corpus" "$seeds" 2>&1 | tail -4
