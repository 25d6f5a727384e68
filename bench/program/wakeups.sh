#!/usr/bin/env bash
# Runs the real program under Xvfb and reports how often its threads wake (context
# switches per second, from /proc/<pid>/task/*/status) and its CPU share, in four
# states, beside a yardstick measured in the same run: a bare Qt widget repainting a
# clock text every 16 ms (bench/program/ClockYardstick.cpp).
#   bench/program/wakeups.sh [BUILD_DIR] [SECONDS]
# A second program may be measured in the same run, after the first, for a before/after
# comparison:
#   PROGRAM=/other/build/app/stopwatch bench/program/wakeups.sh build 20
# The programs run on a session bus of their own, one after the other: without the bus
# a notice takes the status bar, and the clock is not shown.
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
build="${1:-build}"
seconds="${2:-20}"
programs=("$build/app/stopwatch")
[ -z "${PROGRAM:-}" ] || programs+=("$PROGRAM")
send="$build/tools/stopwatch-send"
yardstick="$build/bench/program/clock_yardstick"
hz="$(getconf CLK_TCK)"

source "$(dirname "$0")/xvfb.sh"
start_xvfb
pids=()
trap 'kill "${pids[@]}" $xvfb 2>/dev/null || true' EXIT

switches() { # pid: "thread count" per thread; the main thread is "GUI", unnamed ones "worker"
    local status
    for status in /proc/"$1"/task/*/status; do
        awk -v main="/proc/$1/task/$1/status" '
            /^Name:/ { name = FILENAME == main ? "GUI" : $2 }
            /ctxt_switches/ { n += $2 }
            END { print name, n }' "$status"
    done | awk -v comm="$(cat /proc/"$1"/comm)" '{ if ($1 == comm) $1 = "worker"; print }'
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Prints "| state | per-thread wake-ups/s | total/s | CPU % |" and sets $total and $cpu.
measure() { # state pid
    local state="$1" pid="$2" before after t0 t1
    before="$(switches "$pid")"
    t0="$(cpu_ticks "$pid")"
    sleep "$seconds"
    after="$(switches "$pid")"
    t1="$(cpu_ticks "$pid")"
    local line
    line="$(awk -v s="$seconds" '
        NR == FNR { b[$1] += $2; next }
        { a[$1] += $2 }
        END {
            for (k in a) { r = (a[k] - b[k]) / s; total += r; parts = parts sprintf("%s %.0f, ", k, r) }
            printf "%.0f|%s", total, substr(parts, 1, length(parts) - 2)
        }' <(echo "$before") <(echo "$after"))"
    total="${line%%|*}"
    cpu="$(awk -v t=$((t1 - t0)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }')"
    printf '| %s | %s | %s | %s %% |' "$state" "${line#*|}" "$total" "$cpu"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

echo "| state | wake-ups/s per thread | wake-ups/s | CPU (one core) | ratio to yardstick (wake-ups, CPU) |"
echo "|---|---|---|---|---|"

report() { # state
    measure "$1" "$pid"
    echo " $(ratio "$total" "$yard_total"), $(ratio "$cpu" "$yard_cpu") |"
}

for program in "${programs[@]}"; do
    [ "${#programs[@]}" -eq 1 ] || echo "| **$program** | | | | |"
    # The yardstick right before each program, so that both meet the same load.
    xdotool mousemove 1023 767
    "$yardstick" 16 >/dev/null 2>&1 &
    pids+=($!)
    sleep 2
    measure "yardstick: bare widget, 16 ms" "${pids[-1]}"
    echo " 1.00, 1.00 |"
    yard_total="$total"
    yard_cpu="$cpu"
    kill "${pids[-1]}"

    "$program" >/dev/null 2>&1 &
    pid=$!
    pids+=("$pid")
    sleep 3
    window="$(xdotool search --all --pid "$pid" --name '^Stopwatch$' | head -1)"
    xdotool mousemove 1023 767

    report "at rest: no watch running, status clock showing"
    "$send" --window "$window" toggle 1 >/dev/null
    report "1 watch running, Normal"
    xdotool windowfocus "$window"
    xdotool key --delay 200 alt+v r Return  # View > Refresh > Fastest, as a user would
    xdotool mousemove 1023 767
    for n in 2 3 4 5 6 7 8; do "$send" --window "$window" toggle "$n" >/dev/null; done
    report "8 watches running, Fastest"
    # A window manager unmaps a minimized window; Xvfb has none, so unmap it the same way.
    xdotool windowunmap "$window"
    report "8 watches running, window minimized (unmapped)"
    # The next program takes the bus name once this one is gone.
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
