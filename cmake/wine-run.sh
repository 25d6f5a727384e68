#!/usr/bin/env bash
# wine-run.sh PREFIX [--dll-path DIR[:DIR]...] PROGRAM [ARG]...: runs a Windows executable
# under Wine in PREFIX, made on first use, finding DLLs also in the folders given. Wine's null
# display driver gives real windows and message queues without an X server.
set -euo pipefail
export WINEPREFIX="$1"
shift
if [ "${1:-}" = --dll-path ]; then
    IFS=: read -r -a dll_dirs <<<"$2"
    shift 2
    # Windows paths on Wine's Z: drive, which is the Unix root.
    for dir in "${dll_dirs[@]}"; do
        WINEPATH="${WINEPATH:+$WINEPATH;}Z:${dir//\//\\}"
    done
    export WINEPATH
fi
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
unset DISPLAY WAYLAND_DISPLAY
# Wine keeps QT_* variables, which belong to the host's Qt, from Windows programs, unless
# they come as WINEQT_*: the ones a test sets are meant for the Qt under test.
for name in $(compgen -e | grep '^QT_' || true); do
    export "WINE$name=${!name}"
done
# Qt writes its messages, and QtTest its results, to a debugger rather than to a console it
# does not see: here they go to the output.
export WINEQT_FORCE_STDERR_LOGGING=1
# On the offscreen platform Qt for Windows reads its fonts from one folder, not the system's:
# the host's DejaVu fonts, the ones the Linux tests get from fontconfig.
export WINEQT_QPA_FONTDIR="Z:/usr/share/fonts/truetype/dejavu"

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
