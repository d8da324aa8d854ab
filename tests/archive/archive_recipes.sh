#!/usr/bin/env bash
# The README's archive recipes, run as written (taken from README.md, not copied): a one-node
# Slurm cluster (munged, slurmctld and slurmd on this machine, with a configuration written
# into a temporary folder) runs the array job over a generated corpus, in more shards than
# CPUs so they run in waves; one task is stopped mid-run and resubmitted; the ledgers are
# merged. Then the GNU parallel recipe runs here. Every file must be converted exactly once,
# the merged report must be whole and no temporary file may be left. Daemons are stopped by pid.
# Exit 77 (CTest: skipped, with the reason printed) where the daemons cannot run.
set -euo pipefail
SRC=$(cd "$1" && pwd)
CLI=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
MAGICK="$SRC/bin/linux/magick"
T=$(mktemp -d /tmp/kestrova-recipes-XXXXXX)
pids=()
stop_daemons() {
    for f in "$T"/slurmd.pid "$T"/slurmctld.pid "$T"/munged.pid; do
        [ -s "$f" ] && kill "$(cat "$f")" 2>/dev/null || true
    done
    sleep 1
    for f in "$T"/slurmd.pid "$T"/slurmctld.pid "$T"/munged.pid; do
        [ -s "$f" ] && kill -9 "$(cat "$f")" 2>/dev/null || true
    done
}
trap 'stop_daemons; [ -n "${KEEP:-}" ] || rm -rf "$T"' EXIT
say() { echo "[recipes] $*"; }
fail() { echo "[recipes] FAILED: $*"; [ -f "$T/slurmctld.log" ] && tail -20 "$T/slurmctld.log"; exit 1; }
skip() { echo "[recipes] SKIPPED: $*"; exit 77; }

for tool in munged slurmctld slurmd sbatch squeue scancel sinfo parallel; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (Debian: slurm-wlm, munge, parallel; scripts/setup.sh installs them)"
done
[ -x "$MAGICK" ] || skip "no tools in bin/linux (scripts/provision-tools.sh)"
[ "$(id -u)" = 0 ] || skip "the one-node cluster runs its daemons as root; run as root"

# A recipe block of README.md: the ```sh block after <!-- recipe:NAME -->.
recipe() {
    awk -v name="$1" '
        $0 == "<!-- recipe:" name " -->" { want = 1; next }
        want && /^```sh$/ { inside = 1; next }
        inside && /^```$/ { exit }
        inside { print }' "$SRC/README.md"
}
for r in manifest slurm parallel merge; do
    [ -n "$(recipe "$r")" ] || fail "README.md has no recipe:$r block"
done

# The corpus: 12 distinct images under 300 names in nested folders, names repeated across folders.
ARCHIVE="$T/archive"
mkdir -p "$T/seed"
for i in $(seq 1 12); do
    "$MAGICK" -size 320x240 plasma: -seed "$i" "$T/seed/$i.png"
done
n=0
for year in 2019 2020 2021 2022 2023; do
    for album in a b c d e f; do
        mkdir -p "$ARCHIVE/$year/$album"
        for k in $(seq 1 10); do
            cp "$T/seed/$(( (n % 12) + 1 )).png" "$ARCHIVE/$year/$album/IMG_$(printf %04d "$k").png"
            n=$((n + 1))
        done
    done
done
say "corpus: $n images in $(find "$ARCHIVE" -type d | wc -l) folders"

# The one-node cluster.
H=$(hostname -s)
port=$(( 20000 + RANDOM % 20000 ))
mkdir -p "$T/state" "$T/spool"
head -c 1024 /dev/urandom > "$T/munge.key"
chmod 400 "$T/munge.key"
munged --socket="$T/munge.sock" --key-file="$T/munge.key" --pid-file="$T/munged.pid" \
    --log-file="$T/munged.log" --seed-file="$T/munge.seed" --force \
    || skip "munged does not start here: $(tail -3 "$T/munged.log" 2>/dev/null)"
cat > "$T/slurm.conf" <<EOF
ClusterName=kestrova
SlurmctldHost=$H(127.0.0.1)
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$T/munge.sock
CredType=cred/munge
StateSaveLocation=$T/state
SlurmdSpoolDir=$T/spool
SlurmctldPidFile=$T/slurmctld.pid
SlurmdPidFile=$T/slurmd.pid
SlurmctldPort=$port
SlurmdPort=$((port + 1))
ProctrackType=proctrack/pgid
TaskPlugin=task/none
SchedulerType=sched/backfill
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
ReturnToService=2
MpiDefault=none
JobCompType=jobcomp/none
AccountingStorageType=accounting_storage/none
JobAcctGatherType=jobacct_gather/none
SlurmctldLogFile=$T/slurmctld.log
SlurmdLogFile=$T/slurmd.log
KillWait=30
NodeName=$H NodeAddr=127.0.0.1 CPUs=2 RealMemory=2000 State=UNKNOWN
PartitionName=test Nodes=$H Default=YES MaxTime=INFINITE State=UP
EOF
export SLURM_CONF="$T/slurm.conf"
slurmctld -f "$SLURM_CONF" || skip "slurmctld does not start here: $(tail -3 "$T/slurmctld.log" 2>/dev/null)"
slurmd -f "$SLURM_CONF" || skip "slurmd does not start here: $(tail -3 "$T/slurmd.log" 2>/dev/null)"
for _ in $(seq 1 60); do
    sinfo -h -o %t 2>/dev/null | grep -q idle && break
    sleep 0.5
done
sinfo -h -o %t | grep -q idle || skip "the node did not come up: $(sinfo 2>&1 | tail -2)"
say "cluster up: munged $(cat "$T/munged.pid"), slurmctld $(cat "$T/slurmctld.pid"), slurmd $(cat "$T/slurmd.pid"); node $H, 2 CPUs"

# Checks a merged results file against the manifest: every file once, converted; no copy, no
# temporary file in the output tree or the archive.
check_run() {
    local work=$1 out=$2 what=$3
    local files rows converted
    files=$(tr '\0' '\n' < "$work/manifest" | sort)
    rows=$(tail -n +2 "$work/results.csv" | cut -d, -f1 | sort)
    [ "$rows" = "$files" ] || fail "$what: the merged results do not list every file exactly once ($(echo "$rows" | wc -l) rows for $(echo "$files" | wc -l) files)"
    converted=$(tail -n +2 "$work/results.csv" | awk -F, '$3 == "converted"' | wc -l)
    [ "$converted" -eq "$n" ] || fail "$what: $converted of $n converted"
    [ "$(find "$out" -type f -name '*.jxl' | wc -l)" -eq "$n" ] || fail "$what: $(find "$out" -type f | wc -l) files in the output tree"
    if find "$out" "$ARCHIVE" -name '* (1).*' -o -name '*_[0-9a-f][0-9a-f][0-9a-f].*' | grep -q .; then
        fail "$what: copies or temporary files left: $(find "$out" "$ARCHIVE" -name '* (1).*' -o -name '*_[0-9a-f][0-9a-f][0-9a-f].*' | head -3)"
    fi
    [ "$(find "$ARCHIVE" -type f | wc -l)" -eq "$n" ] || fail "$what: the archive changed"
    head -1 "$work/report.csv" | grep -q '^Version,' || fail "$what: the merged report has no header"
    tail -1 "$work/report.csv" | grep -q '^ID,Exception,Extension' || fail "$what: the merged report is not whole: $(tail -2 "$work/report.csv")"
    [ -f "$out/2021/c/IMG_0007.jxl" ] || fail "$what: the folder structure under the archive was not kept"
    say "$what: $n files, each converted once; merged report whole; no copy or temporary file"
}

setup_work() {
    local work=$1 out=$2
    mkdir -p "$work"
    printf '{"format":"JPEG XL","effort":3,"if_file_exists":"Replace","custom_output_dir":true,"keep_dir_struct":true,"custom_output_dir_path":"%s"}\n' \
        "$out" > "$work/params.json"
    (export ARCHIVE WORK="$work"; bash -c "$(recipe manifest)")
}

# Slurm: the array in waves, one task stopped mid-run and resubmitted, then the merge.
WORK="$T/slurm-work"
OUT="$T/slurm-out"
setup_work "$WORK" "$OUT"
recipe slurm > "$WORK/convert.sh"
shards=$(sed -n 's/^N=\([0-9]*\).*/\1/p' "$WORK/convert.sh")
[ -n "$shards" ] || fail "the Slurm recipe sets no N"
export ARCHIVE WORK KESTROVA_CLI="$CLI"
job=$(cd "$WORK" && sbatch --parsable --array=0-$((shards - 1)) convert.sh)
say "submitted array job $job: $shards tasks on 2 CPUs"
victim=3
# The victim waits until the other tasks are done, then runs alone while it is watched closely:
# a shard can take well under a second, less than one look at the queue.
scontrol hold "${job}_$victim" >/dev/null 2>&1 || true
max_running=0
stopped=""
released=""
for _ in $(seq 1 6000); do
    running=$(squeue -h -j "$job" -t R 2>/dev/null | wc -l)
    [ "$running" -gt "$max_running" ] && max_running=$running
    if [ -z "$released" ] && [ "$(squeue -h -j "$job" 2>/dev/null | wc -l)" -le 1 ]; then
        scontrol release "${job}_$victim" >/dev/null 2>&1 || true
        released=yes
    fi
    if [ -z "$stopped" ] && squeue -h -j "${job}_$victim" -t R 2>/dev/null | grep -q .; then
        sleep 0.1
        scancel "${job}_$victim" || true
        stopped=yes
        say "task $victim stopped mid-run with scancel"
    fi
    squeue -h -j "$job" 2>/dev/null | grep -q . || break
    sleep 0.04
done
squeue -h -j "$job" 2>/dev/null | grep -q . && fail "the array did not finish in 4 minutes"
[ -n "$stopped" ] || fail "task $victim was never seen running"
say "array done: at most $max_running tasks at once, so $shards shards ran in waves"
[ "$max_running" -lt "$shards" ] || fail "all $shards tasks ran at once: no waves"
for k in $(seq 0 $((shards - 1))); do
    [ "$k" = "$victim" ] && continue
    grep -q ' 0 failed, 0 canceled\|nothing to convert' "$WORK/kestrova-${job}_$k.log" \
        || fail "task $k: $(cat "$WORK/kestrova-${job}_$k.log")"
done
victim_log="$WORK/kestrova-${job}_$victim.log"
# Slurm signalled the program and its tools alike: canceled items, never failures.
if grep -q '^\[F[0-9]\]' "$victim_log"; then fail "the stopped task reported failures: $(cat "$victim_log")"; fi
say "the stopped task's end line: $(grep -E 'converted,' "$victim_log" || echo '(none)')"
before=$(find "$OUT" -type f -name '*.jxl' | wc -l)
say "after the stop: $before of $n converted"
job2=$(cd "$WORK" && sbatch --parsable --wait --array=$victim convert.sh) || fail "the resubmitted task failed: $(cat "$WORK"/kestrova-*_$victim.log)"
log2="$WORK/kestrova-${job2}_$victim.log"
say "resubmitted task $victim (job $job2): $(grep -E 'converted|ledger' "$log2" | tr '\n' ' ')"
grep -q 'ledger: [0-9]* done before' "$log2" || grep -q '^0 converted\|nothing to convert' "$log2" \
    || say "(the stopped task had finished nothing before the stop)"
(cd "$WORK" && bash -c "$(recipe merge)") >/dev/null 2>&1 || fail "merge: $(cd "$WORK" && bash -c "$(recipe merge)" 2>&1)"
check_run "$WORK" "$OUT" "Slurm"
# A shard resubmitted once more converts nothing.
job3=$(cd "$WORK" && sbatch --parsable --wait --array=$victim convert.sh) || fail "the third run of task $victim failed"
grep -q 'nothing to convert' "$WORK/kestrova-${job3}_$victim.log" || fail "a finished shard converted again: $(cat "$WORK/kestrova-${job3}_$victim.log")"
say "task $victim run a third time: nothing to convert"
stop_daemons
say "daemons stopped"

# GNU parallel, here.
WORK="$T/parallel-work"
OUT="$T/parallel-out"
setup_work "$WORK" "$OUT"
mkdir -p "$T/home"
(export ARCHIVE WORK KESTROVA_CLI="$CLI" HOME="$T/home"; mkdir -p "$HOME/.parallel"; touch "$HOME/.parallel/will-cite"
 bash -c "$(recipe parallel)") > "$T/parallel.log" 2>&1 || fail "the parallel recipe: $(cat "$T/parallel.log")"
(export ARCHIVE WORK KESTROVA_CLI="$CLI"; bash -c "$(recipe merge)") >/dev/null 2>&1 || fail "merge after parallel"
check_run "$WORK" "$OUT" "GNU parallel"
echo "archive recipes: ok"
