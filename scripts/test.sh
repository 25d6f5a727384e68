#!/usr/bin/env bash
# Set-up, then every test three times over: a plain build, a build under
# AddressSanitizer + UndefinedBehaviorSanitizer, and the tick component under ThreadSanitizer;
# and the Debian package of the plain build, installed, run and purged; then the parts
# below the windows cross-built for Windows and tested under Wine.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
jobs="$(nproc)"

build() { # dir, extra cmake args...
    local dir="$1"; shift
    cmake -S "$top" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$jobs"
}

echo "== plain build"
build "$top/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
ctest --test-dir "$top/build-test" --output-on-failure -j "$jobs"

echo "== Debian package: install, run, purge"
"$top/scripts/package_test.sh" "$top/build-test"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
build "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DSTOPWATCH_SANITIZE=address,undefined
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$top/build-asan" --output-on-failure -j "$jobs"

echo "== ThreadSanitizer (tick component)"
build "$top/build-tsan" -DCMAKE_BUILD_TYPE=Debug -DSTOPWATCH_SANITIZE=thread -DSTOPWATCH_GUI=OFF
ctest --test-dir "$top/build-tsan" --output-on-failure -L tick

echo "== Windows build under Wine (core, Windows platform layer, stopwatch-send)"
build "$top/build-win" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DSTOPWATCH_GUI=OFF -DSTOPWATCH_BENCH=OFF
ctest --test-dir "$top/build-win" --output-on-failure -j "$jobs"
