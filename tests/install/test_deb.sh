#!/usr/bin/env bash
# The Debian package as a user gets it: built with CPack, checked by lintian (no errors),
# installed with apt-get, used from /usr/bin (a conversion with each kind of bundled tool, the
# tools' own check, the completions and manual pages), then purged, leaving nothing behind.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "package: needs root to install, skipped"; exit 77; }
work=$(mktemp -d)
cleanup() {
    if dpkg-query -W -f='${Status}' kestrova 2>/dev/null | grep -q 'install ok'; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q kestrova >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package: $*"; exit 1; }

rm -f "$BUILD"/kestrova_*.deb
cmake --build "$BUILD" --target package_deb >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$BUILD"/kestrova_*_amd64.deb)
echo "== $(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends

echo "== lintian"
lintian --allow-root "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
! grep -q '^E:' "$work/lintian.txt" || fail "lintian reports errors"

echo "== apt-get install"
(cd "$BUILD" && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./kestrova_*.deb) 2>&1 \
    | tail -n 4
dpkg -L kestrova | sort >"$work/files"
for f in /usr/bin/kestrova /usr/bin/kestrova-cli /usr/lib/kestrova/cjxl /usr/lib/kestrova/exiftool/exiftool \
         /usr/share/kestrova/icons/logo.svg /usr/share/applications/org.example.kestrova.desktop \
         /usr/share/metainfo/org.example.kestrova.metainfo.xml /usr/share/icons/hicolor/scalable/apps/kestrova.svg \
         /usr/share/man/man1/kestrova.1.gz /usr/share/man/man1/kestrova-cli.1.gz \
         /usr/share/bash-completion/completions/kestrova-cli /usr/share/zsh/vendor-completions/_kestrova-cli \
         /usr/share/fish/vendor_completions.d/kestrova-cli.fish /usr/share/doc/kestrova/copyright; do
    grep -qxF "$f" "$work/files" || fail "not in the package: $f"
done
arch=$(grep '^/usr/share/' "$work/files" | xargs -r -d '\n' file | grep ELF || true)
[ -z "$arch" ] || fail "programs under /usr/share: $arch"

echo "== kestrova-cli from /usr/bin"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
/usr/bin/kestrova-cli --version
/usr/bin/kestrova-cli --version | grep -qF "$version" || fail "--version is not $version"
env HOME="$work/home" /usr/bin/kestrova-cli --check-tools || fail "the installed tools fail their check"
mkdir -p "$work/img"
/usr/lib/kestrova/magick -size 48x32 gradient:red-blue "$work/img/a.png"
/usr/lib/kestrova/magick -size 48x32 gradient:red-blue -quality 90 "$work/img/b.jpg"
for run in "jxl --metadata exiftool-preserve" "avif" "webp --resize 50%"; do
    set -- $run
    env HOME="$work/home" /usr/bin/kestrova-cli --verbose -f "$@" -o "$work/out-$1" "$work/img" >"$work/run.log" 2>&1 \
        || { cat "$work/run.log"; fail "conversion to $1 failed"; }
    tail -n 1 "$work/run.log"
    [ "$(ls "$work/out-$1" | wc -l)" = 2 ] || fail "no results for $1"
    grep -q "/usr/lib/kestrova/" "$work/run.log" || fail "$1 did not use the installed tools"
done

echo "== completions and manual pages"
bash -c 'source /usr/share/bash-completion/bash_completion; _completion_loader kestrova-cli; complete -p kestrova-cli
         COMP_WORDS=(kestrova-cli --metadata exiftool-); COMP_CWORD=2; COMP_LINE="${COMP_WORDS[*]}"
         COMP_POINT=${#COMP_LINE}; _kestrova_cli kestrova-cli; echo "kestrova-cli --metadata exiftool-<Tab>: ${COMPREPLY[*]}"' \
    | tee "$work/bash.txt"
grep -q "^complete -F _kestrova_cli kestrova-cli" "$work/bash.txt" || fail "bash does not load the completion"
grep -q ": exiftool-wipe exiftool-preserve exiftool-unsafe-wipe$" "$work/bash.txt" || fail "bash does not complete"
fish -c 'complete -C "kestrova-cli --on-conflict r"' | tee "$work/fish.txt"
grep -q '^rename' "$work/fish.txt" || fail "fish does not complete"
zsh -fc 'autoload -Uz compinit && compinit -u -d /dev/null && print -r -- ${_comps[kestrova-cli]}' | tee "$work/zsh.txt"
grep -qx "_kestrova-cli" "$work/zsh.txt" || fail "zsh does not know the completion"
man -w kestrova kestrova-cli
desktop-file-validate /usr/share/applications/org.example.kestrova.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.example.kestrova.metainfo.xml >/dev/null

echo "== apt-get purge"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q kestrova 2>&1 | tail -n 2
left=$(while read -r f; do
    if [ -L "$f" ] || [ -f "$f" ]; then echo "$f"; fi
done <"$work/files")
[ -z "$left" ] || fail "left after purge: $left"
for d in /usr/lib/kestrova /usr/share/kestrova /usr/share/doc/kestrova; do
    [ ! -e "$d" ] || fail "left after purge: $d"
done
echo "package: ok ($(wc -l <"$work/files") paths installed and removed)"
