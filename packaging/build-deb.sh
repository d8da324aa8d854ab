#!/usr/bin/env bash
# Builds the Debian package for one release into OUTDIR:
#   packaging/build-deb.sh bookworm|trixie OUTDIR
# bookworm is built on this machine (Debian 12); trixie inside a clean Debian 13 chroot made with
# debootstrap from Debian's archive (kept in the cache for the next build). Both take the image
# tools from the release's own packages and bundle only what it lacks, built from source here
# (bin/linux: cjpegli, and for Debian 12 the scorer ssimulacra2 with kestrova-score).
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
RELEASE=${1:?release: bookworm or trixie}
OUT=$(mkdir -p "${2:?output folder}" && cd "$2" && pwd)
CACHE="${KESTROVA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrova}"
say() { printf '[build-deb] %s\n' "$*" >&2; }
die() { say "ERROR: $*"; exit 1; }

configure_and_pack() { # source dir, build dir, private tools, release
    # Debian's hardening and optimisation flags, as a package built by dpkg-buildpackage gets them.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKESTROVA_TOOLS=system \
        -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        -DKESTROVA_PRIVATE_TOOLS="$3" -DKESTROVA_DEBIAN_RELEASE="$4" >/dev/null
    cmake --build "$2" --target kestrova kestrova-cli man_pages debian_changelog >"$2/build.log" \
        || { tail -n 40 "$2/build.log" >&2; die "the build failed"; }
    rm -f "$2"/kestrova_*.deb
    (cd "$2" && cpack -G DEB >/dev/null)
}

case $RELEASE in
bookworm)
    . /etc/os-release
    [ "${VERSION_CODENAME:-}" = bookworm ] || die "bookworm packages are built on Debian 12 (this is ${PRETTY_NAME:-unknown})"
    for t in cjpegli ssimulacra2 kestrova-score; do [ -x "$TOP/bin/linux/$t" ] || die "bin/linux/$t missing: run scripts/setup.sh"; done
    configure_and_pack "$TOP" "$OUT/build-bookworm" "cjpegli;ssimulacra2;kestrova-score" bookworm
    cp "$OUT"/build-bookworm/kestrova_*.deb "$OUT/"
    ;;
trixie)
    # A Debian 13 machine of its own: the programs and cjpegli are built against its Qt and
    # libraries. The source tree is copied in (bin/linux and build folders left out).
    root="$CACHE/chroot/trixie-build"
    bash "$TOP/packaging/chroot.sh" make trixie "$root"
    bash "$TOP/packaging/chroot.sh" install "$root" cmake ninja-build g++ pkg-config binutils file \
        qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools libgl-dev nlohmann-json3-dev \
        dpkg-dev libbrotli-dev libpng-dev libgif-dev libjpeg62-turbo-dev liblcms2-dev curl ca-certificates
    rm -rf "$root/src/kestrova"; mkdir -p "$root/src/kestrova"
    (cd "$TOP" && git ls-files -z | xargs -0 tar -cf - --) | tar -xf - -C "$root/src/kestrova"
    # The fonts come from npm on this machine (the chroot has no npm); cjpegli is built inside,
    # from the same pinned libjxl source as bin/linux, against Debian 13's libraries.
    mkdir -p "$root/src/kestrova/fonts" && cp -a "$TOP/fonts/." "$root/src/kestrova/fonts/"
    bash "$TOP/packaging/chroot.sh" run "$root" bash -c '
        set -e
        bash /src/kestrova/scripts/provision-tools.sh --jxl-only /src/kestrova/bin/linux cjpegli
        cd /src/kestrova
        export DEB_BUILD_MAINT_OPTIONS=hardening=+all
        cmake -S . -B /src/build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKESTROVA_TOOLS=system \
            -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
            -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
            -DKESTROVA_PRIVATE_TOOLS=cjpegli -DKESTROVA_DEBIAN_RELEASE=trixie >/dev/null
        cmake --build /src/build --target kestrova kestrova-cli man_pages debian_changelog >/src/build.log \
            || { tail -n 40 /src/build.log; exit 1; }
        rm -f /src/build/kestrova_*.deb
        cd /src/build && cpack -G DEB >/dev/null'
    cp "$root"/src/build/kestrova_*.deb "$OUT/"
    ;;
*) die "unknown release $RELEASE (bookworm or trixie)" ;;
esac
ls -1 "$OUT"/kestrova_*~deb*"_amd64.deb" | grep -F "$([ "$RELEASE" = trixie ] && echo deb13 || echo deb12)"
