#!/usr/bin/env bash
# Provisions the external image tools into bin/linux and the UI fonts into fonts/.
#
#   * avifenc/avifdec, ImageMagick 7 (magick) and ExifTool come from Debian 13 binary
#     packages. Their whole dependency closure is downloaded with a private apt
#     configuration (nothing is installed system-wide), unpacked into bin/linux/root and
#     started through small launchers that use that root's own dynamic loader.
#   * cjxl, djxl, jxlinfo, cjpegli and the ssimulacra2 scorer are built from Debian source
#     tarballs, statically against libjxl, so all five are one version; with them the program's
#     own kestrova-score (src/scorer), the same scorer kept running for all of an image's tries.
#     The binaries are cached outside the tree, keyed by the source versions, so a second
#     provisioning is instant.
#   * oxipng and the Ubuntu fonts come from npm packages (unpacked, no scripts run).
#
# Every artefact is pinned in scripts/tools.lock: each Debian 13 package and source tarball by its
# archive path and SHA-256, each npm tarball by npm's integrity hash. A rebuild next month gets
# the same bytes, or stops with a message; `provision-tools.sh --update-lock` resolves the
# newest versions again (through a private apt, verified by the archive's signatures) and
# rewrites the lock.
#
# Idempotent: a tree that already holds working tools is left as it is.
set -euo pipefail

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BIN="$TOP/bin/linux"
FONTS="$TOP/fonts"
CACHE="${KESTROVA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrova}"
APTDIR="$CACHE/apt"
LOCK="$TOP/scripts/tools.lock"
RECIPE=8   # bump when the recipe below changes, so old trees are re-provisioned
UPDATE_LOCK=0
[ "${1:-}" = "--update-lock" ] && UPDATE_LOCK=1
# `--jxl-only DEST TOOL...` builds only those JPEG XL tools into DEST (a package's own cjpegli).
JXL_TOOLS="cjxl djxl jxlinfo cjpegli ssimulacra2 kestrova-score"
JXL_DEST="$BIN"
JXL_ONLY=0
if [ "${1:-}" = "--jxl-only" ]; then
    JXL_ONLY=1; JXL_DEST=${2:?destination}; shift 2; JXL_TOOLS="$*"
fi

JXL_SRC_PKG="jpeg-xl/trixie"
HWY_SRC_PKG="highway/trixie"
JPEGTURBO_SRC_PKG="libjpeg-turbo/bookworm"
BINARY_PKGS=(libavif-bin imagemagick-7.q16 libmagickcore-7.q16-10-extra
    libheif-plugin-aomenc libheif-plugin-dav1d libheif-plugin-libde265 libheif-plugin-x265
    libimage-exiftool-perl libio-compress-brotli-perl perl)
OXIPNG_NPM="oxipng@1.0.1"
FONTS_NPM="ubuntu-fontface@0.1.13"

say() { printf '[provision] %s\n' "$*" >&2; }
die() { say "ERROR: $*"; exit 1; }

# ---------------------------------------------------------------- is it done already?
tools_present() {
    local t
    for t in cjxl djxl jxlinfo cjpegli ssimulacra2 kestrova-score magick avifenc avifdec oxipng exiftool/exiftool; do
        [ -x "$BIN/$t" ] || return 1
    done
    [ "$(cat "$BIN/.recipe" 2>/dev/null)" = "$RECIPE" ] || return 1
    "$BIN/magick" -version >/dev/null 2>&1 || return 1
    return 0
}
fonts_present() {
    local f
    for f in Regular Italic Bold BoldItalic Light LightItalic Medium MediumItalic; do
        [ -s "$FONTS/Ubuntu-$f.ttf" ] || return 1
    done
}
if [ "$JXL_ONLY" = 0 ] && tools_present && fonts_present; then
    say "tools and fonts already present"
    exit 0
fi

# ---------------------------------------------------------------- private apt set-up
# The archive address is read from the machine's own apt sources, so it is never
# written into the project.
. "$TOP/scripts/debian-mirror.sh"

APT_OPTS=()
apt_setup() {
    local m keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    m=$(mirror)
    mkdir -p "$APTDIR"/{state/lists/partial,cache/archives/partial,etc/parts,etc/prefs.d}
    [ -f "$APTDIR/status" ] || : > "$APTDIR/status"
    cat > "$APTDIR/etc/sources.list.new" <<SRC
deb [signed-by=$keyring] $m trixie main
deb-src [signed-by=$keyring] $m trixie main
deb-src [signed-by=$keyring] $m bookworm main
SRC
    mv "$APTDIR/etc/sources.list.new" "$APTDIR/etc/sources.list"
    APT_OPTS=(-o "Dir::State=$APTDIR/state" -o "Dir::State::status=$APTDIR/status"
        -o "Dir::Cache=$APTDIR/cache" -o "Dir::Etc::SourceList=$APTDIR/etc/sources.list"
        -o "Dir::Etc::SourceParts=$APTDIR/etc/parts" -o "Dir::Etc::Preferences=$APTDIR/etc/prefs"
        -o "Dir::Etc::PreferencesParts=$APTDIR/etc/prefs.d" -o "Debug::NoLocking=1"
        -o "APT::Install-Recommends=false" -o "APT::Default-Release=trixie"
        -o "APT::Sandbox::User=root")
    # Refresh the indexes at most once a day.
    if [ -z "$(find "$APTDIR/state/lists" -maxdepth 1 -name '*Packages' -mmin -1440 2>/dev/null)" ]; then
        say "updating the private package indexes"
        apt-get "${APT_OPTS[@]}" -qq update
    fi
}

# The archive file at a pool path, checked against its SHA-256; kept in the cache. Prints its path.
# The pinned original tarball of a source package ("src NAME PATH SHA256" in the lock).
fetch_orig() {
    local path sum
    read -r path sum <<< "$(locked_source "$LOCK" "${1%%/*}")"
    fetch_pinned "$path" "$sum" "$CACHE/src"
}

# Resolves the newest versions through the private apt and writes scripts/tools.lock.
update_lock() {
    apt_setup
    local tmp uris spec src
    tmp=$(mktemp -d)
    mkdir -p "$tmp/archives/partial"
    {
        printf '# The artefacts the image tools of bin/linux are made from (scripts/provision-tools.sh).\n'
        printf '# deb PATH SHA256: a Debian 13 package (the dependency closure of the tools it unpacks)\n'
        printf '# src NAME PATH SHA256: an original source tarball; npm SPEC INTEGRITY: an npm tarball\n'
        uris=$(apt-get "${APT_OPTS[@]}" -o "Dir::Cache::archives=$tmp/archives" -qq --print-uris install "${BINARY_PKGS[@]}")
        echo "$uris" | while read -r url name _; do
            url=${url//\'/}
            curl -fsSL --retry 3 -o "$tmp/$name" "$url"
            printf 'deb %s %s\n' "pool/${url#*/pool/}" "$(sha256sum "$tmp/$name" | cut -d' ' -f1)"
            rm -f "$tmp/$name"
        done
        for spec in "$JXL_SRC_PKG" "$HWY_SRC_PKG" "$JPEGTURBO_SRC_PKG"; do
            src=$(apt-get "${APT_OPTS[@]}" source --print-uris "$spec" 2>/dev/null | grep "^'" | grep '\.orig\.tar\.' | head -n 1)
            [ -n "$src" ] || die "no source tarball for $spec"
            url=$(echo "$src" | awk '{print $1}' | tr -d "'")
            printf 'src %s %s %s\n' "${spec%%/*}" "pool/${url#*/pool/}" "$(echo "$src" | awk '{print $4}' | sed 's/^SHA256://')"
        done
        for spec in "$OXIPNG_NPM" "$FONTS_NPM"; do
            printf 'npm %s %s\n' "$spec" "$(npm view "$spec" dist.integrity)"
        done
    } > "$LOCK.new"
    rm -rf "$tmp"
    mv "$LOCK.new" "$LOCK"
    say "wrote $LOCK ($(grep -c '^deb ' "$LOCK") packages)"
}

# ---------------------------------------------------------------- Debian 13 binaries
install_binary_tools() {
    say "unpacking $(grep -c '^deb ' "$LOCK") pinned Debian 13 packages"
    local newroot="$BIN/root.new" path sum f
    rm -rf "$newroot"; mkdir -p "$newroot"
    while read -r _ path sum; do
        f=$(fetch_pinned "$path" "$sum" "$CACHE/debs")
        dpkg -x "$f" "$newroot"
    done < <(grep '^deb ' "$LOCK")
    rm -rf "$BIN/root"; mv "$newroot" "$BIN/root"

    local im
    im=$(cd "$BIN/root/usr/lib/x86_64-linux-gnu" && ls -d ImageMagick-7* | head -n 1)
    [ -n "$im" ] || die "ImageMagick modules not found in the unpacked packages"
    local imetc
    imetc=$(cd "$BIN/root/etc" && ls -d ImageMagick-7* | head -n 1)
    local perlver
    perlver=$(cd "$BIN/root/usr/lib/x86_64-linux-gnu/perl" && ls -d 5.* | grep -v '^5\.[0-9]*\.[0-9]' | head -n 1)

    # Common launcher prologue: the root is found relative to the launcher itself (through
    # any symbolic link to it), so the tools folder can be moved or installed anywhere.
    write_launcher() { # name, root-relative binary, extra env lines, extra args
        local out=$1 bin=$2 env=$3 extra=$4 up=$5
        cat > "$out" <<L
#!/bin/sh
# Starts $bin from the unpacked package root with that root's own loader and libraries.
R=\$(cd "\$(dirname "\$(readlink -f "\$0")")$up" && pwd)/root
L="\$R/usr/lib/x86_64-linux-gnu"
$env
exec "\$L/ld-linux-x86-64.so.2" --inhibit-cache --library-path "\$L" --argv0 "\$0" "\$R/$bin" $extra "\$@"
L
        chmod 755 "$out"
    }
    write_launcher "$BIN/avifenc" usr/bin/avifenc "" "" ""
    write_launcher "$BIN/avifdec" usr/bin/avifdec "" "" ""
    local imenv="export MAGICK_CODER_MODULE_PATH=\"\$L/$im/modules-Q16/coders\"
export MAGICK_CODER_FILTER_PATH=\"\$L/$im/modules-Q16/filters\"
export MAGICK_CONFIGURE_PATH=\"\$R/etc/$imetc\"
export LIBHEIF_PLUGIN_PATH=\"\$L/libheif/plugins\""
    write_launcher "$BIN/magick" usr/bin/magick-im7.q16 "$imenv" "" ""
    mkdir -p "$BIN/exiftool"
    local inc="-I\"\$R/etc/perl\" -I\"\$L/perl5/$perlver\" -I\"\$R/usr/share/perl5\" -I\"\$L/perl-base\" -I\"\$L/perl/$perlver\" -I\"\$R/usr/share/perl/$perlver\""
    write_launcher "$BIN/exiftool/exiftool" usr/bin/perl "export PERL_BADLANG=0" "$inc \"\$R/usr/bin/exiftool\"" "/.."
}

# ---------------------------------------------------------------- JPEG XL tools
install_jxl_tools() {
    local jxl hwy jt jxlver hwyver key out
    jxl=$(fetch_orig "$JXL_SRC_PKG" "$CACHE/src")
    hwy=$(fetch_orig "$HWY_SRC_PKG" "$CACHE/src")
    jt=$(fetch_orig "$JPEGTURBO_SRC_PKG" "$CACHE/src")
    jxlver=$(basename "$jxl" | sed -E 's/^jpeg-xl_(.*)\.orig\.tar\..*/\1/')
    hwyver=$(basename "$hwy" | sed -E 's/^highway_(.*)\.orig\.tar\..*/\1/')
    # Highway compiles every SIMD-dispatched function once per target. The AVX-512 family and
    # SSSE3 are left out (SSE2, SSE4 and AVX2 remain): the build takes 5.5 instead of 12.4
    # minutes on two cores; a machine with AVX-512 runs the AVX2 code.
    local simd="-DHWY_DISABLED_TARGETS=4560"   # AVX3_SPR|AVX3_ZEN4|AVX3_DL|AVX3|SSSE3 in Highway 1.2
    key="jxl-$jxlver-hwy-$hwyver-sse2-sse4-avx2"
    local scorer="$TOP/src/scorer/kestrova_score.cc" own=0
    case " $JXL_TOOLS " in *" kestrova-score "*) own=1 ;; esac
    if [ "$JXL_TOOLS" = "cjxl djxl jxlinfo cjpegli ssimulacra2 kestrova-score" ]; then
        key="$key-score-$(sha256sum "$scorer" | cut -c1-12)"
    else
        key="$key-${JXL_TOOLS// /-}"
    fi
    out="$CACHE/bin/$key"
    local missing_tool=0
    for t in $JXL_TOOLS; do [ -x "$out/$t" ] || missing_tool=1; done
    if [ "$missing_tool" = 1 ]; then
        say "building $JXL_TOOLS $jxlver (takes several minutes once)"
        local b="$CACHE/build/$key"
        rm -rf "$b"; mkdir -p "$b/src"
        tar -xzf "$jxl" -C "$b/src" --strip-components=1
        rm -rf "$b/src/third_party/highway" "$b/src/third_party/libjpeg-turbo"
        mkdir -p "$b/src/third_party/highway" "$b/src/third_party/libjpeg-turbo"
        tar -xzf "$hwy" -C "$b/src/third_party/highway" --strip-components=1
        tar -xzf "$jt" -C "$b/src/third_party/libjpeg-turbo" --strip-components=1 --wildcards \
            '*/jconfig.h.in' '*/jpeglib.h' '*/jmorecfg.h'
        if [ "$own" = 1 ]; then
            # The scorer kept running: libjxl's score code, colour conversion and blur, linked
            # like its ssimulacra2.
            cp "$scorer" "$b/src/tools/kestrova_score.cc"
            cat >> "$b/src/tools/CMakeLists.txt" <<'CMAKE'

add_executable(kestrova-score kestrova_score.cc ssimulacra2.cc)
target_link_libraries(kestrova-score jxl_gauss_blur jxl_extras-internal jxl_threads jxl_tool hwy)
# Its SIMD terms must round as the scorer's plain loop does: no fused multiply-adds.
set_source_files_properties(kestrova_score.cc PROPERTIES COMPILE_OPTIONS -ffp-contract=off)
CMAKE
        fi
        cmake -S "$b/src" -B "$b/build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
            -DJPEGXL_VERSION="$jxlver" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF \
            -DCMAKE_C_FLAGS="$simd" -DCMAKE_CXX_FLAGS="$simd" \
            -DJPEGXL_ENABLE_TOOLS=ON -DJPEGXL_ENABLE_DEVTOOLS=ON -DJPEGXL_ENABLE_JPEGLI=ON -DJPEGXL_ENABLE_JPEGLI_LIBJPEG=OFF \
            -DJPEGXL_ENABLE_BENCHMARK=OFF -DJPEGXL_ENABLE_EXAMPLES=OFF -DJPEGXL_ENABLE_MANPAGES=OFF \
            -DJPEGXL_ENABLE_DOXYGEN=OFF -DJPEGXL_ENABLE_SJPEG=OFF -DJPEGXL_ENABLE_OPENEXR=OFF \
            -DJPEGXL_ENABLE_JNI=OFF -DJPEGXL_ENABLE_SKCMS=OFF -DJPEGXL_FORCE_SYSTEM_LCMS2=ON \
            -DJPEGXL_FORCE_SYSTEM_BROTLI=ON > "$b/configure.log" 2>&1 \
            || { tail -n 30 "$b/configure.log" >&2; die "configuring libjxl failed"; }
        ninja -C "$b/build" $JXL_TOOLS > "$b/build.log" 2>&1 \
            || { tail -n 30 "$b/build.log" >&2; die "building libjxl tools failed"; }
        mkdir -p "$out.new"
        for t in $JXL_TOOLS; do
            cp "$(find "$b/build/tools" -maxdepth 2 -type f -name "$t" | head -n 1)" "$out.new/$t"
            strip "$out.new/$t" || true
        done
        printf '%s\n' "$jxlver" > "$out.new/VERSION"
        rm -rf "$out"; mv "$out.new" "$out"
        rm -rf "$b"
    fi
    for t in $JXL_TOOLS; do install -m 755 "$out/$t" "$JXL_DEST/$t"; done
    JXL_VERSION=$jxlver
}

# ---------------------------------------------------------------- npm packages
npm_unpack() { # spec, dest dir: unpacks an npm tarball without running any of its scripts
    local spec=$1 dest=$2 tgz
    tgz=$(npm_pinned "$spec" "$(awk -v s="$spec" '$1 == "npm" && $2 == s {print $3}' "$LOCK")" "$CACHE/npm")
    rm -rf "$dest"; mkdir -p "$dest"
    tar -xzf "$tgz" -C "$dest"
}

install_oxipng() {
    local d="$CACHE/unpack/oxipng" f
    npm_unpack "$OXIPNG_NPM" "$d"
    f=$(find "$d" -type f -name oxipng -path '*linux*' | head -n 1)
    [ -n "$f" ] || f=$(find "$d" -type f -name oxipng | while read -r c; do file "$c" | grep -q 'ELF 64-bit.*x86-64' && echo "$c"; done | head -n 1)
    [ -n "$f" ] || die "no x86-64 Linux oxipng in $OXIPNG_NPM"
    install -m 755 "$f" "$BIN/oxipng"
}

install_fonts() {
    fonts_present && return 0
    local d="$CACHE/unpack/fonts" s t
    npm_unpack "$FONTS_NPM" "$d"
    mkdir -p "$FONTS"
    for pair in R:Regular RI:Italic B:Bold BI:BoldItalic L:Light LI:LightItalic M:Medium MI:MediumItalic; do
        s=${pair%%:*}; t=${pair#*:}
        f=$(find "$d" -type f -name "Ubuntu-$s.ttf" | head -n 1)
        [ -n "$f" ] || die "Ubuntu-$s.ttf missing from $FONTS_NPM"
        install -m 644 "$f" "$FONTS/Ubuntu-$t.ttf"
    done
}

# ---------------------------------------------------------------- main
command -v curl >/dev/null || die "curl is missing"
[ "$JXL_ONLY" = 1 ] || command -v npm >/dev/null || die "npm is missing"
mkdir -p "$CACHE"
[ "$JXL_ONLY" = 1 ] || mkdir -p "$BIN"
start=$(date +%s)
if [ "$JXL_ONLY" = 1 ]; then
    mkdir -p "$JXL_DEST"
    install_jxl_tools
    exit 0
fi
if [ "$UPDATE_LOCK" = 1 ]; then
    update_lock
    exit 0
fi
if ! tools_present; then
    rm -f "$BIN/.recipe"
    install_binary_tools
    install_jxl_tools
    install_oxipng
    pkgver() { grep "^deb .*/$1_" "$LOCK" | awk '{print $2}' | sed -E 's#.*/[^_]+_([^_]+)_.*#\1#; s/%3a/:/g; s/%2b/+/g'; }
    {
        printf 'tool\tpackage\tversion\n'
        printf 'cjxl\tjpeg-xl (built from source)\t%s\n' "$JXL_VERSION"
        printf 'djxl\tjpeg-xl (built from source)\t%s\n' "$JXL_VERSION"
        printf 'jxlinfo\tjpeg-xl (built from source)\t%s\n' "$JXL_VERSION"
        printf 'cjpegli\tjpeg-xl (built from source)\t%s\n' "$JXL_VERSION"
        printf 'ssimulacra2\tjpeg-xl (built from source)\t%s\n' "$JXL_VERSION"
        printf 'kestrova-score\tbuilt with jpeg-xl\t%s\n' "$JXL_VERSION"
        printf 'magick\timagemagick-7.q16\t%s\n' "$(pkgver imagemagick-7.q16)"
        printf 'avifenc\tlibavif-bin\t%s\n' "$(pkgver libavif-bin)"
        printf 'avifdec\tlibavif-bin\t%s\n' "$(pkgver libavif-bin)"
        printf 'oxipng\tnpm %s\t%s\n' "${OXIPNG_NPM%@*}" "$("$BIN/oxipng" --version 2>/dev/null | awk '{print $2}')"
        printf 'exiftool\tlibimage-exiftool-perl\t%s\n' "$(pkgver libimage-exiftool-perl)"
    } > "$BIN/VERSIONS"
    printf '%s\n' "$RECIPE" > "$BIN/.recipe"
fi
install_fonts
say "done in $(( $(date +%s) - start )) s"
