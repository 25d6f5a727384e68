#!/usr/bin/env bash
# Runs the real program under Xvfb with auto-show on (as after start-up), fills watch 1's
# snapshot list with LINES posted snapshot commands and reports: how long until all were
# handled, the resident memory per stored line, the median snapshot round trip on a short
# and on the full list, and how long Ctrl+A, Ctrl+C of the full list takes until the
# clipboard hands over the whole text.
#   bench/program/snapshot_lists.sh [BUILD_DIR] [LINES]
set -euo pipefail
build="${1:-build}"
lines="${2:-1000000}"
program="$build/app/stopwatch"
send="$build/tools/stopwatch-send"
burst="$build/bench/program/command_burst"
short=10
samples=100
no_command=999  # a code without a command: its reply says that everything before it ran

export DISPLAY=":$((90 + RANDOM % 100))"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
"$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid $xvfb 2>/dev/null || true' EXIT
sleep 2

rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }
now() { date +%s.%N; }
window="$(xdotool search --name '^Stopwatch$' | head -1)"

"$send" start 1 >/dev/null
sleep 0.5
"$burst" "$window" post 1 "$short"
"$send" "$no_command" >/dev/null
read -r short_median short_max < <("$burst" "$window" time 1 "$samples")

stored=$((short + samples))
rss_before="$(rss_kib)"
start="$(now)"
"$burst" "$window" post 1 $((lines - stored))
"$send" --timeout 3600 "$no_command" >/dev/null
handled="$(now)"
rss_after="$(rss_kib)"

read -r full_median full_max < <("$burst" "$window" time 1 "$samples")

# Ctrl+A, Ctrl+C in the list of the viewer's tab #1, then read the clipboard until the
# whole list arrives.
viewer="$(xdotool search --name '^View Snapshot$' | head -1)"
xdotool windowfocus --sync "$viewer"
xdotool mousemove --window "$viewer" --sync 296 150 click 1
expected=$((lines + samples - 1))  # newlines between the lines of the list
copy_start="$(now)"
deadline=$(($(date +%s) + 120))
xdotool key --clearmodifiers ctrl+a ctrl+c
copied=0
until [ "$copied" -ge "$expected" ]; do
    copied="$( (xclip -o -selection clipboard 2>/dev/null || true) | wc -l)"
    if [ "$(date +%s)" -gt "$deadline" ]; then
        echo "clipboard never held the whole list ($copied lines)" >&2
        break
    fi
done
copy_end="$(now)"

awk -v lines="$lines" -v added=$((lines - stored)) -v start="$start" -v handled="$handled" \
    -v before="$rss_before" -v after="$rss_after" -v sm="$short_median" -v sx="$short_max" \
    -v fm="$full_median" -v fx="$full_max" -v cs="$copy_start" -v ce="$copy_end" \
    -v short="$short" -v samples="$samples" 'BEGIN {
    printf "| figure | measured |\n|---|---|\n"
    printf "| %d posted snapshot commands, handled after | %.1f s (%.0f /s) |\n", added, handled - start, added / (handled - start)
    printf "| resident memory per stored line | %.0f bytes (%.0f -> %.0f MiB) |\n", (after - before) * 1024 / added, before / 1024, after / 1024
    printf "| snapshot round trip, %d to %d lines (median, slowest) | %.3f ms, %.3f ms |\n", short, short + samples, sm, sx
    printf "| snapshot round trip, %d lines on (median, slowest) | %.3f ms, %.3f ms |\n", lines, fm, fx
    printf "| ratio of the medians | %.2f |\n", fm / sm
    printf "| Ctrl+A, Ctrl+C of %d lines until the clipboard gives them all | %.2f s |\n", lines + samples, ce - cs
}'
