#!/usr/bin/env bash
# Prepares a Debian 12 machine to build and run Kestrova: installs the missing system
# packages, provisions the image tools and fonts, then configures and builds into build/.
# Safe to run again: nothing present and verified is downloaded or rebuilt.
set -euo pipefail

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="${KESTROVA_BUILD_DIR:-$TOP/build}"

PACKAGES=(
    # build
    cmake ninja-build g++ pkg-config binutils
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev nlohmann-json3-dev
    # the ledger: Qt's SQLite driver
    libqt6sql6-sqlite
    # a private session bus for the desktop-integration test
    dbus-daemon
    # building the JPEG XL tools
    libbrotli-dev libpng-dev libgif-dev libjpeg62-turbo-dev liblcms2-dev
    # fetching the other tools and fonts
    curl ca-certificates file xz-utils
    # a real X server for the window tests and screenshots
    xvfb xauth
    # the update check's tests: a local HTTPS server with a certificate authority of their own
    python3 openssl
    # validating the desktop entry and the AppStream file
    desktop-file-utils appstream
    # the benchmarks' timing and arithmetic
    time bc
    # colour profiles (ProPhoto RGB and others) for the colour tests' fixtures
    colord-data
    # the archive recipes' tests: a one-node Slurm cluster and GNU parallel
    slurm-wlm munge parallel
    # the system-tools tests: Debian 12's own image tools (libjxl 0.7, ImageMagick 6, avifenc 0.11)
    libavif-bin libjxl-tools imagemagick libimage-exiftool-perl
    # translations: Qt 6 Linguist's lupdate and lrelease
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # the Debian package: building, checking, and the shells its completions are checked in
    dpkg-dev fakeroot lintian bash-completion zsh fish man-db
    # clean Debian machines for the packages' tests
    debootstrap
)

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
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

bash "$TOP/scripts/provision-tools.sh"

# KESTROVA_WERROR=ON (the test command) makes compiler warnings errors.
if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$TOP" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKESTROVA_WERROR="${KESTROVA_WERROR:-OFF}" >/dev/null
else
    cmake -S "$TOP" -B "$BUILD" -DKESTROVA_WERROR="${KESTROVA_WERROR:-OFF}" >/dev/null
fi
cmake --build "$BUILD"
