#!/usr/bin/env bash
# Clean Debian machines for building and trying the packages, made with debootstrap from
# Debian's archive (the address is read from this machine's apt sources).
#   chroot.sh make RELEASE ROOT        a minbase system of RELEASE in ROOT (from a cached tarball)
#   chroot.sh install ROOT PACKAGE...  apt-get install inside (no services are started)
#   chroot.sh run ROOT COMMAND...      a command inside, with /proc and /dev/pts mounted
# Downloaded packages are kept in the cache, so a second machine costs no download.
set -euo pipefail
CACHE="${KESTROVA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrova}/chroot"
say() { printf '[chroot] %s\n' "$*" >&2; }
die() { say "ERROR: $*"; exit 1; }
[ "$(id -u)" -eq 0 ] || die "needs root"

. "$(dirname "${BASH_SOURCE[0]}")/../scripts/debian-mirror.sh"

mounted() { # root: mounts what apt and maintainer scripts need, for the command that follows
    local root=$1; shift
    mkdir -p "$CACHE/archives/$(cut -d. -f1 "$root/etc/debian_version")" "$root/proc" "$root/dev/pts" \
        "$root/var/cache/apt/archives"
    mount -t proc proc "$root/proc"
    mount -t devpts devpts "$root/dev/pts" 2>/dev/null || true
    # KESTROVA_CHROOT_OWN_APT_CACHE=1: the machine downloads its packages itself (a fresh machine).
    if [ -z "${KESTROVA_CHROOT_OWN_APT_CACHE:-}" ]; then
        mount --bind "$CACHE/archives/$(cut -d. -f1 "$root/etc/debian_version")" "$root/var/cache/apt/archives" \
            2>/dev/null || true
    fi
    local rc=0
    "$@" || rc=$?
    umount "$root/var/cache/apt/archives" 2>/dev/null || true
    umount "$root/dev/pts" 2>/dev/null || true
    umount "$root/proc" 2>/dev/null || true
    return $rc
}

case ${1:-} in
make)
    release=${2:?release}; root=${3:?root}
    [ -f "$root/.chroot-made" ] && exit 0
    command -v debootstrap >/dev/null || die "debootstrap is missing (apt-get install debootstrap)"
    tarball="$CACHE/$release-minbase.tgz"
    mkdir -p "$CACHE" "$root"
    if [ ! -s "$tarball" ]; then
        say "downloading a minbase $release"
        debootstrap --variant=minbase --make-tarball="$tarball.part" "$release" "$CACHE/tmp-$release" "$(mirror)" >/dev/null
        rm -rf "$CACHE/tmp-$release"
        mv "$tarball.part" "$tarball"
    fi
    say "unpacking a minbase $release into $root"
    debootstrap --variant=minbase --unpack-tarball="$tarball" "$release" "$root" "$(mirror)" >/dev/null
    # Services are never started inside; apt reads the same archive.
    printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"; chmod 755 "$root/usr/sbin/policy-rc.d"
    printf 'deb %s %s main\n' "$(mirror)" "$release" > "$root/etc/apt/sources.list"
    printf 'Acquire::Retries "3";\nAPT::Sandbox::User "root";\n' > "$root/etc/apt/apt.conf.d/80retries"
    touch "$root/.chroot-made"
    ;;
install)
    root=${2:?root}; shift 2
    mounted "$root" chroot "$root" sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null' _ "$@"
    ;;
run)
    root=${2:?root}; shift 2
    mounted "$root" chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
    ;;
*) die "usage: chroot.sh make RELEASE ROOT | install ROOT PACKAGE... | run ROOT COMMAND..." ;;
esac
