#!/usr/bin/env python3
"""Hostile corpus and fault injection through kestrova-cli.

Every run checks the same promises:
  * no source is lost or altered (sha256 before and after; with "Delete Original" a source
    may go only when its result exists under its final name and is not empty);
  * no temporary file is left in any output folder: the new files are exactly the results
    of the converted items, none empty;
  * every failing item gives exactly one row with an id and a message, and the counts of
    the summary add up to the number of items;
  * the program ends within its time bound.
Prints the table of cases with the id each run produced.

Usage: run_reliability.py KESTROVA_CLI SOURCE_DIR
"""
import hashlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

CLI = os.path.abspath(sys.argv[1])
TOP = os.path.abspath(sys.argv[2])
TOOLS = os.path.join(TOP, "bin", "linux")
HERE = os.path.dirname(os.path.abspath(__file__))
IS_ROOT = os.geteuid() == 0
TEMP_NAME = re.compile(r"_[0-9a-f]{3}(?: \(\d+\))?\.[a-z]+$")

failures = []
last_run = {}  # the peak memory of the last run_cli, in MB
# No run may take more memory than this, in its largest process: the corpus holds bombs of
# every kind, and each must be refused or end within it.
MEMORY_BOUND_MB = 1536
table = {}  # case -> {run: id}
run_order = []


def fail(run, text):
    failures.append(f"[{run}] {text}")
    print(f"FAIL [{run}] {text}", flush=True)


def sha(path):
    st = os.stat(path)
    if st.st_size > 64 << 20:
        # The sparse bomb: gigabytes of zeros. Its size, time and inode tell a change.
        return f"big:{st.st_size}:{st.st_mtime_ns}:{st.st_ino}"
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def snapshot(root):
    """relative path -> fingerprint of every entry under root (links are not followed)."""
    out = {}
    for d, dirs, files in os.walk(root):
        for name in files + [x for x in dirs if os.path.islink(os.path.join(d, x))]:
            p = os.path.join(d, name)
            rel = os.path.relpath(p, root)
            if os.path.islink(p):
                out[rel] = "link:" + os.readlink(p)
            else:
                try:
                    out[rel] = sha(p)
                except PermissionError:
                    st = os.stat(p)
                    out[rel] = f"unreadable:{st.st_size}:{st.st_mtime_ns}"
    return out


def make_corpus(dest):
    subprocess.run(["bash", os.path.join(HERE, "make_corpus.sh"), TOOLS, dest], check=True)
    cases = {}
    with open(os.path.join(dest, "cases.tsv"), encoding="utf-8") as f:
        for line in f:
            name, what = line.rstrip("\n").split("\t", 1)
            cases[name.replace("\\n", "\n")] = what
    os.remove(os.path.join(dest, "cases.tsv"))
    return cases


def write_json(path, obj):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f)


def run_cli(work, params, paths, tools=None, timeout=180, on_event=None):
    """Runs kestrova-cli with --json; returns (exit code, events, stderr text)."""
    pfile = os.path.join(work, "params.json")
    write_json(pfile, params)
    cmd = [CLI, "--params", pfile, "--threads", "2", "--json"]
    if tools:
        cmd += ["--tools-dir", tools]
    cmd += ["--"] + paths
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
    events = []
    deadline = time.monotonic() + timeout
    err_chunks = []
    t = threading.Thread(target=lambda: err_chunks.append(proc.stderr.read()))
    t.start()
    for line in proc.stdout:
        e = json.loads(line)
        events.append(e)
        if on_event:
            on_event(proc, e)
        if time.monotonic() > deadline:
            break
    # wait4 gives the peak memory of the largest process of the run (the program or a tool).
    rc = "timeout"
    while True:
        pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
        if pid:
            rc = os.waitstatus_to_exitcode(status)
            proc.returncode = rc
            last_run["peak_mb"] = usage.ru_maxrss // 1024
            break
        if time.monotonic() > deadline:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()
            break
        time.sleep(0.02)
    t.join()
    return rc, events, b"".join(err_chunks).decode("utf-8", "replace")


def rows_of(events):
    return [e for e in events if e["event"] == "exception"]


def is_warning(row):
    return re.fullmatch(r"W\d+", row["id"]) is not None


def ids_of(events):
    """The ids of a run's rows, for the table ("ok" when there are none)."""
    return ",".join(sorted({r["id"] for r in rows_of(events)})) or "ok"


def plasma_images(folder, count, size, prefix):
    os.makedirs(folder)
    for i in range(count):
        subprocess.run([os.path.join(TOOLS, "magick"), "-size", size, "plasma:", "-seed", str(i),
                        os.path.join(folder, f"{prefix}{i}.png")], check=True)


def copy_files(corpus, names, folder):
    os.makedirs(folder)
    for name in names:
        shutil.copy(os.path.join(corpus, name), folder)


def signal_after_start(sig, delay, state):
    """An event handler that sends `sig` `delay` seconds after the first item starts and
    notes the time in state["sent"]."""
    def on_event(proc, e):
        if e["event"] == "started" and state.get("sent") is None:
            time.sleep(delay)
            os.kill(proc.pid, sig)
            state["sent"] = time.monotonic()
    return on_event


def check_run(name, events, rc, sources_root, before, out_roots, cases=None, allow_delete=False,
              expect_all_fail=False, new_files_expected=None):
    """The common promises; records each case's id in the table."""
    if rc == "timeout":
        fail(name, "did not finish in time")
        return
    if last_run.get("peak_mb", 0) > MEMORY_BOUND_MB:
        fail(name, f"took {last_run['peak_mb']} MB at its peak (the bound is {MEMORY_BOUND_MB} MB)")
    summary = [e for e in events if e["event"] == "summary"]
    if len(summary) != 1:
        fail(name, f"expected one summary, got {len(summary)} (exit {rc})")
        return
    s = summary[0]
    started = [e for e in events if e["event"] == "started"]
    all_rows = rows_of(events)
    # Warning rows ("W1": a damaged source) belong to items that converted all the same.
    rows = [r for r in all_rows if not is_warning(r)]
    # One row per failing item, each with an id and a message.
    by_source = {}
    for r in all_rows:
        if not r["id"] or not r["message"]:
            fail(name, f"row without id or message: {r}")
    for r in rows:
        by_source.setdefault(r["source"], []).append(r)
    for src, rs in by_source.items():
        if len(rs) != 1:
            fail(name, f"{src!r} has {len(rs)} rows: {[r['id'] for r in rs]}")
    if s["failed"] != len(rows):
        fail(name, f"summary says {s['failed']} failed, {len(rows)} rows")
    if s["converted"] + s["failed"] + s["canceled"] != len(started) and s["canceled"] == 0:
        fail(name, f"counts do not add up: {s} with {len(started)} items started")
    if rc not in (0, 1, 130):
        fail(name, f"exit code {rc}")
    if (rc == 0) != (len(rows) == 0) and rc != 130:
        fail(name, f"exit code {rc} with {len(rows)} rows")
    if expect_all_fail and s["converted"] != 0:
        fail(name, f"expected every item to fail, {s['converted']} converted")

    # Sources: unchanged, or (Delete Original) gone with a result in place.
    after = snapshot(sources_root)
    # Rows name the full path of their source.
    completed_ok = {os.path.basename(e["source"]) for e in events if e["event"] == "completed"} - {
        os.path.basename(src) for src in by_source}
    for src in by_source:
        if not os.path.isabs(src):
            fail(name, f"row source {src!r} is not a full path")
    for rel, fp in before.items():
        if rel not in after:
            if not (allow_delete and os.path.basename(rel) in completed_ok):
                fail(name, f"source {rel!r} is gone")
        elif after[rel] != fp:
            fail(name, f"source {rel!r} changed")

    # Output folders: the new files are the results, none empty, no temporary names.
    new = []
    for root in out_roots:
        snap = snapshot(root)
        base = before if root == sources_root else {}
        for rel in snap:
            if rel not in base:
                new.append(os.path.join(root, rel))
    for p in new:
        if TEMP_NAME.search(os.path.basename(p)):
            fail(name, f"temporary file left: {p!r}")
        elif not os.path.islink(p) and os.path.getsize(p) == 0:
            fail(name, f"empty result: {p!r}")
    expected = s["converted"] if new_files_expected is None else new_files_expected
    if len(new) != expected:
        fail(name, f"{len(new)} new files for {s['converted']} converted items: {sorted(new)[:20]}")

    if cases is not None:
        run_order.append(name)
        ids = {}
        for r in all_rows:
            ids[r["source"]] = ",".join(filter(None, [ids.get(r["source"]), r["id"]]))
        for case in cases:
            table.setdefault(case, {})[name] = ids.get(os.path.basename(case), "ok")
    print(f"ok   [{name}] {s['converted']} converted, {s['failed']} failed, {s['canceled']} canceled, "
          f"exit {rc}, {s['seconds']:.1f} s, peak {last_run.get('peak_mb', '?')} MB", flush=True)


def fresh_copy(corpus, work, label):
    dest = os.path.join(work, label)
    # cp keeps the sparse bomb sparse (a plain copy would write its 3 GB of zeros).
    subprocess.run(["cp", "-a", "--sparse=always", corpus, dest], check=True)
    return dest


def fake_tools(work, label, replace):
    """A tools folder like bin/linux with some tools replaced by scripts (None: missing)."""
    d = os.path.join(work, label)
    os.makedirs(d)
    for entry in os.listdir(TOOLS):
        if entry in replace:
            continue
        os.symlink(os.path.join(TOOLS, entry), os.path.join(d, entry))
    for name, script in replace.items():
        if script is None:
            continue
        path = os.path.join(d, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write("#!/bin/sh\n" + script + "\n")
        os.chmod(path, 0o755)
    return d


def corpus_runs(corpus, cases, work):
    targets = [
        ("JPEG XL", {"format": "JPEG XL"}),
        ("AVIF", {"format": "AVIF", "effort": 9}),
        ("WebP", {"format": "WebP"}),
        ("JPEG", {"format": "JPEG"}),
        ("PNG", {"format": "PNG"}),
        ("Lossless JPEG Recompression", {"format": "Lossless JPEG Recompression"}),
        ("JPEG Reconstruction", {"format": "JPEG Reconstruction"}),
        ("Smallest Lossless", {"format": "Smallest Lossless"}),
        ("JPEG XL, 32 px, ExifTool", {"format": "JPEG XL", "downscaling": {"enabled": True, "mode": "Longest Side",
                                      "longest_side": 32}, "misc": {"keep_metadata": "ExifTool - Preserve",
                                      "attributes": True}}),
    ]
    for label, params in targets:
        src = fresh_copy(corpus, work, "run-" + label.replace(" ", "_").replace(",", ""))
        before = snapshot(src)
        rc, events, _ = run_cli(work, params, [src])
        check_run(label, events, rc, src, before, [src], cases=cases)

    # Delete Original (permanently), results in a separate tree: a source may only go when
    # its result is there under its final name and not empty.
    src = fresh_copy(corpus, work, "run-delete")
    out = os.path.join(work, "out-delete")
    before = snapshot(src)
    params = {"format": "WebP", "delete_original": True, "delete_original_mode": "Permanently",
              "custom_output_dir": True, "custom_output_dir_path": out, "keep_dir_struct": True}
    rc, events, _ = run_cli(work, params, [src])
    check_run("WebP, delete original", events, rc, src, before, [out], cases=cases, allow_delete=True)
    for e in events:
        if e["event"] == "completed" and not os.path.lexists(e["source"]):
            rel = os.path.relpath(e["source"], src)
            # Its own result: same-stem siblings (trunc.jpg, trunc.png, …) each have a name of their own.
            result = e.get("result") or ""
            if not (result.startswith(out + os.sep) and result.endswith(".webp") and os.path.isfile(result)
                    and os.path.getsize(result) > 0):
                fail("WebP, delete original", f"{rel!r} deleted without its result {result!r}")


def colour(path):
    """The mean colour of an image, channels rounded to multiples of 32 (lossy encodes of a
    solid colour compare equal)."""
    out = subprocess.run([os.path.join(TOOLS, "magick"), path, "-resize", "1x1!", "-format",
                          "%[fx:32*round(255*r/32)],%[fx:32*round(255*g/32)],%[fx:32*round(255*b/32)]", "info:"],
                         capture_output=True, text=True)
    return out.stdout.strip() if out.returncode == 0 else None


def files_below(root):
    return sorted(os.path.relpath(os.path.join(d, f), root) for d, _, fs in os.walk(root) for f in fs)


def replace_layouts(work):
    """"Replace" among sources that share a name: every source image must exist afterwards as
    its source or as its own result (pixel colours compared)."""
    magick = os.path.join(TOOLS, "magick")
    layouts = []
    for fmt in ("JPEG", "PNG", "WebP"):
        for delete in (False, True):
            layouts.append((f"a.jpg a.png a.webp -> {fmt}" + (", delete" if delete else ""), fmt, delete, "stem"))
    for delete in (False, True):
        layouts.append(("two folders 'pics', keep structure" + (", delete" if delete else ""), "WebP", delete, "dirs"))
    for label, fmt, delete, kind in layouts:
        root = os.path.join(work, "replace-" + slug(label))
        params = {"format": fmt, "if_file_exists": "Replace", "delete_original": delete,
                  "delete_original_mode": "Permanently"}
        if kind == "stem":
            sources, inputs = ["a.jpg", "a.png", "a.webp"], [root]
        else:
            sources, inputs = ["one/pics/x.png", "two/pics/x.png"], [os.path.join(root, "one/pics"),
                                                                       os.path.join(root, "two/pics")]
            params.update({"custom_output_dir": True, "keep_dir_struct": True,
                           "custom_output_dir_path": os.path.join(root, "out")})
        wanted = []
        for f, c in zip(sources, ["red", "lime", "blue"]):
            os.makedirs(os.path.dirname(os.path.join(root, f)), exist_ok=True)
            subprocess.run([magick, "-size", "32x32", "xc:" + c, os.path.join(root, f)], check=True)
            wanted.append(colour(os.path.join(root, f)))
        before = files_below(root)
        rc, events, err = run_cli(work, params, inputs)
        after = files_below(root)
        found = {colour(os.path.join(root, f)) for f in after}
        lost = [c for c in wanted if c not in found]
        if rc != 0:
            fail(label, f"exit {rc}: {err[-300:]}")
        if lost:
            fail(label, f"images lost (colours {lost}); files after: {after}")
        warn = [r["id"] for r in rows_of(events)]
        table.setdefault(f"(Replace) {label}", {})[fmt] = \
            f"before: {', '.join(before)} | after: {', '.join(after)} | rows: {','.join(warn) or 'none'}"
        print(f"{'ok  ' if not lost and rc == 0 else 'FAIL'} [{label}] {', '.join(before)} -> {', '.join(after)}",
              flush=True)


def two_runs_one_folder(work):
    """Two runs at once over one folder of same-stem siblings (x.png and x.jpg), as two shards on
    shared storage do: each source gets its own result (x.jpg -> x.jxl, x.png -> x (1).jxl,
    whichever run is first), and no result replaces another."""
    for policy in ("Rename", "Skip"):
        label = f"two runs, one folder, {policy}"
        src = os.path.join(work, "two-runs-" + policy)
        os.makedirs(src)
        magick = os.path.join(TOOLS, "magick")
        for i in range(12):
            subprocess.run([magick, "-size", "48x32", "plasma:", "-seed", str(i), os.path.join(src, f"p{i}.png")],
                           check=True)
            subprocess.run([magick, os.path.join(src, f"p{i}.png"), os.path.join(src, f"p{i}.jpg")], check=True)
        before = snapshot(src)
        pfile = os.path.join(work, f"two-{policy}.json")
        write_json(pfile, {"format": "JPEG XL", "if_file_exists": policy})
        procs = [subprocess.Popen([CLI, "--params", pfile, "--threads", "2", "--"] +
                                  [os.path.join(src, f"p{i}.{ext}") for i in range(12)],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE) for ext in ("png", "jpg")]
        codes = [p.wait(timeout=300) for p in procs]
        after = snapshot(src)
        results = sorted(set(after) - set(before))
        if codes != [0, 0]:
            fail(label, f"exit codes {codes}")
        if any(after.get(k) != v for k, v in before.items()):
            fail(label, "a source changed or went")
        if results != sorted([f"p{i}.jxl" for i in range(12)] + [f"p{i} (1).jxl" for i in range(12)]):
            fail(label, f"expected {expected} results, got {results}")
        for r in results:
            info = subprocess.run([os.path.join(TOOLS, "jxlinfo"), os.path.join(src, r)], capture_output=True)
            if info.returncode != 0:
                fail(label, f"{r} is not a whole JPEG XL file")
        table.setdefault(f"(interleaving) {label}", {})["JPEG XL"] = f"{len(results)} results, exit {codes}"
        print(f"ok   [{label}] {len(results)} results", flush=True)


def source_saved_over(work):
    """An editor or a sync client saves over a source while it converts: with "Delete
    Original" the new content is kept, with a row of its own."""
    src = os.path.join(work, "saved-over")
    plasma_images(src, 3, "64x48", "s")
    tools = fake_tools(work, "tools-saves-over", {
        "cjxl": f'"{TOOLS}/cjxl" "$@" || exit $?\n'
                'cp "$1" "$1.new" && printf "edited" >> "$1.new" && mv "$1.new" "$1"'})
    rc, events, _ = run_cli(work, {"format": "JPEG XL", "delete_original": True,
                                   "delete_original_mode": "Permanently"}, [src], tools=tools)
    ids = sorted(r["id"] for r in rows_of(events))
    kept = [f for f in os.listdir(src) if f.endswith(".png")]
    if ids != ["P3"] * 3 or len(kept) != 3 or rc != 1:
        fail("source saved over", f"rows {ids}, sources kept {kept}, exit {rc}")
    for f in kept:
        with open(os.path.join(src, f), "rb") as fh:
            if not fh.read().endswith(b"edited"):
                fail("source saved over", f"{f} is not the edited file")
    table.setdefault("(interleaving) source saved over during conversion, delete original", {})["JPEG XL"] = \
        f"{','.join(ids)}; {len(kept)} edited sources kept, exit {rc}"


def sigterm_during_exiftool(work):
    """SIGTERM to the whole process group (as a scheduler sends it) while ExifTool wipes the
    GPS position: a result under its final name never carries it."""
    exiftool = os.path.join(TOOLS, "exiftool", "exiftool")
    tools = fake_tools(work, "tools-slow-exiftool", {
        "exiftool": None,
        "exiftool/exiftool": f'sleep 0.4\nexec "{exiftool}" "$@"'})
    for name in os.listdir(os.path.join(TOOLS, "exiftool")):
        if name != "exiftool":
            os.symlink(os.path.join(TOOLS, "exiftool", name), os.path.join(tools, "exiftool", name))
    outcomes = []
    for delay in (0.2, 0.5, 0.9, 1.4, 2.0):
        label = f"SIGTERM during ExifTool at {delay} s"
        src = os.path.join(work, f"gps-{delay}")
        plasma_images(src, 4, "64x48", "g")
        subprocess.run([exiftool, "-overwrite_original", "-GPSLatitude=48.8", "-GPSLatitudeRef=N",
                        "-GPSLongitude=2.3", "-GPSLongitudeRef=E", src], capture_output=True, check=True)
        before = snapshot(src)
        state = {}
        rc, events, _ = run_cli(work, {"format": "JPEG XL", "misc": {"keep_metadata": "ExifTool - Wipe"}},
                                [src], tools=tools, timeout=60,
                                on_event=lambda proc, e: (e["event"] == "started" and state.get("t") is None and
                                                          (state.__setitem__("t", 1), time.sleep(delay),
                                                           os.killpg(proc.pid, signal.SIGTERM))))
        after = snapshot(src)
        results = sorted(set(after) - set(before))
        for r in results:
            if TEMP_NAME.search(r) or not r.endswith(".jxl"):
                fail(label, f"left behind: {r}")
                continue
            gps = subprocess.run([exiftool, "-s3", "-GPSLatitude", os.path.join(src, r)], capture_output=True, text=True)
            if gps.stdout.strip():
                fail(label, f"{r} has its final name and still carries the GPS position")
        if any(after.get(k) != v for k, v in before.items()):
            fail(label, "a source changed or went")
        outcomes.append(f"{delay} s: {len(results)} of 4, exit {rc}")
    table.setdefault("(fault) SIGTERM to the group during ExifTool - Wipe", {})["JPEG XL"] = "; ".join(outcomes)
    print("ok   [SIGTERM during ExifTool] " + "; ".join(outcomes), flush=True)


def sigterm_during_magick(work):
    """SIGTERM to kestrova-cli alone while ImageMagick works on large images: the tools are
    asked to stop, their temporary files go with the batch's folder, and the interrupted
    items are canceled, not failed."""
    label = "SIGTERM during ImageMagick"
    src = os.path.join(work, "magick-term")
    plasma_images(src, 2, "3000x2000", "m")
    # The real ImageMagick, which first leaves a file where its pixel cache would go (it
    # writes one there only for images beyond its memory limit).
    real = os.path.join(TOOLS, "magick")
    tools = fake_tools(work, "tools-magick-cache", {
        "magick": f': > "$MAGICK_TEMPORARY_PATH/magick-cache-$$"\nexec "{real}" "$@"'})
    tmp = os.path.join(work, "magick-term-tmp")
    os.makedirs(tmp)
    before = snapshot(src)
    env_tmp = os.environ.get("TMPDIR")
    os.environ["TMPDIR"] = tmp
    try:
        state = {}

        def on_event(proc, e):
            if e["event"] == "started" and "t" not in state:
                state["t"] = 1
                time.sleep(0.8)
                proc.send_signal(signal.SIGTERM)
        # Downscaling by ImageMagick, then WebP by ImageMagick: both hold big pixel caches.
        rc, events, _ = run_cli(work, {"format": "WebP", "downscaling": {"enabled": True, "mode": "Percent",
                                                                          "percent": 90}},
                                [src], tools=tools, timeout=60, on_event=on_event)
    finally:
        if env_tmp is None:
            del os.environ["TMPDIR"]
        else:
            os.environ["TMPDIR"] = env_tmp
    left = os.listdir(tmp)
    if rc != 130:
        fail(label, f"exit {rc}, expected 130")
    if left:
        fail(label, f"left in TMPDIR: {left}")
    if rows_of(events):
        fail(label, f"rows for interrupted items: {[r['id'] for r in rows_of(events)]}")
    after = snapshot(src)
    if any(after.get(k) != v for k, v in before.items()):
        fail(label, "a source changed or went")
    for r in sorted(set(after) - set(before)):
        if TEMP_NAME.search(r):
            fail(label, f"left behind: {r}")
    summary = [e for e in events if e["event"] == "summary"]
    table.setdefault("(fault) SIGTERM during ImageMagick", {})["WebP"] = f"exit {rc}, TMPDIR left {len(left)}"
    print(f"ok   [{label}] exit {rc}, {summary[0]['canceled'] if summary else '?'} canceled, TMPDIR left {len(left)}",
          flush=True)


def each_file_once(work):
    """A folder plus a file inside it, the same folder twice, a link and its target, repeated
    --files-from lines: every file is converted once."""
    src = os.path.join(work, "once")
    plasma_images(src, 3, "32x32", "o")
    os.symlink(os.path.join(src, "o0.png"), os.path.join(work, "once-link.png"))
    lst = os.path.join(work, "once.txt")
    with open(lst, "w") as f:
        f.write(f"{src}/o1.png\n{src}/o1.png\n")
    pfile = os.path.join(work, "once.json")
    write_json(pfile, {"format": "JPEG XL"})
    p = subprocess.run([CLI, "--params", pfile, "--json", "--files-from", lst, "--", src, os.path.join(src, "o2.png"),
                        src, os.path.join(work, "once-link.png")], capture_output=True, text=True, timeout=120)
    started = [json.loads(l) for l in p.stdout.splitlines() if '"started"' in l]
    results = sorted(f for f in os.listdir(src) if f.endswith(".jxl"))
    if len(started) != 3 or results != ["o0.jxl", "o1.jxl", "o2.jxl"]:
        fail("each file once", f"{len(started)} started, results {results}")
    table.setdefault("(inputs) folder + file inside + link + repeated list lines", {})["JPEG XL"] = \
        f"{len(started)} converted, results {', '.join(results)}"


def latin1_names(work):
    """Names in ISO-8859-1 (not valid UTF-8) are converted, keep their bytes, and are counted."""
    src = os.path.join(work, "latin1").encode()
    os.makedirs(src)
    magick = os.path.join(TOOLS, "magick")
    os.makedirs(src + b"/Fotos \xfc")
    for name in (b"caf\xe9.png", b"na\xefve.jpg", b"plain.png", b"Fotos \xfc/b\xe4r.png"):
        subprocess.run([magick.encode(), b"-size", b"32x32", b"plasma:", src + b"/" + name], check=True)
    rc, events, _ = run_cli(work, {"format": "WebP"}, [src.decode("utf-8", "surrogateescape")])
    names = sorted(os.path.relpath(os.path.join(d, f), src) for d, _, fs in os.walk(src) for f in fs)
    want = sorted([b"caf\xe9.png", b"caf\xe9.webp", b"na\xefve.jpg", b"na\xefve.webp", b"plain.png", b"plain.webp",
                   b"Fotos \xfc/b\xe4r.png", b"Fotos \xfc/b\xe4r.webp"])
    summary = [e for e in events if e["event"] == "summary"]
    if rc != 0 or names != want or not summary or summary[0]["converted"] != 4:
        fail("Latin-1 names", f"exit {rc}, files {names}, summary {summary}")
    table.setdefault("(inputs) Latin-1 names caf\\xe9.png, na\\xefve.jpg, Fotos \\xfc/b\\xe4r.png", {})["WebP"] = \
        f"{summary[0]['converted'] if summary else '?'} converted, exit {rc}, results keep their bytes"


def unreadable_run(corpus, work):
    """Mode 000 only means something to a user who is not root."""
    if not IS_ROOT:
        return
    src = os.path.join(work, "unreadable-nobody")
    os.makedirs(src)
    shutil.copy(os.path.join(corpus, "good.png"), src)
    shutil.copy(os.path.join(corpus, "good.png"), os.path.join(src, "locked.png"))
    os.chmod(os.path.join(src, "locked.png"), 0)
    os.chmod(work, 0o755)
    os.chmod(src, 0o777)
    pfile = os.path.join(src, "p.json")
    write_json(pfile, {"format": "JPEG XL"})
    os.chmod(pfile, 0o644)
    before = snapshot(src)
    cmd = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "env", "HOME=" + src,
           CLI, "--params", pfile, "--threads", "2", "--json", src]
    try:
        p = subprocess.run(cmd, capture_output=True, timeout=120)
    except subprocess.TimeoutExpired:
        fail("unreadable as nobody", "did not finish in time")
        return
    if p.returncode == 2 or b"Permission denied" in p.stderr and not p.stdout:
        print(f"skip [unreadable as nobody] the build cannot run as nobody: {p.stderr[:200]!r}")
        return
    events = [json.loads(l) for l in p.stdout.splitlines()]
    check_run("unreadable as nobody", events, p.returncode, src, before, [src])
    ids = [r["id"] for r in rows_of(events)]
    if ids != ["S7"]:
        fail("unreadable as nobody", f"expected one S7 row for locked.png, got {ids}")
    table.setdefault("unreadable.png (as nobody)", {})["JPEG XL"] = ids[0] if ids else "ok"


def mount(args):
    return subprocess.run(["mount"] + args, capture_output=True).returncode == 0


def read_only_output(corpus, work):
    src = fresh_copy(corpus, work, "ro-src")
    out = os.path.join(work, "ro-out")
    os.makedirs(out)
    bound = False
    if IS_ROOT:
        if not (mount(["--bind", out, out]) and mount(["-o", "remount,bind,ro", out])):
            subprocess.run(["umount", out], capture_output=True)
            print("skip [read-only output folder] cannot mount read-only here")
            return
        bound = True
    else:
        os.chmod(out, 0o555)
    try:
        before = snapshot(src)
        params = {"format": "JPEG XL", "custom_output_dir": True, "custom_output_dir_path": out}
        rc, events, _ = run_cli(work, params, [src])
        check_run("read-only output folder", events, rc, src, before, [out], expect_all_fail=True)
        if not any(r["id"] == "S8" for r in rows_of(events)):
            fail("read-only output folder", "no S8 row")
        table.setdefault("(fault) read-only output folder", {})["JPEG XL"] = ids_of(events)
    finally:
        if bound:
            subprocess.run(["umount", out])
        else:
            os.chmod(out, 0o755)


def full_disk(work):
    """The output disk fills up while the tools write: the free-space guard lets each item
    start (the sources are small), the results are large. Nothing cut short may be kept."""
    if not IS_ROOT:
        print("skip [full disk] needs root to mount a tmpfs")
        return
    src = os.path.join(work, "full-src")
    os.makedirs(src)
    # Noise compresses badly: a 1.8 MB JPEG becomes a PNG of over 20 MB.
    for i in range(3):
        subprocess.run([os.path.join(TOOLS, "magick"), "-size", "4000x3000", "xc:gray", "-seed", str(i),
                        "+noise", "Random", "-quality", "10", os.path.join(src, f"noise{i}.jpg")], check=True)
    out = os.path.join(work, "full-out")
    os.makedirs(out)
    if not mount(["-t", "tmpfs", "-o", "size=20m", "tmpfs", out]):
        print("skip [full disk] cannot mount a tmpfs here")
        return
    try:
        before = snapshot(src)
        params = {"format": "PNG", "custom_output_dir": True, "custom_output_dir_path": out,
                  "delete_original": True, "delete_original_mode": "Permanently"}
        rc, events, _ = run_cli(work, params, [src])
        check_run("full disk", events, rc, src, before, [out], allow_delete=True)
        for name in os.listdir(out):
            ok = subprocess.run([os.path.join(TOOLS, "magick"), "identify", "-regard-warnings",
                                 os.path.join(out, name)], capture_output=True).returncode == 0
            if not ok:
                fail("full disk", f"result {name!r} is cut short")
        if not rows_of(events):
            fail("full disk", "the disk never filled up: no failure rows")
        table.setdefault("(fault) full disk (20 MiB tmpfs), delete original", {})["PNG"] = ids_of(events)
    finally:
        subprocess.run(["umount", out])


def slug(text):
    return re.sub(r"[^A-Za-z0-9]+", "_", text).strip("_")


def broken_tools(corpus, work):
    src_files = ["good.png", "good.jpg", "deep16.png"]
    faults = [
        ("cjxl missing", "JPEG XL", {"cjxl": None}),
        ("cjxl crashes (SIGSEGV)", "JPEG XL", {"cjxl": "kill -SEGV $$"}),
        ("avifenc exits 0, writes nothing", "AVIF", {"avifenc": "exit 0"}),
        ("oxipng crashes (SIGSEGV)", "Smallest Lossless", {"oxipng": "kill -SEGV $$"}),
    ]
    for label, fmt, replace in faults:
        src = os.path.join(work, "tools-src-" + slug(label))
        copy_files(corpus, src_files, src)
        tools = fake_tools(work, "tools-" + slug(label), replace)
        before = snapshot(src)
        rc, events, _ = run_cli(work, {"format": fmt}, [src], tools=tools)
        check_run(label, events, rc, src, before, [src])
        table.setdefault(f"(fault) {label}", {})[fmt] = ids_of(events)
        if len(rows_of(events)) != len(src_files):
            fail(label, f"expected a row for each of the {len(src_files)} files, got {ids_of(events)}")

    # ExifTool failing: the conversion itself stands; nothing is left behind.
    src = os.path.join(work, "tools-src-exiftool")
    copy_files(corpus, src_files, src)
    tools = fake_tools(work, "tools-exiftool-fails",
                       {"exiftool": None, "exiftool/exiftool":
                        # fails half-way through rewriting, as ExifTool leaves it when stopped
                        'for last; do :; done; printf x > "${last}_exiftool_tmp"; '
                        'echo "Error: simulated failure" >&2; exit 1'})
    before = snapshot(src)
    rc, events, _ = run_cli(work, {"format": "JPEG XL", "misc": {"keep_metadata": "ExifTool - Wipe"}}, [src],
                            tools=tools)
    check_run("ExifTool fails", events, rc, src, before, [src])
    table.setdefault("(fault) ExifTool fails", {})["JPEG XL"] = ids_of(events)


def cancel_file_size(work):
    src = os.path.join(work, "cancel-src")
    plasma_images(src, 2, "1600x1200", "big")
    before = snapshot(src)
    params = {"format": "JPEG XL", "effort": 7,
              "downscaling": {"enabled": True, "mode": "File Size", "file_size": 20}}
    state = {}
    # 0.5 s is well inside the size search of the first image (about 2 s on two fast cores;
    # 1.5 s was not always).
    rc, events, _ = run_cli(work, params, [src], timeout=120,
                            on_event=signal_after_start(signal.SIGINT, 0.5, state))
    check_run("cancel during File Size", events, rc, src, before, [src])
    if rc != 130:
        fail("cancel during File Size", f"exit code {rc}, expected 130")
    took = time.monotonic() - state.get("sent", time.monotonic())
    table.setdefault("(fault) Ctrl+C during a File Size search", {})["JPEG XL"] = f"canceled, exit {rc}"
    print(f"     cancel took {took:.1f} s", flush=True)


def sigterm_during_batch(work):
    """SIGTERM (a scheduler's time limit) ends the running encodes at once and cleans up."""
    src = os.path.join(work, "term-src")
    plasma_images(src, 3, "2000x1500", "big")
    before = snapshot(src)
    state = {}
    rc, events, _ = run_cli(work, {"format": "JPEG XL", "effort": 9}, [src], timeout=60,
                            on_event=signal_after_start(signal.SIGTERM, 1.0, state))
    check_run("SIGTERM during a batch", events, rc, src, before, [src])
    took = time.monotonic() - state.get("sent", time.monotonic())
    if took > 10:
        fail("SIGTERM during a batch", f"took {took:.1f} s to stop")
    table.setdefault("(fault) SIGTERM during effort-9 encodes", {})["JPEG XL"] = f"canceled, exit {rc}, {took:.1f} s"


def kill9(work):
    src = os.path.join(work, "kill-src")
    plasma_images(src, 8, "900x700", "img")
    before = snapshot(src)
    params = {"format": "JPEG XL", "effort": 8}

    def on_event(proc, e):
        if e["event"] == "completed":
            os.kill(proc.pid, signal.SIGKILL)

    rc, events, _ = run_cli(work, params, [src], timeout=120, on_event=on_event)
    # The tools die with the program; give the kernel a moment.
    time.sleep(0.5)
    leftovers = subprocess.run(["pgrep", "-f", src], capture_output=True, text=True).stdout.split()
    if leftovers:
        fail("kill -9", f"tools still running after the program died: {leftovers}")
    after = snapshot(src)
    for rel, fp in before.items():
        if after.get(rel) != fp:
            fail("kill -9", f"source {rel!r} lost or changed")
    finals, temps = [], []
    for rel in after:
        if rel in before:
            continue
        (temps if TEMP_NAME.search(rel) else finals).append(rel)
    for rel in finals:
        info = subprocess.run([os.path.join(TOOLS, "jxlinfo"), os.path.join(src, rel)], capture_output=True)
        if info.returncode != 0:
            fail("kill -9", f"final name {rel!r} is not a whole JPEG XL file")
    # A later run over the same folder is unaffected by what was left.
    # Only the PNG sources: a left temporary .jxl is not a source of this run.
    rc2, events2, _ = run_cli(work, params, [os.path.join(src, f"img{i}.png") for i in range(8)])
    rows = rows_of(events2)
    if rc2 != 0 or rows:
        fail("kill -9", f"the run after the kill failed: exit {rc2}, rows {rows}")
    converted = [e for e in events2 if e["event"] == "completed"]
    pngs = [e for e in converted if e["source"].endswith(".png")]
    if len(pngs) != 8:
        fail("kill -9", f"the run after the kill converted {len(pngs)} of 8 images")
    table.setdefault("(fault) kill -9 mid-batch, then a second run", {})["JPEG XL"] = \
        f"{len(finals)} whole results, {len(temps)} temporary files left; second run exit {rc2}"


def kill_resume_exactly_once(work, kills=50):
    """Same-stem siblings and Latin-1 names under "Rename" with a ledger, the program SIGKILLed
    at random moments, each time resumed: at the end every source's image is in exactly one
    result, nothing else is there, and no temporary file or placeholder is left."""
    import random
    rnd = random.Random(8)
    src = os.path.join(work, "kill-resume").encode()
    os.makedirs(src + b"/sub \xfc")
    magick = os.path.join(TOOLS, "magick").encode()
    names = [b"p%d.%s" % (i, ext) for i in range(10) for ext in (b"jpg", b"png")]
    names += [b"caf\xe9.png", b"caf\xe9.jpg", b"sub \xfc/na\xefve.png", b"sub \xfc/na\xefve.gif"]
    want = []
    for k, name in enumerate(names):
        fill = b"rgb(%d,%d,%d)" % (32 * (k % 8), 32 * ((k // 8) % 8), 96)
        subprocess.run([magick, b"-size", b"400x300", b"xc:" + fill, src + b"/" + name], check=True)
        want.append(colour(src + b"/" + name))
    before = snapshot(src.decode("utf-8", "surrogateescape"))
    pfile = os.path.join(work, "kill-resume.json")
    # "Rename": a file converted twice would show as a second result.
    write_json(pfile, {"format": "JPEG XL", "if_file_exists": "Rename"})
    ledger = os.path.join(work, "kill-resume.ledger")
    cmd = [CLI.encode(), b"--params", pfile.encode(), b"--threads", b"2", b"--ledger", ledger.encode(), src]
    for _ in range(kills):
        proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rnd.uniform(0.02, 0.5))
        proc.send_signal(signal.SIGKILL)
        proc.wait()
    time.sleep(0.3)  # the tools die with the program
    before_last = sum(1 for d, _, fs in os.walk(src) for f in fs if f.endswith(b".jxl"))
    done = subprocess.run(cmd, capture_output=True, timeout=300)
    label = f"(fault) {kills} SIGKILLs and resumes, siblings and Latin-1 names"
    if done.returncode != 0:
        fail(label, f"the last resume failed: exit {done.returncode}: {done.stderr.decode('utf-8', 'replace')}")
    after = snapshot(src.decode("utf-8", "surrogateescape"))
    for rel, fp in before.items():
        if after.get(rel) != fp:
            fail(label, f"source {rel!r} lost or changed")
    below = [os.path.join(d, f) for d, _, fs in os.walk(src) for f in fs]
    left = [p for p in below if os.path.basename(p).startswith(b".kestrova-")]
    if left:
        fail(label, f"temporary files left: {left}")
    results = sorted(p for p in below if p.endswith(b".jxl"))
    def decoded_colour(path):
        png = os.path.join(work, "kill-resume-decoded.png")
        subprocess.run([os.path.join(TOOLS, "djxl"), path, png], capture_output=True)
        return colour(png) or "undecodable"
    got = sorted(decoded_colour(p) for p in results)
    if got != sorted(want):
        fail(label, f"{len(results)} results for {len(names)} sources; colours {got} against {sorted(want)}")
    table.setdefault(label, {})["JPEG XL"] = f"{before_last} results before the last resume, then {len(results)} of {len(names)} sources; {len(left)} temporary files left"


def main():
    work = tempfile.mkdtemp(prefix="kestrova-reliability-")
    try:
        corpus = os.path.join(work, "corpus")
        cases = make_corpus(corpus)
        print(f"corpus: {len(cases)} cases", flush=True)
        corpus_runs(corpus, cases, work)
        unreadable_run(corpus, work)
        read_only_output(corpus, work)
        full_disk(work)
        broken_tools(corpus, work)
        cancel_file_size(work)
        sigterm_during_batch(work)
        kill9(work)
        replace_layouts(work)
        two_runs_one_folder(work)
        source_saved_over(work)
        sigterm_during_exiftool(work)
        sigterm_during_magick(work)
        each_file_once(work)
        latin1_names(work)
        kill_resume_exactly_once(work)
    finally:
        subprocess.run(["chmod", "-R", "u+rwX", work])
        shutil.rmtree(work, ignore_errors=True)

    # The table: one line per case, one column per run.
    runs = run_order
    print("\ncase\t" + "\t".join(runs))
    for case, ids in table.items():
        label = case.replace("\n", "\\n")
        if len(label) > 40:
            label = label[:18] + "…" + label[-18:]
        if runs and all(r in ids for r in runs):
            print(label + "\t" + "\t".join(ids[r] for r in runs))
        else:
            print(label + "\t" + "; ".join(f"{k}: {v}" for k, v in ids.items()))
    if failures:
        print(f"\n{len(failures)} failures:")
        for f in failures:
            print("  " + f)
        sys.exit(1)
    print("\nall promises held")


if __name__ == "__main__":
    main()
