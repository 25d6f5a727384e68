#!/usr/bin/env bash
# Runs the real program under Xvfb on a session bus of its own, sends it COUNT method calls
# of SIZE megabytes each (a string where a watch number belongs: each is refused) and
# reports its resident memory before, right after the burst, and once it has been idle
# for a second.
#   bench/program/bus_burst.sh [BUILD_DIR] [COUNT] [SIZE]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
count="${2:-20}"
size="${3:-8}"

source "$(dirname "$0")/xvfb.sh"
start_xvfb
trap 'kill $xvfb 2>/dev/null || true' EXIT

dbus-run-session -- /usr/bin/python3 - "$build/app/stopwatch" "$count" "$size" <<'PY'
import subprocess, sys, time
import dbus

program, count, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def rss_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(l.split()[1]) for l in status if l.startswith("VmRSS")) / 1024

stopwatch = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
bus = dbus.SessionBus()
for _ in range(100):
    if bus.name_has_owner("com.palvoro.Stopwatch"):
        break
    time.sleep(0.1)
time.sleep(1)
before = rss_mib(stopwatch.pid)
payload = "x" * (size << 20)
refused = 0
for _ in range(count):
    try:
        bus.call_blocking("com.palvoro.Stopwatch", "/com/palvoro/Stopwatch",
                          "com.palvoro.Stopwatch", "Start", "s", [payload], timeout=60)
    except dbus.DBusException:
        refused += 1
after = rss_mib(stopwatch.pid)
time.sleep(1)
idle = rss_mib(stopwatch.pid)
stopwatch.kill()
print("| figure | measured |\n|---|---|")
print(f"| {count} calls of {size} MiB, refused | {refused} |")
print(f"| resident memory before, right after, idle 1 s after | "
      f"{before:.1f} MiB, {after:.1f} MiB, {idle:.1f} MiB |")
PY
