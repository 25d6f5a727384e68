#!/usr/bin/env bash
# Times the Windows program's start under Wine (X11 driver, a private Xvfb display) beside the
# bare Qt clock built with the same Qt for Windows: from the moment `wine PROGRAM` is executed
# until its main window is mapped, and until its first frame is drawn in it (window_start).
# The two start in turns, PAIRS times, so that both meet the same load; the script prints the
# medians of both figures and their ratios to the bare clock's.
#   bench/program/wine_start_time.sh [BUILD_WIN_DIR] [PAIRS]
# A second build may be timed in the same turns, for a before/after comparison:
#   PROGRAM=/other/build-win/bin/stopwatch.exe bench/program/wine_start_time.sh build-win 9
# window_start is a Linux program: LINUX_BUILD names the Linux build that has it (build-rel
# when left out; `cmake --build build-rel --target window_start`).
#
# A start here is a program's own: the wine server of the prefix runs already, with the
# desktop process and services it starts, as they run all along in a desktop session on
# Windows. The server is kept for the whole run (wineserver -p), and each program is started
# once before the timed turns, which brings those processes up and the files into the page
# cache. Each timed start then pays what a start on a running desktop pays: Wine's loader and
# process set-up, the DLLs, Qt and the program, until its window is seen.
set -euo pipefail
build="$(realpath "${1:-build-win}")"
pairs="${2:-9}"
bin="$build/bin"
start="$(realpath "${LINUX_BUILD:-build-rel}")/bench/program/window_start"
[ -x "$start" ] || { echo "no $start: build the target window_start in a Linux build" >&2; exit 1; }
wine="$(command -v wine)"
names=("$bin/clock_yardstick.exe" "$bin/stopwatch.exe")
[ -z "${PROGRAM:-}" ] || names+=("$(realpath "$PROGRAM")")

source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/wine_prefix.sh"
source "$(dirname "$0")/start_table.sh"
start_xvfb
times="$(mktemp -d)"
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -r "$times"' EXIT
use_wine_prefix "$build" start
# A server of this run's own, on this display, that stays when no program is left.
wineserver -p

# window_start ends each program at once, and a program ended so leaves behind the files it
# deletes when it exits (stopwatch.exe keeps its readout font beside itself while it runs).
# They go, so that every start finds its folder as a clean exit leaves it.
entries() { find "$1" -mindepth 1 -maxdepth 1 -printf '%f\n'; }
for i in "${!names[@]}"; do entries "$(dirname "${names[$i]}")" >"$times/folder$i"; done
tidy() { # index
    local folder file
    folder="$(dirname "${names[$1]}")"
    entries "$folder" | grep -vxF -f "$times/folder$1" | while read -r file; do
        rm -f "$folder/$file"
    done || true
}

# Wine's X11 driver gives each top-level X window its Windows title as WM_NAME, which
# window_start matches.
once() { # index: one start of that program, "mapped drawn" milliseconds appended to its file
    if [ "$1" -eq 0 ]; then
        "$start" "Clock yardstick" "$wine" "${names[0]}" 16 >>"$times/$1" 2>/dev/null
    else
        "$start" Stopwatch "$wine" "${names[$1]}" >>"$times/$1" 2>/dev/null
    fi || { echo "no window of ${names[$1]}" >&2; exit 1; }
    tidy "$1"
}

for i in "${!names[@]}"; do once "$i"; done # the desktop up, the files in the page cache
for i in "${!names[@]}"; do : >"$times/$i"; done
for _ in $(seq 1 "$pairs"); do
    for i in "${!names[@]}"; do once "$i"; done
done

start_table "program under Wine ($pairs starts each, in turns)" "$times" "${names[@]}"
