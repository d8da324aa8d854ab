#!/usr/bin/env bash
# Prepares a Debian 12 machine: installs the missing system packages, provisions the image tools
# and fonts, then configures and builds into build/.
#   setup.sh run    only what building and running the program needs; builds the two programs
#   setup.sh test   also the tests' packages; builds everything (the default)
# Safe to run again: nothing present and verified is downloaded or rebuilt.
set -euo pipefail

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="${KESTROVA_BUILD_DIR:-$TOP/build}"

MODE=${1:-test}   # run: what building and running the program needs; test: also the tests' own

# Building and running the program.
RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config binutils
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev nlohmann-json3-dev
    # the ledger: Qt's SQLite driver
    libqt6sql6-sqlite
    # translations: Qt 6 Linguist's lrelease, and Qt's own translations
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # building the JPEG XL tools
    libbrotli-dev libpng-dev libgif-dev libjpeg62-turbo-dev liblcms2-dev
    # fetching the other tools and the fonts (npm, when there is none, unpacks their packages;
    # no scripts run)
    curl ca-certificates file xz-utils
)
# The tests, benchmarks and packages on top.
TEST_PACKAGES=(
    # a private session bus for the desktop-integration test
    dbus-daemon
    # a real X server for the window tests and screenshots
    xvfb xauth x11-utils
    # the window as a screen reader sees it: an accessibility bus and its Python client
    at-spi2-core python3-pyatspi
    # the update check's tests: a local HTTPS server with a certificate authority of their own
    python3 openssl
    # validating the desktop entry and the AppStream file
    desktop-file-utils appstream
    # the HTML report drawn by a real browser (headless)
    chromium
    # the benchmarks' timing and arithmetic
    time bc
    # colour profiles (ProPhoto RGB and others) for the colour tests' fixtures
    colord-data
    # the archive recipes' tests: a one-node Slurm cluster and GNU parallel (their services are
    # left disabled: the test starts its own daemons and stops them by pid)
    slurm-wlm munge parallel
    # camera cards and USB sticks for real: an exFAT image through FUSE, and a tool that shows
    # whether a file system keeps extended attributes
    exfat-fuse exfatprogs attr python3-fusepy
    # two hosts on one ledger, with clocks that disagree
    faketime
    # the system-tools tests: Debian 12's own image tools (libjxl 0.7, ImageMagick 6, avifenc 0.11)
    libavif-bin libjxl-tools imagemagick libimage-exiftool-perl
    # the Debian package: building, checking, the shells its completions are checked in, and
    # clean Debian machines to install it on
    dpkg-dev fakeroot lintian bash-completion zsh fish man-db debootstrap
)
PACKAGES=("${RUN_PACKAGES[@]}")
[ "$MODE" = run ] || PACKAGES+=("${TEST_PACKAGES[@]}")
SERVICES=(munge slurmctld slurmd)

say() { printf '[setup] %s\n' "$*" >&2; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"
    elif command -v sudo >/dev/null; then sudo "$@"
    else say "need root to run: $*"; exit 1
    fi
}

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
    say "installing ${missing[*]}"
    # No service a package brings is started while it is installed.
    policy=""
    if [ ! -e /usr/sbin/policy-rc.d ]; then
        policy=/usr/sbin/policy-rc.d
        as_root sh -c "printf '#!/bin/sh\nexit 101\n' > $policy && chmod 755 $policy"
    fi
    as_root apt-get update -qq
    rc=0
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || rc=$?
    [ -z "$policy" ] || as_root rm -f "$policy"
    [ "$rc" = 0 ] || exit "$rc"
fi
# ...nor left enabled for the next boot.
for s in "${SERVICES[@]}"; do
    if ls /etc/rc?.d/S*"$s" >/dev/null 2>&1; then
        as_root update-rc.d "$s" disable >/dev/null 2>&1 || true
    fi
    if [ -d /run/systemd/system ] && systemctl is-enabled --quiet "$s" 2>/dev/null; then
        as_root systemctl disable --now "$s" >/dev/null 2>&1 || true
    fi
done

bash "$TOP/scripts/provision-tools.sh"

# KESTROVA_WERROR=ON (the test command) makes compiler warnings errors.
if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$TOP" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKESTROVA_WERROR="${KESTROVA_WERROR:-OFF}" >/dev/null
else
    cmake -S "$TOP" -B "$BUILD" -DKESTROVA_WERROR="${KESTROVA_WERROR:-OFF}" >/dev/null
fi
if [ "$MODE" = run ]; then
    # The two programs and what they load (translations); not the tests or benchmarks.
    cmake --build "$BUILD" --target kestrova kestrova-cli
else
    cmake --build "$BUILD"
fi
