#!/usr/bin/env bash
# The Debian package of this release (Debian 12 here; `test_deb.sh BUILD trixie` for Debian 13):
# built as packaging/build-deb.sh builds it, checked by lintian (no error-level tag; every
# override in the package carries its reason), then installed, used and purged on a clean
# machine of its release (test_deb_chroot.sh).
set -euo pipefail
BUILD=$(cd "$1" && pwd)
RELEASE=${2:-bookworm}
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "package: needs root, skipped"; exit 77; }
command -v debootstrap >/dev/null || { echo "package: debootstrap is missing, skipped"; exit 77; }
fail() { echo "package ($RELEASE): $*"; exit 1; }
out="$BUILD/deb-$RELEASE"
rm -f "$out"/kestrova_*.deb
bash "$TOP/packaging/build-deb.sh" "$RELEASE" "$out" >/dev/null
deb=$(ls "$out"/kestrova_*_amd64.deb)
echo "== $(basename "$deb"): $(stat -c %s "$deb") bytes, $(dpkg-deb -f "$deb" Installed-Size) kB installed"
dpkg-deb -f "$deb" Depends Recommends Suggests
dpkg-deb -c "$deb" | awk '$6 ~ /^\.\/usr\/lib\// {print "  " $6}'

echo "== lintian"
lintian --allow-root --pedantic "$deb" >"$out/lintian.txt" 2>&1 || true
grep -E '^[EW]:' "$out/lintian.txt" || echo "(no error or warning)"
! grep -q '^E:' "$out/lintian.txt" || fail "lintian reports errors"
# No override hides an error: without the overrides there is still none.
lintian --allow-root --no-override "$deb" >"$out/lintian-no-overrides.txt" 2>&1 || true
! grep -q '^E:' "$out/lintian-no-overrides.txt" || { cat "$out/lintian-no-overrides.txt"; fail "an override hides an error"; }
echo "== the overrides shipped (each with its reason)"
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/lintian/overrides/kestrova >"$out/overrides"
cat "$out/overrides"
awk '/^#/ {reason=1; next} /^[^#[:space:]]/ {if (!reason) bad=1; reason=0} END {exit bad}' "$out/overrides" \
    || fail "an override without a reason above it"

bash "$TOP/tests/install/test_deb_chroot.sh" "$RELEASE" "$deb"
