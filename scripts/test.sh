#!/usr/bin/env bash
# Set-up, then every test three times over: a plain build, a build under
# AddressSanitizer + UndefinedBehaviorSanitizer, and the tick component under ThreadSanitizer;
# and the Debian package of the plain build, installed, run and purged; then the whole
# program cross-built for Windows and tested under Wine, with its installer.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
jobs="$(nproc)"

# Qt for Windows is built once per machine; on a new one it builds beside the Linux stages
# at the lowest priority, on what their waits for their programs leave idle.
# It runs in a process group of its own: when a stage fails, or the script ends early for any
# reason, the build is stopped with all its compilers (and its lock let go) rather than left
# running for the better part of an hour; its logs go either way.
qt_windows_log="$(mktemp)"
qt_windows_pid=""
end_qt_windows() {
    if [ -n "$qt_windows_pid" ] && kill -0 "$qt_windows_pid" 2>/dev/null; then
        kill -TERM -- "-$qt_windows_pid" 2>/dev/null || true
        wait "$qt_windows_pid" 2>/dev/null || true
    fi
    rm -f "$qt_windows_log" "$qt_windows_log.prefix"
}
trap end_qt_windows EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# Job control gives it a process group of its own but keeps it in this session: a new session
# (setsid) would be a scheduler autogroup of its own, where nice 19 no longer yields to the tests.
set -m
nice -n 19 "$top/scripts/qt-windows.sh" >"$qt_windows_log.prefix" 2>"$qt_windows_log" &
qt_windows_pid=$!
set +m

stage() { # what: a heading with the seconds since the start, for the stages' times
    echo "== [${SECONDS} s] $*"
}

build() { # dir, extra cmake args...
    local dir="$1"; shift
    cmake -S "$top" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$jobs"
}

stage "plain build"
build "$top/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
ctest --test-dir "$top/build-test" --output-on-failure -j "$jobs"

stage "Debian package: install, run, purge"
"$top/scripts/package_test.sh" "$top/build-test"

stage "AddressSanitizer + UndefinedBehaviorSanitizer"
build "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DSTOPWATCH_SANITIZE=address,undefined
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$top/build-asan" --output-on-failure -j "$jobs"

stage "ThreadSanitizer (tick component)"
build "$top/build-tsan" -DCMAKE_BUILD_TYPE=Debug -DSTOPWATCH_SANITIZE=thread -DSTOPWATCH_GUI=OFF
ctest --test-dir "$top/build-tsan" --output-on-failure -L tick

stage "Windows: Qt for Windows from Debian's source (cached after the first build)"
if ! wait "$qt_windows_pid"; then
    qt_windows_pid=""
    cat "$qt_windows_log" >&2
    exit 1
fi
qt_windows_pid=""
cat "$qt_windows_log"
qt_windows="$(cat "$qt_windows_log.prefix")"

stage "Windows build under Wine (the whole program, its widget tests and the installer)"
build "$top/build-win" -DCMAKE_TOOLCHAIN_FILE="$qt_windows/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DSTOPWATCH_BENCH=OFF
ctest --test-dir "$top/build-win" --output-on-failure -j "$jobs"
stage "done"
