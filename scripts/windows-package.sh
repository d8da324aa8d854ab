#!/usr/bin/env bash
# The portable Windows program: one folder with kestrova.exe, kestrova-cli.exe, the Qt and
# mingw-w64 runtime they load, Qt's plugins, the resources and the tools of bin/win, zipped as
# build-win/Kestrova-VERSION-windows-x64.zip with its SHA-256 beside it. Unzipped anywhere it
# runs as it is: nothing is installed and nothing is written outside the user's settings.
#
#   scripts/windows-package.sh        (after scripts/windows-build.sh and scripts/windows-tools.sh)
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
B="$TOP/build-win"
die() { echo "[windows-package] $*" >&2; exit 1; }
PREFIX=$(bash "$TOP/scripts/windows-toolchain.sh")
for f in "$B/src/kestrova.exe" "$B/src/kestrova-cli.exe" "$TOP/bin/win/cjxl.exe"; do
    [ -f "$f" ] || die "$f is missing: run scripts/windows-build.sh and scripts/windows-tools.sh first"
done
version=$(sed -n 's/^project(kestrova VERSION \([0-9.]*\).*/\1/p' "$TOP/CMakeLists.txt")
name="Kestrova-$version-windows-x64"
stage="$B/package/Kestrova"
rm -rf "$B/package"; mkdir -p "$stage"
cp "$B/src/kestrova.exe" "$B/src/kestrova-cli.exe" "$stage/"
x86_64-w64-mingw32-strip "$stage/kestrova.exe" "$stage/kestrova-cli.exe"
for d in Qt6Core Qt6Gui Qt6Widgets Qt6Network Qt6Sql; do cp "$PREFIX/bin/$d.dll" "$stage/"; done
for d in /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll \
         /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll; do
    cp "$d" "$stage/"
done
# Qt looks for its plugins in the program's folder.
for p in platforms/qwindows.dll platforms/qoffscreen.dll sqldrivers/qsqlite.dll styles/qwindowsvistastyle.dll \
         imageformats/qgif.dll imageformats/qico.dll imageformats/qjpeg.dll tls/qschannelbackend.dll; do
    mkdir -p "$stage/$(dirname "$p")"; cp "$PREFIX/plugins/$p" "$stage/$p"
done
cp -r "$TOP/icons" "$TOP/fonts" "$TOP/sounds" "$stage/"
cp "$TOP/LICENSE.txt" "$TOP/LICENSE_3RD_PARTY.txt" "$stage/"
mkdir -p "$stage/bin"; cp -r "$TOP/bin/win" "$stage/bin/win"
(cd "$B/package" && rm -f "$B/$name.zip" && zip -q -r -X "$B/$name.zip" Kestrova)
(cd "$B" && sha256sum "$name.zip" > "$name.zip.sha256")
echo "$B/$name.zip"
