#!/usr/bin/env bash
# Times the program's start beside a bare Qt clock's (bench/program/ClockYardstick.cpp):
# from the moment each is executed until its main window is mapped, and until the first
# frame is drawn in it (what the user waits for: a window may be mapped long before it
# shows anything), on a private Xvfb and a session bus of the script's own, as a desktop
# has one. The two start in turns, PAIRS times, so that both meet the same load; the
# script prints the medians of both figures and their ratios to the bare clock's.
#   bench/program/start_time.sh [BUILD_DIR] [PAIRS]
# A second program may be timed in the same turns, for a before/after comparison:
#   PROGRAM=/other/build/app/stopwatch bench/program/start_time.sh build 20
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
build="${1:-build}"
pairs="${2:-20}"
yardstick="$build/bench/program/clock_yardstick"
start="$build/bench/program/window_start"
names=(yardstick "$build/app/stopwatch")
[ -z "${PROGRAM:-}" ] || names+=("$PROGRAM")

source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/start_table.sh"
start_xvfb
trap 'kill $xvfb 2>/dev/null || true' EXIT
times="$(mktemp -d)"

once() { # index: one start of that program, its two figures appended to its file
    if [ "$1" -eq 0 ]; then
        "$start" "Clock yardstick" "$yardstick" 16 >>"$times/0" 2>/dev/null
    else
        "$start" Stopwatch "${names[$1]}" >>"$times/$1" 2>/dev/null
    fi
}

for i in "${!names[@]}"; do once "$i"; done  # the files in the page cache, not counted
rm -f "$times"/*
for _ in $(seq 1 "$pairs"); do
    for i in "${!names[@]}"; do once "$i"; done
done

start_table "program ($pairs starts each, in turns)" "$times" "${names[@]}"
rm -r "$times"
