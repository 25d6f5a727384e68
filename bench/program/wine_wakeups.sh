#!/usr/bin/env bash
# The Windows program under Wine (X11 driver, a private Xvfb display with openbox as its window
# manager), beside the bare Qt clock built with the same Qt for Windows: how often the program's
# threads and the wine server wake (context switches per second, from
# /proc/<pid>/task/*/status) and how many system calls both make per second (strace -c -f).
# Each program runs alone with a wine server of its own, started fresh for it.
#   bench/program/wine_wakeups.sh [BUILD_WIN_DIR] [SECONDS]
# A second build may be measured in the same run for a before/after comparison:
#   PROGRAM=/other/build-win/bin/stopwatch.exe bench/program/wine_wakeups.sh build-win 10
set -euo pipefail
build="$(realpath "${1:-build-win}")"
seconds="${2:-10}"
bin="$build/bin"
program="$(realpath "${PROGRAM:-$bin/stopwatch.exe}")"
send="$(dirname "$program")/stopwatch-send.exe"
yardstick="$bin/clock_yardstick.exe"

source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/wine_prefix.sh"
start_xvfb
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
pid=""
trap 'wineserver -k 2>/dev/null || true; kill $wm $xvfb 2>/dev/null || true' EXIT
use_wine_prefix "$build" wakeups

# The process of this prefix whose command line matches a pattern: the wine server
# (each prefix has its own) or a program, which Wine starts apart from the launcher.
prefix_pid() { # pattern
    local candidate
    for candidate in $(pgrep -f "$1" || true); do
        if tr '\0' '\n' <"/proc/$candidate/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
            echo "$candidate"
            return
        fi
    done
}

# "thread count" per thread of a process: the first thread is "main", the others by name.
switches() { # pid label
    local status
    for status in /proc/"$1"/task/*/status; do
        awk -v main="/proc/$1/task/$1/status" -v label="$2" '
            /^Name:/ { name = FILENAME == main ? "main" : $2 }
            /ctxt_switches/ { n += $2 }
            END { print label ":" name, n }' "$status" 2>/dev/null || true
    done
}

# Prints "| what | state | program per thread | program | server | both | syscalls/s | ratio |"
# and sets $both and $calls; the ratio is of both figures to those of the row named by `base`
# (its $both and $calls), when given.
measure() { # what state program_pid [base_both base_calls]
    local what="$1" state="$2" app="$3" server before after line ratio=""
    # A process that is gone would read as one that never wakes.
    [ -n "$app" ] && [ -d "/proc/$app" ] || { echo "no process for $what, $state" >&2; exit 1; }
    server="$(prefix_pid '^/usr/lib/wine/wineserver')"
    before="$(switches "$app" program; switches "$server" server)"
    sleep "$seconds"
    after="$(switches "$app" program; switches "$server" server)"
    line="$(awk -v s="$seconds" '
        NR == FNR { b[$1] += $2; next }
        { a[$1] += $2 }
        END {
            for (k in a) {
                r = (a[k] - b[k]) / s
                if (k ~ /^program:/) {
                    program += r
                    if (r >= 1) parts = parts sprintf("%s %.0f, ", substr(k, 9), r)
                } else {
                    server += r
                }
            }
            printf "%.0f|%.0f|%.0f|%s", program, server, program + server, substr(parts, 1, length(parts) - 2)
        }' <(echo "$before") <(echo "$after"))"
    IFS='|' read -r app_total server_total both threads <<<"$line"
    # A program asleep the whole window (minimized, nothing to draw) has no thread to list.
    threads="${threads:-every thread under 1}"
    # System calls of the program and the server together, counted apart from the wake-ups
    # since tracing itself makes the traced threads switch.
    local trace
    trace="$(mktemp)"
    timeout -s INT "$seconds" strace -c -f -qq -p "$app" -p "$server" -o "$trace" || true
    calls="$(awk '$NF == "total" { print $4 }' "$trace")"
    rm -f "$trace"
    calls="$(awk -v c="${calls:-0}" -v s="$seconds" 'BEGIN { printf "%.0f", c / s }')"
    if [ $# -ge 5 ]; then
        ratio="$(awk -v b="$both" -v c="$calls" -v bb="$4" -v bc="$5" \
            'BEGIN { printf "%.2f × / %.2f ×", b / (bb ? bb : 1), c / (bc ? bc : 1) }')"
    fi
    printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' "$what" "$state" "$threads" "$app_total" \
        "$server_total" "$both" "$calls" "$ratio"
}

# Starts a Windows program with a fresh wine server and waits for its window.
start() { # title exe [args]
    local title="$1"
    shift
    wineserver -k 2>/dev/null || true
    wineserver -w
    wine "$@" >/dev/null 2>&1 &
    window=""
    for _ in $(seq 1 240); do
        window="$(xdotool search --name "^$title\$" 2>/dev/null | head -1 || true)"
        [ -n "$window" ] && break
        sleep 0.25
    done
    [ -n "$window" ] || { echo "no window '$title'" >&2; exit 1; }
    # The program's own process has the path it was started with for a command line, a Unix
    # or a Windows one; the launcher's starts with "wine".
    pid="$(prefix_pid "^(/|[A-Za-z]:).*[\\\\/]$(basename "$1")")"
    xdotool mousemove 1023 767
    sleep 3  # start-up done: the window drawn, the font registered
}

stop() {
    wineserver -k 2>/dev/null || true
    wineserver -w
}

echo "| program | state | program wake-ups/s per thread | program | wine server | both | system calls/s (both) | ratio of both / of calls |"
echo "|---|---|---|---|---|---|---|---|"
start "Clock yardstick" "$yardstick" 16
measure "bare Qt clock, 16 ms" "at rest" "$pid"
clock=("$both" "$calls")
stop
start "Clock yardstick" "$yardstick" 0
xdotool windowminimize --sync "$window"
measure "idle Qt window" "minimized" "$pid"
idle=("$both" "$calls")
stop

start "Stopwatch" "$program"
measure "stopwatch.exe" "at rest: no watch running" "$pid" "${clock[@]}"
wine "$send" toggle 1 >/dev/null 2>&1
measure "stopwatch.exe" "1 watch running" "$pid" "${clock[@]}"
for n in 2 3 4 5 6 7 8; do wine "$send" toggle "$n" >/dev/null 2>&1; done
measure "stopwatch.exe" "8 watches running" "$pid" "${clock[@]}"
xdotool windowminimize --sync "$window"
measure "stopwatch.exe" "8 watches running, minimized" "$pid" "${idle[@]}"
wine "$send" --post stop-all >/dev/null 2>&1 || true
stop
