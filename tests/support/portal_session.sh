#!/usr/bin/env bash
# Runs a command on a session bus and an Xvfb display of its own, where the bus starts the
# desktop portal as a KDE Plasma desktop has it: xdg-desktop-portal, its KDE backend and the
# shortcut daemon kglobalaccel5, each when first asked for. Their settings live in a temporary
# folder that goes with the run, so every run starts with no shortcut known.
#
#   portal_session.sh [--no-backend | --no-portal] COMMAND [ARG...]
#
#   --no-backend  the portal runs but finds no backend: it offers no GlobalShortcuts
#   --no-portal   the bus can start nothing: there is no portal at all
#
# The command sees DISPLAY and DBUS_SESSION_BUS_ADDRESS; it exits with the command's status.
# What the bus-started programs print goes to standard error, with the KDE backend's and
# kglobalaccel5's debug lines on, for a failing test's log.
set -euo pipefail

if [ -z "${PORTAL_SESSION_DIR:-}" ]; then
    mode=kde
    case "${1:-}" in
    --no-backend | --no-portal)
        mode="${1#--}"
        shift
        ;;
    esac
    if [ $# -eq 0 ]; then
        echo "usage: $0 [--no-backend | --no-portal] COMMAND [ARG...]" >&2
        exit 2
    fi
    work="$(mktemp -d "${TMPDIR:-/tmp}/portal-session.XXXXXX")"
    cleanup() {
        # The document portal mounts its file system in the runtime folder; it may not have
        # let it go yet.
        if mountpoint -q "$work/runtime/doc" 2>/dev/null; then
            umount -l "$work/runtime/doc" 2>/dev/null || fusermount3 -u -z "$work/runtime/doc" ||
                true
        fi
        rm -rf "$work"
    }
    trap cleanup EXIT
    bus=()
    if [ "$mode" = no-portal ]; then
        # A session bus with no folder of services to start.
        cat >"$work/bus.conf" <<'EOF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
        bus=(--config-file "$work/bus.conf")
    fi
    status=0
    PORTAL_SESSION_DIR="$work" PORTAL_SESSION_MODE="$mode" \
        dbus-run-session "${bus[@]}" -- "$0" "$@" || status=$?
    exit "$status"
fi

# On the new bus.
work="$PORTAL_SESSION_DIR"
mode="$PORTAL_SESSION_MODE"
unset PORTAL_SESSION_DIR PORTAL_SESSION_MODE
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The portal picks its backends by the desktop's name.
export XDG_CURRENT_DESKTOP=KDE

# Xvfb picks a free display and writes its number when it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 600); do
    if [ -s "$work/display" ] || ! kill -0 "$xvfb" 2>/dev/null; then
        break
    fi
    sleep 0.05
done
if ! [ -s "$work/display" ]; then
    echo "$0: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

environment=(DISPLAY XDG_CURRENT_DESKTOP XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
    XDG_RUNTIME_DIR "QT_LOGGING_RULES=xdp-kde-*.debug=true;kf.globalaccel.kglobalacceld.debug=true")
if [ "$mode" = no-backend ]; then
    # The portal reads its backends' descriptions from here: an empty folder leaves it none.
    mkdir -p "$work/no-portals"
    environment+=("XDG_DESKTOP_PORTAL_DIR=$work/no-portals")
fi
# What the bus gives the programs it starts.
dbus-update-activation-environment "${environment[@]}"

status=0
"$@" || status=$?
exit "$status"
