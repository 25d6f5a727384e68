#!/usr/bin/env bash
# Qt for 64-bit Windows, built once per machine from Debian's own qt6-base source with the
# mingw-w64 toolchain (posix threads) that builds the program, and kept in a cache named after
# the Qt version and the toolchain. Prints the install prefix. A prefix counts only when its
# stamp, written last, is there: an interrupted build starts over.
#
# Only what the program and its tests need is configured: Core, Gui, Widgets and Test, the
# windows and offscreen platform plugins and the Windows style. The host tools (moc, rcc, uic)
# are Debian's qt6-base-dev-tools, of the same version.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
toolchain="$top/cmake/mingw-w64-x86_64.cmake"

qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    # Debian's host tools, of the same version, run the code generators.
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    # Nothing of the target system but what Windows has: the libraries Qt bundles.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF -DINPUT_openssl=no
    # Modules the program does not use.
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF
    # The program paints with the raster engine only.
    -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    # With OpenGL off, the windows plugin does not compile with dynamic GL on.
    -DFEATURE_dynamicgl=OFF
    # A second copy of the windows plugin's sources, for a paint engine the program never picks.
    -DFEATURE_direct2d=OFF
    # Debian's source lacks src/3rdparty/wintab, which tablet events need.
    -DFEATURE_tabletevent=OFF
    # Image formats the program's resources do not use (they are PNG).
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
)

# Qt 6.4 builds the DirectWrite font database into Gui only with direct2d, yet the windows
# plugin refers to it whenever DirectWrite 3 is there. The plugin keeps its default, GDI's
# font database, which is the one that sees fonts registered with AddFontResource.
patch_source() { # src
    local integration="$1/src/plugins/platforms/windows/qwindowsintegration.cpp"
    sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' "$integration"
    [ "$(grep -c '^#if QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)$' "$integration")" -eq 2 ]
}

deb_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
qt_version="${deb_version%%+*}"
gcc_version="$(x86_64-w64-mingw32-g++-posix -dumpversion)"
gcc_version="${gcc_version%-posix}"
# The prefix's name carries a hash of everything else the build depends on, so that a change
# of an option, the patch or the toolchain file builds anew instead of reusing an old build.
recipe="$({ declare -p qt_options; declare -f patch_source; cat "$toolchain"; } | sha256sum)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/stopwatch"
prefix="$cache/qt-$qt_version-mingw-w64-gcc$gcc_version-posix-${recipe:0:12}"
stamp="$prefix/.complete"
# One build per prefix at a time: a second caller waits for the first and takes its result.
mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9
if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

log() { echo "qt-windows: $*" >&2; }
work="$prefix.work"
rm -rf "$work" "$prefix"
mkdir -p "$work"
started=$SECONDS

# The source package, from the machine's own archive: a private copy of its apt sources
# with deb-src in place of deb, so that the system's own lists stay as they are.
log "fetching qt6-base $deb_version source"
mkdir -p "$work/apt/sources" "$work/apt/lists/partial"
# Every format apt reads: deb822 *.sources, one-line *.list, and sources.list itself.
for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$work/apt/sources/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$work/apt/sources/line-$(basename "$f" .list).list"
done
apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/sources"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
    -o APT::Sandbox::User=root)
mkdir -p "$work/apt/cache/archives/partial"
apt-get "${apt_private[@]}" -qq update >&2
# The archive keeps only the current version of a package: once qt6-base moves on, the
# machine's qt6-base-dev (whose host tools must match) has to move with it.
offered="$(apt-cache "${apt_private[@]}" showsrc qt6-base 2>/dev/null | sed -n 's/^Version: //p' | sort -u)"
if ! grep -qxF -- "$deb_version" <<<"$offered"; then
    log "qt6-base $deb_version source is not in the archive (it offers: $(paste -sd ' ' <<<"${offered:-nothing}"));" \
        "run 'apt-get update && apt-get install qt6-base-dev qt6-base-dev-tools' and try again"
    exit 1
fi
(cd "$work" && apt-get "${apt_private[@]}" -qq source --download-only "qt6-base=$deb_version" >&2)
# apt checked the files against the archive's signed index; dpkg-source checks the tarballs
# against the .dsc once more (the uploader's own signature needs a keyring, and only warns).
dpkg-source -x "$work"/qt6-base_*.dsc "$work/src" >&2
patch_source "$work/src"
# The toolchain the program is built with, travelling with the prefix: Qt's generated
# toolchain file names it.
mkdir -p "$prefix"
cp "$toolchain" "$prefix/mingw-w64-x86_64-posix.cmake"

log "configuring"
cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64-posix.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_options[@]}" >"$work/configure.log" 2>&1 ||
    {
        tail -n 40 "$work/configure.log" >&2
        exit 1
    }
log "building (about 40 minutes on two cores)"
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 ||
    {
        grep -m 20 -B 2 -A 8 'error' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2
        exit 1
    }
cmake --install "$work/build" >"$work/install.log" 2>&1
rm -rf "$work"
log "built in $((SECONDS - started)) s"
date -u +%FT%TZ >"$stamp"
echo "$prefix"
