#!/usr/bin/env bash
# Set-up, release build, then start Stopwatch.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSTOPWATCH_BENCH=OFF
cmake --build "$top/build"
exec "$top/build/app/stopwatch" "$@"
