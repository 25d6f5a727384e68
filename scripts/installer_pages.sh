#!/usr/bin/env bash
# Shows each page of the Windows installer as a user sees it, under Wine with its X11 driver
# on a private Xvfb display, and saves a screenshot of each: welcome, license, folder, Start
# menu folder, finish (with its offer to start the program), which it accepts. The progress
# page goes on by itself.
#   scripts/installer_pages.sh INSTALLER OUT_DIR
set -euo pipefail
installer="$(realpath "$1")"
out="$2"
mkdir -p "$out"
prefix="$(mktemp -d)"
source "$(dirname "$0")/../bench/program/xvfb.sh"
start_xvfb
trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$prefix"' EXIT
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
wineserver -w

# Waits until the screen's picture has changed and stopped changing: the next page is drawn.
settled() {
    local last="" now same=0
    for _ in $(seq 1 120); do
        sleep 0.5
        now="$(import -window root -depth 8 rgb:- 2>/dev/null | md5sum)"
        if [ "$now" = "$last" ] && [ "$now" != "${previous:-}" ]; then
            same=$((same + 1))
            [ "$same" -ge 3 ] && break
        else
            same=0
        fi
        last="$now"
    done
    previous="$now"
}

previous="$(import -window root -depth 8 rgb:- 2>/dev/null | md5sum)"  # the empty screen
wine "$installer" >/dev/null 2>&1 &
n=0
for page in welcome license folder start-menu finish; do
    settled
    n=$((n + 1))
    import -window root "$out/$n-$page.png"
    echo "$out/$n-$page.png"
    # Next, I Agree, Next, Install, Finish: each page's default button.
    xdotool key Return
done
wineserver -w
