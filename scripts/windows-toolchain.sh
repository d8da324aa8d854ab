#!/usr/bin/env bash
# The Windows cross toolchain: Debian's mingw-w64 (posix threads) and wine64, and Qt 6.4.2 for
# Windows built from Debian 12's own source tarball (pinned in scripts/windows.lock) against the
# host's Qt 6.4.2 tools. Built once into the cache, under a key of the sources, the configure
# line and the compiler; prints the prefix.
#
#   scripts/windows-toolchain.sh
#
# The +dfsg tarball lacks two things Qt bundles: SQLite (its amalgamation is made here from
# Debian's sqlite3 source) and the tablet header wintab.h (tablet events are left out).
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CACHE="${KESTROVA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrova}"
LOCK="$TOP/scripts/windows.lock"
say() { echo "[windows] $*" >&2; }
die() { echo "[windows] $*" >&2; exit 1; }
. "$TOP/scripts/debian-mirror.sh"

need=()
for p in g++-mingw-w64-x86-64-posix wine64 ninja-build cmake tcl qt6-base-dev-tools zip unzip; do
    dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    say "installing ${need[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${need[@]}" >&2
fi

fetch() { # name -> path of the pinned tarball in the cache
    local path sum
    read -r path sum <<< "$(locked_source "$LOCK" "$1")"
    fetch_pinned "$path" "$sum" "$CACHE/src"
}

QT_OPTS=(-release -no-opengl -no-dbus -no-icu -schannel -qt-sqlite -qt-zlib -qt-libpng -qt-libjpeg
         -qt-freetype -qt-harfbuzz -qt-pcre -no-feature-tabletevent -nomake examples -nomake tests)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
key=$( { cat "$LOCK"; echo "${QT_OPTS[*]}"; echo "$compiler"; cat "$TOP/cmake/mingw-w64.cmake"; } | sha256sum | cut -c1-16)
PREFIX="$CACHE/win/qt-6.4.2-$key"
host_headers() { # the host's header-only libraries the build takes, linked into the prefix
    mkdir -p "$PREFIX/include/kestrova-host"
    ln -sfn /usr/include/nlohmann "$PREFIX/include/kestrova-host/nlohmann"
}
if [ -f "$PREFIX/.complete" ]; then
    host_headers
    printf '%s\n' "$PREFIX"
    exit 0
fi

qt=$(fetch qt6-base)
sqlite=$(fetch sqlite3)
work="$CACHE/win/build-$key"
rm -rf "$work"; mkdir -p "$work"
say "unpacking Qt and SQLite"
tar -C "$work" -xf "$qt"
tar -C "$work" -xf "$sqlite"
src="$work/qtbase-everywhere-src-6.4.2"
# SQLite's amalgamation, where Qt's bundled copy would be.
(cd "$work/sqlite3-3.40.1" && ./configure --quiet >/dev/null && make -s sqlite3.c >/dev/null) || die "cannot make sqlite3.c"
mkdir -p "$src/src/3rdparty/sqlite"
cp "$work/sqlite3-3.40.1/sqlite3.c" "$work/sqlite3-3.40.1/sqlite3.h" "$src/src/3rdparty/sqlite/"
say "configuring Qt for Windows (${QT_OPTS[*]})"
mkdir -p "$work/build"
(cd "$work/build" && "$src/configure" -prefix "$PREFIX" -xplatform win32-g++ -qt-host-path /usr "${QT_OPTS[@]}" \
    -- -DCMAKE_TOOLCHAIN_FILE="$TOP/cmake/mingw-w64.cmake" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    > "$work/configure.log" 2>&1) || { tail -40 "$work/configure.log" >&2; die "Qt's configure failed ($work/configure.log)"; }
say "building Qt for Windows"
cmake --build "$work/build" --parallel > "$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; die "Qt's build failed ($work/build.log)"; }
cmake --install "$work/build" > /dev/null
host_headers
touch "$PREFIX/.complete"
rm -rf "$work"
printf '%s\n' "$PREFIX"
