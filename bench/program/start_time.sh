#!/usr/bin/env bash
# Times the program's start beside a bare Qt clock's (bench/program/ClockYardstick.cpp):
# from the moment each is executed until its main window is mapped, on a private Xvfb and
# a session bus of the script's own, as a desktop has one. The two start in turns, PAIRS
# times, so that both meet the same load; the script prints both medians and their ratio.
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
start_xvfb
trap 'kill $xvfb 2>/dev/null || true' EXIT
times="$(mktemp -d)"

once() { # index: one start of that program, its milliseconds appended to its file
    if [ "$1" -eq 0 ]; then
        "$start" "Clock yardstick" "$yardstick" 16 >>"$times/0" 2>/dev/null
    else
        "$start" Stopwatch "${names[$1]}" >>"$times/$1" 2>/dev/null
    fi
}

for i in "${!names[@]}"; do once "$i" >/dev/null; done  # the files in the page cache
for _ in $(seq 1 "$pairs"); do
    for i in "${!names[@]}"; do once "$i"; done
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
yard="$(median "$times/0")"
echo "| program (exec to main window mapped, $pairs starts each, in turns) | median | ratio to yardstick |"
echo "|---|---|---|"
echo "| yardstick: bare Qt clock | $yard ms | 1.00 |"
for i in "${!names[@]}"; do
    [ "$i" -gt 0 ] || continue
    m="$(median "$times/$i")"
    echo "| ${names[$i]} | $m ms | $(awk -v a="$m" -v b="$yard" 'BEGIN { printf "%.2f", a / b }') |"
done
rm -r "$times"
