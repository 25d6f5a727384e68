#!/usr/bin/env bash
# Runs the real program under Xvfb and reports its CPU share (percent of one core,
# from /proc) and resident memory over a window of time, with 1 and with 8 watches
# running, at refresh divisors 1 (Fastest) and 7 (Normal).
#   bench/program/cpu_share.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build="${1:-build}"
seconds="${2:-20}"
program="$build/app/stopwatch"
send="$build/tools/stopwatch-send"
hz="$(getconf CLK_TCK)"

source "$(dirname "$0")/xvfb.sh"
start_xvfb
trap 'kill $xvfb 2>/dev/null || true' EXIT

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }

measure() { # watches divisor
    local watches="$1" divisor="$2"
    "$program" >/dev/null 2>&1 &
    local pid=$!
    sleep 2
    if [ "$divisor" = 1 ]; then
        # View > Refresh > Fastest, through the keyboard as a user would.
        local window
        window="$(xdotool search --name '^Stopwatch$' | head -1)"
        xdotool windowfocus "$window"
        xdotool key --delay 200 alt+v r Return
    fi
    for n in $(seq 1 "$watches"); do "$send" toggle "$n" >/dev/null; done
    sleep 1
    local before after
    before="$(cpu_ticks "$pid")"
    sleep "$seconds"
    after="$(cpu_ticks "$pid")"
    local rss
    rss="$(rss_kib "$pid")"
    "$send" --post stop-all >/dev/null || true
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v w="$watches" -v d="$divisor" -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
        -v rss="$rss" 'BEGIN { printf "| %d | %d | %.1f %% | %.1f MiB |\n", w, d, 100 * t / hz / s, rss / 1024 }'
}

echo "| watches running | divisor | CPU (one core) | resident memory |"
echo "|---|---|---|---|"
for watches in 1 8; do
    for divisor in 1 7; do
        measure "$watches" "$divisor"
    done
done
