#!/usr/bin/env bash
# Installs into a fresh prefix, moves the prefix elsewhere, and checks that the installed
# programs use the installed resources and tools; validates the desktop and AppStream files.
set -euo pipefail
BUILD=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$BUILD" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"   # relocatable: nothing may point at the first prefix
P="$work/moved"

for f in bin/kestrova bin/kestrova-cli share/kestrova/icons/logo.svg share/kestrova/fonts/Ubuntu-Regular.ttf \
         share/kestrova/sounds/finished.wav share/kestrova/LICENSE.txt share/kestrova/LICENSE_3RD_PARTY.txt \
         lib/kestrova/cjxl lib/kestrova/exiftool/exiftool share/man/man1/kestrova.1.gz \
         share/bash-completion/completions/kestrova-cli share/zsh/vendor-completions/_kestrova-cli \
         share/fish/vendor_completions.d/kestrova-cli.fish share/doc/kestrova/copyright \
         share/applications/org.example.kestrova.desktop share/metainfo/org.example.kestrova.metainfo.xml \
         share/icons/hicolor/scalable/apps/kestrova.svg; do
    [ -e "$P/$f" ] || { echo "missing: $f"; exit 1; }
done
desktop-file-validate "$P/share/applications/org.example.kestrova.desktop"
appstreamcli validate --no-net "$P/share/metainfo/org.example.kestrova.metainfo.xml" >/dev/null

# The installed command-line program converts with the installed tools.
mkdir -p "$work/img"
"$P/lib/kestrova/magick" -size 32x24 gradient: "$work/img/a.png"
out=$("$P/bin/kestrova-cli" --verbose "$work/img" 2>&1)
[ -s "$work/img/a.jxl" ] || { echo "no result"; echo "$out"; exit 1; }
echo "$out" | grep -q "$P/lib/kestrova/cjxl" || { echo "did not use the installed tools"; echo "$out"; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
"$P/bin/kestrova-cli" --version | grep -qF "$version"
# The AppStream release and the manual page carry the project's version too.
grep -qF "<release version=\"$version\"" "$P/share/metainfo/org.example.kestrova.metainfo.xml" \
    || { echo "AppStream release is not $version"; exit 1; }
# Nothing of one architecture under share/.
arch=$(find "$P/share" -type f -exec file {} + | grep -E 'ELF' || true)
[ -z "$arch" ] || { echo "programs under share/: $arch"; exit 1; }
zcat "$P/share/man/man1/kestrova-cli.1.gz" | head -1 | grep -qF "\"Kestrova $version\"" \
    || { echo "manual page is not for $version"; exit 1; }
echo "install: ok"
