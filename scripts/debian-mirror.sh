# Sourced: mirror() prints the Debian archive address of this machine's own apt sources, so
# that it is never written into the project; fetch_pinned, locked_source and npm_pinned fetch
# what a lock file pins, checked. Needs a die() of the script that sources it.
mirror() {
    local m=""
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        m=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources)
    fi
    if [ -z "$m" ] && [ -f /etc/apt/sources.list ]; then
        m=$(awk '$1=="deb" && $0 !~ /security/ {for(i=2;i<=NF;i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' /etc/apt/sources.list)
    fi
    [ -n "$m" ] || die "cannot find the Debian archive address in the apt sources"
    printf '%s' "${m%/}"
}

fetch_pinned() { # pool path, sha256, cache folder -> the checked file's path
    local path=$1 sum=$2 dest=$3 name
    name=$(basename "$path")
    mkdir -p "$dest"
    if [ ! -f "$dest/$name" ] || ! echo "$sum  $dest/$name" | sha256sum -c --status; then
        curl -fsSL --retry 3 -o "$dest/$name.part" "$(mirror)/$path" \
            || die "cannot download $path (no longer in the archive? run scripts/provision-tools.sh --update-lock)"
        echo "$sum  $dest/$name.part" | sha256sum -c --status || die "checksum mismatch for $name (against its lock)"
        mv "$dest/$name.part" "$dest/$name"
    fi
    printf '%s' "$dest/$name"
}

locked_source() { # lock file, name -> "PATH SHA256" of its "src NAME PATH SHA256" line
    local line
    line=$(awk -v n="$2" '$1 == "src" && $2 == n {print $3, $4}' "$1")
    [ -n "$line" ] || die "$(basename "$1") pins no source of $2"
    printf '%s' "$line"
}

npm_pinned() { # spec, integrity, cache folder -> the npm tarball, packed without its scripts and checked
    local spec=$1 want=$2 dest=$3 tgz got
    mkdir -p "$dest"
    tgz=$(cd "$dest" && npm pack --silent --ignore-scripts "$spec" 2>"$dest/pack.log" | tail -n 1) \
        || die "npm pack $spec failed: $(grep -m 3 'ERR' "$dest/pack.log")"
    [ -f "$dest/$tgz" ] || die "npm pack $spec failed"
    # npm's own integrity hash (sha512, base64), as pinned in the lock.
    got="sha512-$(printf "$(sha512sum "$dest/$tgz" | cut -c1-128 | sed 's/../\\x&/g')" | base64 -w0)"
    [ -n "$want" ] && [ "$got" = "$want" ] || { rm -f "$dest/$tgz"; die "integrity mismatch for npm $spec: $got (the lock has ${want:-nothing})"; }
    printf '%s' "$dest/$tgz"
}
