#!/usr/bin/env bash
# How long the README's commands take on a machine that has nothing yet: a clean Debian 12
# (debootstrap --variant=minbase, as packaging/chroot.sh makes it), a clone of this repository,
# an empty cache, then the command, timed.
#   bench/fresh_machine.sh run|test [LOG]
# run: scripts/run.sh (it ends by starting the window, which finds no display and says so);
# test: scripts/test.sh. The machine's npm settings are copied in, as a machine of this kind has them.
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WHAT=${1:?run or test}
LOG=${2:-/var/tmp/kestrova-fresh-$WHAT.log}
root=$(mktemp -d /var/tmp/kestrova-fresh-XXXXXX)
cleanup() {
    for m in dev/shm sys var/cache/apt/archives dev/pts proc; do umount "$root/$m" 2>/dev/null || true; done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
bash "$TOP/packaging/chroot.sh" make bookworm "$root"
git clone -q "$TOP" "$root/root/kestrova"
# A machine of this kind has its npm settings and the certificate authorities of its network
# (installed before ca-certificates, which takes them in).
for f in /etc/npmrc /root/.npmrc; do [ -f "$f" ] && cp "$f" "$root$f"; done
mkdir -p "$root/usr/local/share/ca-certificates"
cp -a /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/" 2>/dev/null || true
# The window tests' X server and Qt want shared memory and sysfs.
mkdir -p "$root/dev/shm" "$root/sys"
mount -t tmpfs tmpfs "$root/dev/shm"
mount -t sysfs sysfs "$root/sys"
# apt in the chroot downloads afresh: its package cache is not shared for this measurement.
start=$(date +%s)
rc=0
KESTROVA_CHROOT_OWN_APT_CACHE=1 bash "$TOP/packaging/chroot.sh" run "$root" bash -c "cd /root/kestrova && scripts/$WHAT.sh" \
    >"$LOG" 2>&1 || rc=$?
end=$(date +%s)
echo "fresh machine, scripts/$WHAT.sh: exit $rc in $(( (end - start) / 60 )) min $(( (end - start) % 60 )) s (log: $LOG)"
tail -n 5 "$LOG"
