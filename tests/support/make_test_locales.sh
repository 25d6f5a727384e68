#!/usr/bin/env bash
# Compiles UTF-8 locales into a folder, for tests that run with LOCPATH pointing there:
# nothing outside the build tree is needed beyond the locale sources of the `locales`
# package. Locales made by an earlier run are kept.
# Usage: make_test_locales.sh folder name...   (name as in /usr/share/i18n/locales: de_DE)
set -euo pipefail
folder="$1"
shift
mkdir -p "$folder"
for name in "$@"; do
    target="$folder/$name.UTF-8"
    [ -d "$target" ] && continue
    # Into a scratch folder first, so an interrupted run leaves no half-made locale.
    rm -rf "$target.part"
    localedef -i "$name" -f UTF-8 "$target.part"
    mv "$target.part" "$target"
done
