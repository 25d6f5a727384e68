#!/usr/bin/env bash
# wine-run.sh PREFIX PROGRAM [ARG]...: runs a Windows executable under Wine in PREFIX,
# made on first use. Wine's null display driver gives real windows and message queues
# without an X server.
set -euo pipefail
export WINEPREFIX="$1"
shift
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
unset DISPLAY WAYLAND_DISPLAY

if [ ! -f "$WINEPREFIX/.stopwatch-ready" ]; then
    (
        # Builds and tests start several of us at once; one makes the prefix.
        flock 9
        if [ ! -f "$WINEPREFIX/.stopwatch-ready" ]; then
            wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
            wineserver -w
            touch "$WINEPREFIX/.stopwatch-ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
