#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Stopwatch need.
# Only what is missing is installed; sudo is used when not root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-l10n-tools qt6-translations-l10n gettext
    libx11-dev libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev libsystemd-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool libglib2.0-bin
    fonts-dejavu-core fonts-wqy-microhei locales
    python3 python3-fonttools python3-dbus
    librsvg2-bin desktop-file-utils appstream groff-base man-db dpkg-dev file
    at-spi2-core python3-pyatspi dbus-daemon
    mingw-w64 wine wine64 googletest nsis openbox lintian xclip
    python3-pefile imagemagick strace stress-ng
    xdg-desktop-portal xdg-desktop-portal-kde libkf5globalaccel-bin po4a
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
