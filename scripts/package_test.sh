#!/usr/bin/env bash
# Makes the Debian package from a build folder, has lintian check it, installs it with
# apt-get, checks that an upgrade would not replace it with Debian's unrelated "stopwatch"
# package, starts the installed program under Xvfb, drives it with the installed
# stopwatch-send, checks the launcher entry and the icon it shows, then purges the package
# and checks that nothing is left behind. Needs root and apt's package lists (apt-get
# update); the build must be configured with the prefix the package installs to
# (-DCMAKE_INSTALL_PREFIX=/usr).
set -euo pipefail
build="$(cd "${1:?usage: package_test.sh BUILD-DIR}" && pwd)"
id="$(sed -n 's/^STOPWATCH_APP_ID:STRING=//p' "$build/CMakeCache.txt")"
prefix="$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")"
package="$(sed -n 's/^STOPWATCH_PACKAGE:STRING=//p' "$build/CMakeCache.txt")"
docs="$prefix/share/doc/$package"
fail() { echo "package_test: $*" >&2; exit 1; }
state() { dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || echo not-installed; }
export DEBIAN_FRONTEND=noninteractive

# A run that stopped half-way must not leave the package for the next one.
trap '[ "$(state)" = not-installed ] || apt-get purge -y -qq "$package" >/dev/null' EXIT
[ "$(state)" = not-installed ] || apt-get purge -y -qq "$package" >/dev/null
rm -f "$build/${package}"_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build/${package}"_*.deb)"
echo "== $deb"
dpkg-deb --field "$deb" Depends Recommends Conflicts

# Debian's own checker: errors and warnings fail, and so do the hardening notes; the rest
# is shown.
tags="$(lintian --display-level '>=pedantic' --fail-on none "$deb")"
[ -z "$tags" ] || echo "$tags"
! grep -E '^[EW]: |hardening-no-|binary-has-unneeded-section' <<<"$tags" ||
    fail "lintian found errors, warnings or missing hardening"
echo "== lintian: no errors, no warnings, hardened"

# The check below means nothing unless apt knows the archive's package of that name.
apt-cache show stopwatch >/dev/null 2>&1 ||
    fail "apt does not know Debian's stopwatch package (run apt-get update)"

marker="$(mktemp)"
sleep 1  # the marker's time must lie before anything the package makes
apt-get install -y -qq "$deb" >/dev/null
mapfile -t files < <(dpkg -L "$package")

# An upgrade must neither install Debian's stopwatch over ours nor remove ours.
upgrade="$(apt-get -s -o Debug::NoLocking=1 upgrade)"
! grep -E "^(Inst|Remv|Conf) ($package|stopwatch) " <<<"$upgrade" ||
    fail "an upgrade would replace the package: $(grep -E "^(Inst|Remv) " <<<"$upgrade")"
echo "== apt-get upgrade leaves $package alone"

desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
[ "$(command -v stopwatch)" = "$prefix/bin/stopwatch" ] || fail "stopwatch is not on the PATH"
grep -qx "Exec=stopwatch" "$desktop" || fail "the launcher does not start stopwatch"
grep -qx "Icon=$id" "$desktop" || fail "the launcher's icon is not $id"
for icon in scalable/apps/$id.svg 48x48/apps/$id.png 256x256/apps/$id.png; do
    [ -f "$prefix/share/icons/hicolor/$icon" ] || fail "no icon $icon"
done
[ -f "$docs/guide.html" ] || fail "no user guide"
for picture in main viewer about; do
    [ -f "$docs/images/$picture.png" ] || fail "no picture $picture.png beside the guide"
done
# Each finished language: its guide with its own pictures, and its man pages where man
# looks for that language.
mapfile -t languages < <(grep . "$build/doc/languages.txt" || true)
for language in "${languages[@]}"; do
    [ -f "$docs/$language/guide.html" ] || fail "no user guide in $language"
    for picture in main viewer about; do
        [ -f "$docs/$language/images/$picture.png" ] || fail "no picture $picture.png beside the $language guide"
    done
    for page in stopwatch stopwatch-send; do
        [ "$(man -L "$language" -w "$page")" = "$prefix/share/man/$language/man1/$page.1.gz" ] ||
            fail "man -L $language $page does not find the $language page"
    done
done
echo "== guides and man pages in: ${languages[*]}"
[ -f "$docs/copyright" ] || fail "no license"
[ -f "$prefix/share/dbus-1/interfaces/$id.xml" ] || fail "no description of the bus interface"

# The installed program under Xvfb, driven by the installed client.
cat > "$marker.run" <<RUN
set -euo pipefail
HOME="\$(mktemp -d)" stopwatch &
program=\$!
trap 'kill \$program 2>/dev/null || true' EXIT
for _ in \$(seq 100); do
    stopwatch-send --timeout 1 snap all 2>/dev/null && break
    sleep 0.1
done
stopwatch-send start 1
stopwatch-send snap 1
stopwatch-send stop-all
stopwatch-send lines 1 | grep -q '^STOP     = ' || { echo "no stop line read back over the bus" >&2; exit 1; }
! ls "$prefix/bin" | grep -i digiru || { echo "font files beside the installed program" >&2; exit 1; }
# The desktop matches the window to its launcher entry by the window's class, and shows the
# icon the window carries: the installed one has a 256-pixel size, the built-in one has not.
# The main window, not the snapshot viewer that the snapshots opened: same class, own title.
window="\$(xdotool search --all --onlyvisible --class --name '^Stopwatch\$' | sed -n 1p)"
class="\$(grep '^StartupWMClass=' "$desktop" | cut -d= -f2)"
xprop -id "\$window" WM_CLASS | grep -q "\"\$class\"\$" || { echo "window class is not \$class" >&2; exit 1; }
# Read whole before searching: grep -q would stop reading, and under pipefail the writer's
# broken pipe would fail the check.
icons="\$(xprop -len 100000000 -id "\$window" _NET_WM_ICON)"
grep -q 'Icon (256 x 256)' <<<"\$icons" || { echo "window shows no installed icon" >&2; exit 1; }
RUN
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- \
    env QT_QPA_PLATFORM=xcb bash "$marker.run"
echo "== installed program answered stopwatch-send"

apt-get purge -y -qq "$package" >/dev/null
[ "$(state)" = not-installed ] || fail "still $(state) after purge"
for f in "${files[@]}"; do
    [ -d "$f" ] || [ ! -e "$f" ] || fail "left behind: $f"
done
# Caches that other packages' triggers rebuild after any install or removal are not ours.
left="$(find "$prefix" /etc /opt -xdev -newer "$marker" -type f 2>/dev/null |
    grep -v -e '/icon-theme\.cache$' -e '/mimeinfo\.cache$' -e '/ld\.so\.cache$' || true)"
rm -f "$marker" "$marker.run"
[ -z "$left" ] || fail "left behind: $left"
echo "== purged, nothing left behind"
