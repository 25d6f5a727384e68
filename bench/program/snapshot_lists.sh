#!/usr/bin/env bash
# Runs the real program under Xvfb with auto-show on (as after start-up), fills watch 1's
# snapshot list with LINES posted snapshot commands and reports: how long until all were
# handled, the resident memory per stored line (right after, and once idle for a second),
# the median snapshot round trip on a short
# and on the full list, and Ctrl+A, Ctrl+C of the full list: until the clipboard answers,
# and until a reader has the whole text, beside the same text read from xclip as the owner.
#   bench/program/snapshot_lists.sh [BUILD_DIR] [LINES] [BATCH]
# The commands go out in bursts of BATCH, each waited for before the next; BATCH 0 posts
# them all at once, and the program's resident set then also holds what the X events
# queued meanwhile left in the allocator.
set -euo pipefail
build="${1:-build}"
lines="${2:-1000000}"
batch="${3:-10000}"
program="$build/app/stopwatch"
send="$build/tools/stopwatch-send"
burst="$build/bench/program/command_burst"
short=10
samples=200
no_command=999  # a code without a command: its reply says that everything before it ran

source "$(dirname "$0")/xvfb.sh"
start_xvfb
# The program measured, and a second one whose list stays short: round trips on the two
# are taken in turns, so that both meet the same load on the machine.
"$program" >/dev/null 2>&1 &
pid=$!
"$program" >/dev/null 2>&1 &
reference=$!
trap 'kill $pid $reference $xvfb 2>/dev/null || true' EXIT
sleep 2

rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }
now() { date +%s.%N; }
find_window() { # pid name: waits for the program's window of that title
    local id=""
    for _ in $(seq 1 100); do
        id="$( (xdotool search --all --pid "$1" --name "^$2\$" || true) | head -1)"
        [ -z "$id" ] || break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "no window '$2' of process $1" >&2; exit 1; }
    echo "$id"
}
window="$(find_window "$pid" Stopwatch)"
reference_window="$(find_window "$reference" Stopwatch)"
post() { # window count
    "$burst" "$1" post 1 "$2"
    "$send" --window "$1" --timeout 3600 "$no_command" >/dev/null
}
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)], v[NR] }'; }

for w in "$window" "$reference_window"; do
    "$send" --window "$w" toggle 1 >/dev/null
done
sleep 0.5
post "$reference_window" "$short"
post "$window" "$short"

added=$((lines - short))
rss_before="$(rss_kib)"
start="$(now)"
left="$added"
while [ "$left" -gt 0 ]; do
    step=$([ "$batch" -gt 0 ] && [ "$batch" -lt "$left" ] && echo "$batch" || echo "$left")
    post "$window" "$step"
    left=$((left - step))
done
handled="$(now)"
rss_after="$(rss_kib)"
sleep 1
rss_idle="$(rss_kib)"

full_times="$(mktemp)"
short_times="$(mktemp)"
for _ in $(seq 1 $((samples / 20))); do
    "$burst" "$window" time 1 20 >>"$full_times"
    "$burst" "$reference_window" time 1 20 >>"$short_times"
done
read -r full_median full_max < <(median "$full_times")
read -r short_median short_max < <(median "$short_times")
rm -f "$full_times" "$short_times"
kill "$reference"

# Ctrl+A, Ctrl+C in the list of the viewer's tab #1. Nothing owns the clipboard before,
# so the first answer comes from the program, once it has the text.
viewer="$(find_window "$pid" "View Snapshot")"
xdotool windowfocus --sync "$viewer"
xdotool mousemove --window "$viewer" --sync 296 150 click 1
expected=$((lines + samples - 1))  # newlines between the lines of the list
deadline=$(($(date +%s) + 300))
copy_start="$(now)"
xdotool key --clearmodifiers ctrl+a ctrl+c
until xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1; do
    [ "$(date +%s)" -le "$deadline" ] || break
done
answered="$(now)"
copied=0
until [ "$copied" -ge "$expected" ] || [ "$(date +%s)" -gt "$deadline" ]; do
    copied="$( (xclip -o -selection clipboard 2>/dev/null || true) | wc -l)"
done
[ "$copied" -ge "$expected" ] || echo "the clipboard never held the whole list ($copied lines)" >&2
whole="$(now)"

# The yardstick: the same text read from another clipboard owner, xclip itself.
text="$(mktemp)"
xclip -o -selection clipboard >"$text"
kill "$pid"
xclip -i -quiet -selection clipboard "$text" 2>/dev/null &
owner=$!
until timeout 5 xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1; do sleep 0.01; done
yard_start="$(now)"
copied=0
until [ "$copied" -ge "$expected" ] || [ "$(date +%s)" -gt "$deadline" ]; do
    copied="$( (xclip -o -selection clipboard 2>/dev/null || true) | wc -l)"
done
yard_whole="$(now)"
kill "$owner" 2>/dev/null || true
rm -f "$text"

awk -v lines="$lines" -v added="$added" -v batch="$batch" -v start="$start" \
    -v handled="$handled" -v before="$rss_before" -v after="$rss_after" -v idle="$rss_idle" -v sm="$short_median" \
    -v sx="$short_max" -v fm="$full_median" -v fx="$full_max" -v cs="$copy_start" \
    -v ca="$answered" -v cw="$whole" -v ys="$yard_start" -v yw="$yard_whole" \
    -v short="$short" -v samples="$samples" 'BEGIN {
    printf "| figure | measured |\n|---|---|\n"
    printf "| %d posted snapshot commands (bursts of %s), handled after | %.1f s (%.0f /s) |\n", added, batch == 0 ? "all" : batch, handled - start, added / (handled - start)
    printf "| resident memory per stored line | %.0f bytes (%.0f -> %.0f MiB) |\n", (after - before) * 1024 / added, before / 1024, after / 1024
    printf "| the same once idle for a second | %.0f bytes (%.0f MiB) |\n", (idle - before) * 1024 / added, idle / 1024
    printf "| snapshot round trip, %d to %d lines (median, slowest) | %.3f ms, %.3f ms |\n", short, short + samples, sm, sx
    printf "| snapshot round trip, %d to %d lines (median, slowest) | %.3f ms, %.3f ms |\n", lines, lines + samples, fm, fx
    printf "| ratio of the medians | %.2f |\n", fm / sm
    printf "| Ctrl+A, Ctrl+C of %d lines until the clipboard answers | %.2f s |\n", lines + samples, ca - cs
    printf "| the same until a reader (xclip) has the whole text | %.2f s |\n", cw - cs
    printf "| of which the reading, once the clipboard answered | %.2f s |\n", cw - ca
    printf "| yardstick: the same text read from xclip as the clipboard owner | %.2f s |\n", yw - ys
    printf "| ratio of the readings | %.2f |\n", (cw - ca) / (yw - ys)
}'
