#!/usr/bin/env bash
# The portable zip (scripts/windows-package.sh) unzipped into a folder of its own and run in a
# Windows of its own (a fresh WINEPREFIX, no WINEPATH): kestrova-cli.exe finds its runtime, its
# plugins and its tools in its folder and converts, names in any script included.
#
#   portable_zip.sh ZIP MAGICK
set -euo pipefail
ZIP=$1 M=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$ZIP" ] || fail "$ZIP is missing (scripts/windows-package.sh makes it)"
W=$(mktemp -d)
trap 'WINEPREFIX="$W/prefix" wineserver -k 2>/dev/null || true; rm -rf "$W"' EXIT
(cd "$W" && unzip -q "$ZIP") || fail "cannot unzip $ZIP"
(cd "$(dirname "$ZIP")" && sha256sum -c --status "$(basename "$ZIP").sha256") || fail "the zip's SHA-256 does not match"
unset WINEPATH QT_PLUGIN_PATH
export WINEPREFIX="$W/prefix" WINEDEBUG=-all LANG=C.UTF-8
mkdir -p "$WINEPREFIX"
timeout 120 /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || true
mkdir -p "$W/photos"
"$M" -size 48x32 gradient:red-blue "$W/photos/фото 📷.png"
"$M" -size 48x32 plasma:fractal -quality 90 "$W/photos/trip.jpg"
win() { printf 'Z:%s' "$1" | tr / '\\'; }
cli="$(win "$W/Kestrova/kestrova-cli.exe")"
version=$(/usr/lib/wine/wine64 "$cli" --version 2>/dev/null | tr -d '\r') || fail "kestrova-cli.exe does not start from the unzipped folder"
[[ "$version" == *"$(basename "$ZIP" | sed 's/^Kestrova-\([0-9.]*\)-.*/\1/')"* ]] || fail "--version says '$version'"
/usr/lib/wine/wine64 "$cli" --quiet -f jxl "$(win "$W/photos/фото 📷.png")" 2>&1 | grep -v 'FS volume label' >&2 || true
/usr/lib/wine/wine64 "$cli" --quiet -f recompress-jpeg "$(win "$W/photos/trip.jpg")" 2>&1 | grep -v 'FS volume label' >&2 || true
[ -s "$W/photos/фото 📷.jxl" ] || fail "no JPEG XL result from the unzipped program"
[ -s "$W/photos/trip.jxl" ] || fail "no recompressed JPEG from the unzipped program"
[ "$(ls -A "$W/photos" | wc -l)" = 4 ] || fail "left behind: $(ls -A "$W/photos")"
echo "ok  the unzipped program converts with its own runtime and tools ($version)"
