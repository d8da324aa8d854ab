#!/usr/bin/env bash
# The bench corpus: the photographs listed in bench/corpus.lock, taken from the Debian
# packages named there (the exact versions), each checked against its SHA-256. The same
# files on every machine, whatever is installed.
#
#   bench/corpus.sh DEST [COUNT] [LONG_SIDE]
#
# Copies the first COUNT photos of the list (all by default) into DEST as they are, or with
# LONG_SIDE as PNGs scaled down to at most LONG_SIDE pixels on their long side (made once:
# a PNG already in DEST is kept). The
# packages are downloaded once into the cache (nothing is installed). Exits non-zero, with
# the file named, when a package or a file is not what the list says.
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
DEST=${1:?destination folder}
COUNT=${2:-1000}
SIDE=${3:-}
CACHE="${KESTROVA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrova}/bench-corpus"
mkdir -p "$CACHE" "$DEST"
mapfile -t rows < <(grep -v '^#' "$TOP/bench/corpus.lock" | head -n "$COUNT")
for row in "${rows[@]}"; do
    read -r pkgver sum path _ <<< "$row"
    pkg=${pkgver%%_*}; ver=${pkgver#*_}
    root="$CACHE/$pkgver"
    if [ ! -d "$root" ]; then
        (cd "$CACHE" && apt-get download -q "$pkg=$ver" >/dev/null 2>&1) \
            || { echo "corpus: cannot download $pkg $ver" >&2; exit 1; }
        dpkg-deb -x "$CACHE/${pkg}_${ver}_all.deb" "$root.part" && mv "$root.part" "$root"
        rm -f "$CACHE/${pkg}_${ver}_all.deb"
    fi
    [ "$(sha256sum "$root$path" | cut -c1-64)" = "$sum" ] || { echo "corpus: $path differs from the list" >&2; exit 1; }
    if [ -n "$SIDE" ]; then
        png="$DEST/$(basename "${path%.*}").png"
        [ -e "$png" ] || "$TOP/bin/linux/magick" "$root$path" -resize "${SIDE}x${SIDE}>" "$png"
    else
        [ -e "$DEST/$(basename "$path")" ] || cp "$root$path" "$DEST/"
    fi
done
