# Sourced by the scripts that measure the Windows build under Wine, after start_xvfb: exports
# a Wine prefix of the script's own under the build folder, made on first use, with no wine
# server of it left running, and Wine quiet.
use_wine_prefix() { # build_win_dir name
    export WINEPREFIX="$1/bench/program/wineprefix-$2"
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    unset WINEPATH
    if [ ! -d "$WINEPREFIX" ]; then
        mkdir -p "$(dirname "$WINEPREFIX")"
        wineboot -i >/dev/null 2>&1
    fi
    wineserver -k 2>/dev/null || true
    wineserver -w
}
