#!/usr/bin/env bash
# The Debian package on a clean machine of its release, as a user gets it: a minbase chroot
# from Debian's archive, `apt-get install ./kestrova_*.deb`, a conversion to every target with
# the release's own tools, the manual pages and completions, then `apt-get purge`, leaving
# nothing behind.   test_deb_chroot.sh RELEASE DEB
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
RELEASE=$1
DEB=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
[ "$(id -u)" -eq 0 ] || { echo "package-chroot: needs root, skipped"; exit 77; }
command -v debootstrap >/dev/null || { echo "package-chroot: debootstrap is missing, skipped"; exit 77; }
root=$(mktemp -d /var/tmp/kestrova-$RELEASE-XXXXXX)
cleanup() {
    for m in var/cache/apt/archives dev/pts proc; do umount "$root/$m" 2>/dev/null || true; done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
fail() { echo "package-chroot ($RELEASE): $*"; exit 1; }
in_root() { bash "$TOP/packaging/chroot.sh" run "$root" "$@"; }

echo "== a clean $RELEASE (debootstrap --variant=minbase)"
bash "$TOP/packaging/chroot.sh" make "$RELEASE" "$root"
cp "$DEB" "$root/tmp/"
echo "== apt-get install ./$(basename "$DEB")"
bash "$TOP/packaging/chroot.sh" install "$root" "./tmp/$(basename "$DEB")"
in_root dpkg-query -W -f='${Package} ${Version} ${Installed-Size} kB installed\n' kestrova
in_root sh -c 'dpkg -l | grep -c "^ii"' | sed 's/$/ packages installed in all/'

echo "== kestrova-cli --check-tools"
in_root kestrova-cli --check-tools || true

echo "== a conversion to every target"
cat > "$root/tmp/convert.sh" <<'SH'
set -eu
im=$(command -v magick || command -v convert)
mkdir -p /tmp/img && cd /tmp/img
$im -size 96x64 plasma: p.png
$im p.png -quality 85 j.jpg
exiftool -q -overwrite_original -Artist='Ann Example' j.jpg
check() { # name, folder, results...
    name=$1; out=$2; shift 2
    for r in "$@"; do [ -s "$out/$r" ] || { echo "FAIL $name: no $r in $out: $(ls "$out" 2>/dev/null)"; exit 1; }; done
    echo "ok   $name: $(cd "$out" && for r in "$@"; do printf '%s %s B  ' "$r" "$(stat -c %s "$r")"; done)"
}
run() { kestrova-cli --quiet "$@" || { echo "FAIL: kestrova-cli $*"; exit 1; }; }
run -f jxl -o /tmp/o-jxl p.png j.jpg;                    check "JPEG XL" /tmp/o-jxl p.jxl j.jxl
run -f avif -q 60 -o /tmp/o-avif p.png j.jpg;            check "AVIF" /tmp/o-avif p.avif j.avif
run -f webp -o /tmp/o-webp p.png j.jpg;                  check "WebP" /tmp/o-webp p.webp j.webp
run -f jpeg -o /tmp/o-jpg p.png j.jpg;                   check "JPEG" /tmp/o-jpg p.jpg j.jpg
run -f png -o /tmp/o-png p.png j.jpg;                    check "PNG" /tmp/o-png p.png j.png
run -f smallest-lossless -o /tmp/o-sl p.png;             check "Smallest Lossless" /tmp/o-sl "$(ls /tmp/o-sl)"
run -f recompress-jpeg -o /tmp/o-rec j.jpg;              check "JPEG -> JPEG XL, lossless" /tmp/o-rec j.jxl
run -f reconstruct-jpeg -o /tmp/o-back /tmp/o-rec/j.jxl; check "JPEG XL -> JPEG" /tmp/o-back j.jpg
cmp /tmp/o-back/j.jpg j.jpg && echo "ok   the JPEG came back bit for bit"
run -f jxl --resize 50% -o /tmp/o-resize p.png;         check "JPEG XL, downscaled" /tmp/o-resize p.jxl
run -f webp --metadata exiftool-preserve -o /tmp/o-meta j.jpg; check "WebP, ExifTool metadata" /tmp/o-meta j.webp
[ "$(exiftool -s3 -Artist /tmp/o-meta/j.webp)" = "Ann Example" ] && echo "ok   the metadata came along"
run -f avif --set quality_target=80 -o /tmp/o-score p.png; check "AVIF at Target Score 80" /tmp/o-score p.avif
SH
in_root sh /tmp/convert.sh | tee "$root/tmp/convert.log"
grep -q '^FAIL' "$root/tmp/convert.log" && fail "a conversion failed"
echo "== the window starts"
rc=0; in_root env QT_QPA_PLATFORM=offscreen timeout 5 kestrova >/dev/null 2>&1 || rc=$?
[ "$rc" = 124 ] || fail "kestrova ended with $rc within 5 s"
echo "ok   kestrova ran for 5 s"

echo "== manual pages and completions"
for f in /usr/share/man/man1/kestrova.1.gz /usr/share/man/man1/kestrova-cli.1.gz \
         /usr/share/bash-completion/completions/kestrova-cli /usr/share/zsh/vendor-completions/_kestrova-cli \
         /usr/share/fish/vendor_completions.d/kestrova-cli.fish /usr/share/applications/org.example.kestrova.desktop \
         /usr/share/kio/servicemenus/kestrova-convert.desktop /usr/share/nemo/actions/kestrova-convert.nemo_action; do
    [ -s "$root$f" ] || fail "not installed: $f"
done
in_root sh -c 'zcat /usr/share/man/man1/kestrova-cli.1.gz | head -n 1; bash -n /usr/share/bash-completion/completions/kestrova-cli && echo "ok   bash reads the completion"'

echo "== apt-get purge"
in_root dpkg -L kestrova > "$root/tmp/files"
in_root sh -c 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq kestrova >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y -qq >/dev/null'
in_root sh -c '! dpkg -l kestrova 2>/dev/null | grep -q "^[a-z]i"' || fail "still installed"
while read -r f; do
    if [ -f "$root$f" ] || [ -L "$root$f" ]; then fail "left after purge: $f"; fi
done < "$root/tmp/files"
# The user's own files (the tools' check cache, settings) are the user's, as with any program.
rm -rf "$root"/root/.cache/kestrova "$root"/root/.config/kestrova
left=$(in_root sh -c 'find / -xdev \( -path /proc -o -path /tmp -o -path /var/cache/apt \) -prune -o -iname "*kestrova*" -print')
[ -z "$left" ] || fail "left after purge: $left"
echo "ok   $(wc -l < "$root/tmp/files") paths installed, none left, and no other file named after kestrova"
echo "package-chroot ($RELEASE): ok, nothing left after purge"
