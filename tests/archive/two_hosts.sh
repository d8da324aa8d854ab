#!/usr/bin/env bash
# Two "hosts" on one ledger: each run in a UTS and mount namespace of its own (its own host
# name, its own FUSE view of the shared folder at the same path, whose locks no other view
# sees: a share without cross-client locks) and with its own clock (faketime, ten minutes ahead
# and ten behind). A second host meeting a live
# lease waits its turn or is refused, never writes beside it; a host killed mid-run loses its
# lease to the other within the lease time and one renewal, and the temporary files it left
# go with it. After every case each file was
# converted once and the ledger passes SQLite's integrity check. Exit 77 (CTest: skipped, with
# the reason) without root, unshare or faketime.
set -euo pipefail
CLI=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
SRC=$(cd "$2" && pwd)
MAGICK="$SRC/bin/linux/magick"
T=$(mktemp -d /tmp/kestrova-hosts-XXXXXX)
pids=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done; rm -rf "$T"' EXIT
say() { echo "[hosts] $*"; }
fail() { echo "[hosts] FAILED: $*"; exit 1; }
skip() { echo "[hosts] SKIPPED: $*"; exit 77; }

[ -x "$MAGICK" ] || skip "no tools in bin/linux (scripts/provision-tools.sh)"
[ "$(id -u)" = 0 ] || skip "a UTS namespace needs root"
command -v faketime >/dev/null || skip "faketime is not installed (Debian: faketime)"
/usr/bin/python3 -c 'import fusepy' 2>/dev/null || skip "python3-fusepy is not installed"
[ -e /dev/fuse ] || skip "no /dev/fuse"
unshare --uts --mount true 2>/dev/null || skip "unshare --uts --mount is not allowed here"

# The share: its files live in $T/backing; each host sees them at $S through a FUSE view of
# its own. The checks read the backing folder.
B=$T/backing
S=$T/share
mkdir -p "$B" "$S"
VIEW="$SRC/tests/files/casefold_fs.py"
# host NAME SKEW ARGS...: kestrova-cli as another host, its clock SKEW off. (Files' times are
# left as the file system gives them, as on a real share: NO_FAKE_STAT.)
host() {
    local name=$1 skew=$2
    shift 2
    NO_FAKE_STAT=1 unshare --uts --mount --propagation private sh -c '
        hostname "$0"; view=$1; b=$2; s=$3; skew=$4; shift 4
        /usr/bin/python3 "$view" "$b" "$s" --plain & fs=$!
        i=0; until mountpoint -q "$s"; do i=$((i + 1)); [ $i -lt 200 ] || exit 99; sleep 0.05; done
        faketime -f "$skew" "$@"; rc=$?
        fusermount -u "$s" 2>/dev/null || umount -l "$s"; wait $fs
        exit $rc' "$name" "$VIEW" "$B" "$S" "$skew" "$CLI" "$@"
}
corpus() {
    rm -rf "$1"; mkdir -p "$1"
    for i in $(seq 1 "$2"); do "$MAGICK" -size 320x240 -seed "$i" plasma: "$1/p$i.png"; done
}
intact() {
    python3 - "$1" <<'EOF' || fail "the ledger $1 fails SQLite's integrity check"
import sqlite3, sys
verdict = sqlite3.connect(sys.argv[1]).execute("PRAGMA integrity_check").fetchone()[0]
sys.exit(0 if verdict == "ok" else 1)
EOF
}
once() {  # folder count [kept]: every source has exactly one result, and nothing temporary is
          # left (a killed host's files go once its lease is taken over); "kept" allows them
    local results
    results=$(find "$1" -maxdepth 1 -name '*.avif' ! -name '.kestrova-*' | wc -l)
    [ "$results" = "$2" ] || { ls "$1" | grep -v "^p[0-9]*\.png$" | tr "\n" " "; fail "$results results for $2 sources"; }
    [ "${3:-}" = kept ] || [ "$(find "$1" -name '.kestrova-*' | wc -l)" = 0 ] || fail "temporary files left in $1"
}

say "a host meets a live lease, the two clocks twenty minutes apart"
corpus "$B/a" 24
host nodeA -10m -f avif --threads 1 --ledger "$S/a.db" "$S/a" > "$T/a.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 400); do [ -e "$B/a.db.lock" ] && break; sleep 0.05; done
[ -e "$B/a.db.lock" ] || { cat "$T/a.log"; fail "the first host took no lock"; }
set +e
KESTROVA_LEDGER_LEASE=2 host nodeB +10m -f avif --threads 1 --ledger "$S/a.db" "$S/a" > "$T/b.log" 2>&1
b=$?
set -e
wait "${pids[-1]}" || { cat "$T/a.log"; fail "the first host failed"; }
# The second host either waited out the first (which released its lease when done) and found
# nothing left, or saw the lease renewed and was refused: never both converting.
if [ "$b" = 2 ]; then
    grep -q "which renewed its lease while this run watched" "$T/b.log" || { cat "$T/b.log"; fail "refused without saying why"; }
elif [ "$b" = 0 ]; then
    grep -q "watching whether it renews its lease" "$T/b.log" || { cat "$T/b.log"; fail "took a live lease without watching"; }
else
    cat "$T/b.log"; fail "the second host ended with $b"
fi
once "$B/a" 24
intact "$B/a.db"

say "a host killed mid-run loses its lease to the other within the lease and one renewal"
corpus "$B/k" 24
KESTROVA_LEDGER_LEASE=4 host nodeA +10m -f avif --threads 1 --ledger "$S/k.db" "$S/k" > "$T/ka.log" 2>&1 &
victim=$!
pids+=("$victim")
for _ in $(seq 1 400); do [ "$(find "$B/k" -maxdepth 1 -name '*.avif' | wc -l)" -ge 3 ] && break; sleep 0.05; done
# The program itself (faketime and the view's shell stand between it and this one): its pid is
# in its lock.
kill -9 "$(head -1 "$B/k.db.lock")" 2>/dev/null || true
wait "$victim" 2>/dev/null || true
# Its process is gone, but on "another host": only the watch can free the lease.
start=$(date +%s)
KESTROVA_LEDGER_LEASE=4 host nodeB -10m -f avif --threads 1 --ledger "$S/k.db" "$S/k" > "$T/kb.log" 2>&1 \
    || { cat "$T/kb.log"; fail "the second host could not take over"; }
took=$(( $(date +%s) - start ))
grep -q "watching whether it renews its lease" "$T/kb.log" || { cat "$T/kb.log"; fail "no watch"; }
[ "$took" -le 60 ] || fail "the takeover took $took s"
say "the second host took over and finished in $took s (lease 4 s)"
once "$B/k" 24
intact "$B/k.db"
say "passed"
