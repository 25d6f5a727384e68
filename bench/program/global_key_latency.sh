#!/usr/bin/env bash
# Runs the real program with --global-shortcuts under Xvfb on a session bus of its own and
# prints the median time from a press of Ctrl+Shift+1 (through XTEST) to the counter
# reading of the snapshot line it records, beside the same for `stopwatch-send snap 1` from
# the client's start, as a desktop shortcut bound to it would run it.
#   bench/program/global_key_latency.sh [BUILD_DIR] [PRESSES]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
presses="${2:-20}"

source "$(dirname "$0")/xvfb.sh"
start_xvfb
trap 'kill $xvfb 2>/dev/null || true' EXIT

dbus-run-session -- bash -s "$build" "$presses" <<'SH'
set -euo pipefail
build="$1" presses="$2"
"$build/app/stopwatch" --global-shortcuts >/dev/null 2>&1 &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
send="$build/tools/stopwatch-send"
for _ in $(seq 100); do
    "$send" 9 2>/dev/null && break
    sleep 0.1
done
window="$(xdotool search --pid "$program" --name '^Stopwatch$' | head -1)"
"$build/bench/program/command_burst" "$window" latency "$send" "$presses"
SH
