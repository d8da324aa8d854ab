#!/usr/bin/env python3
"""The memory each tool takes, as the engine runs it, by the image's pixels.

    bench/bench_tool_memory.py [--threads N] [--fit MP,...] [--check MP,...]

Each tool runs with the arguments the engine gives it (the encoders at their default
settings, the decoders to the scratch files Target Score scores, the scorer kept running for
three tries) on photos from bench/corpus.lock scaled to each size. The peak resident memory
(the kernel's high-water mark of the process and its children) and the peak address space
(VmPeak, sampled; what the tool's cap limits) are printed per tool and size.

The line `base + per_pixel * pixels` through the fit sizes of one photo (Kleiber) is what the
engine's table keeps (src/core/tools/memory_need.cpp); the check sizes, of another photo
(Dragonfly), show how far the line is from what the tools take on pictures it was not fitted
to: the estimate must never fall short by more than the margin the engine adds.
"""
import argparse
import json
import os
import resource
import subprocess
import sys
import tempfile
import threading
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.path.join(TOP, "bin", "linux")


def tool(name):
    return os.path.join(BIN, name)


def commands(src_png, src_jpg, work, threads):
    """Each step's command as the engine builds it; the output is the last argument."""
    t = str(threads)
    jxl = os.path.join(work, "r.jxl")
    avif = os.path.join(work, "r.avif")
    webp = os.path.join(work, "r.webp")
    strip = ["-x", "strip=exif", "-x", "strip=xmp", "-x", "strip=jumbf"]
    return {
        "cjxl_q60": [tool("cjxl"), src_png, "-q", "60", "-e", "7", "--lossless_jpeg=0", f"--num_threads={t}"] + strip + [jxl],
        "cjxl_q80": [tool("cjxl"), src_png, "-q", "80", "-e", "7", "--lossless_jpeg=0", f"--num_threads={t}"] + strip + [jxl],
        "cjxl_jpeg_q80": [tool("cjxl"), src_jpg, "-q", "80", "-e", "7", "--lossless_jpeg=0", f"--num_threads={t}"] + strip + [jxl],
        "cjxl_lossless": [tool("cjxl"), src_png, "-q", "100", "-e", "7", f"--num_threads={t}"] + strip + [os.path.join(work, "l.jxl")],
        "cjxl_transcode": [tool("cjxl"), src_jpg, "--lossless_jpeg=1", "-e", "7", f"--num_threads={t}", os.path.join(work, "t.jxl")],
        "djxl_pam": [tool("djxl"), jxl, f"--num_threads={t}", os.path.join(work, "d.pam")],
        "avifenc": [tool("avifenc"), "-q", "70", "-s", "6", "-j", t, "--ignore-exif", "--ignore-xmp", src_png, avif],
        "avifdec_png": [tool("avifdec"), avif, "-j", t, "--png-compress", "1", os.path.join(work, "a.png")],
        "magick_webp": [tool("magick"), src_png, "-quality", "90", "-define", "webp:thread-level=1", "-define",
                        "webp:method=6", "+profile", "!icc,*", "+set", "comment", webp],
        "magick_pam": [tool("magick"), webp, os.path.join(work, "w.pam")],
        "magick_proxy": [tool("magick"), src_jpg, "-auto-orient", os.path.join(work, "p.png")],
        "cjpegli": [tool("cjpegli"), src_png, "-q", "90", os.path.join(work, "r.jpg")],
    }


def measure(argv, stdin=None):
    """(peak RSS KiB, peak address space MiB, seconds) of one run."""
    start = time.monotonic()
    p = subprocess.Popen(argv, stdin=subprocess.PIPE if stdin else subprocess.DEVNULL,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    peak_vm = [0]

    def sample():
        path = f"/proc/{p.pid}/status"
        while p.poll() is None:
            try:
                with open(path) as f:
                    for line in f:
                        if line.startswith("VmPeak:"):
                            peak_vm[0] = max(peak_vm[0], int(line.split()[1]))
            except OSError:
                return
            time.sleep(0.02)

    s = threading.Thread(target=sample)
    s.start()
    if stdin:
        p.communicate(stdin)
    p.wait()
    s.join()
    secs = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    if p.returncode != 0:
        raise SystemExit(f"{argv[0]} failed ({p.returncode}): {' '.join(argv)}")
    # ru_maxrss of the children is the largest ever: a run smaller than an earlier one shows
    # as that one. Each run is measured in a fresh child of its own for that reason.
    return after, peak_vm[0] / 1024, secs


def isolated(argv, stdin=None):
    """measure() in a fresh Python process, so the children's high-water mark is this run's."""
    code = ("import sys, json; sys.path.insert(0, %r); import bench_tool_memory as b; "
            "r = b.measure(json.loads(sys.argv[1]), sys.stdin.buffer.read() or None); "
            "print(r[0] / 1024, r[1], r[2])") % os.path.dirname(os.path.abspath(__file__))
    out = subprocess.run([sys.executable, "-c", code, json.dumps(argv)], input=stdin or b"",
                         capture_output=True, check=True).stdout.split()
    return float(out[0]), float(out[1]), float(out[2])


def picture(raw, name, mp, work):
    side_w = int((mp * 1e6 * 1.5) ** 0.5)
    side_h = int(mp * 1e6 / side_w)
    png = os.path.join(work, f"{name}-{mp}mp.png")
    jpg = os.path.join(work, f"{name}-{mp}mp.jpg")
    if not os.path.exists(png):
        subprocess.run([tool("magick"), os.path.join(raw, name + ".jpg"), "-resize", f"{side_w}x{side_h}!", png], check=True)
        subprocess.run([tool("magick"), png, "-quality", "92", jpg], check=True)
    return png, jpg, side_w * side_h


def run(raw, name, sizes, work, threads, rows):
    for mp in sizes:
        png, jpg, pixels = picture(raw, name, mp, work)
        cmds = commands(png, jpg, work, threads)
        for step, argv in cmds.items():
            rss, vm, secs = isolated(argv)
            rows.append((step, name, mp, pixels, rss, vm, secs))
            print(f"tool_memory step={step} photo={name} mp={mp} pixels={pixels} rss_mb={rss:.0f} vm_mb={vm:.0f} seconds={secs:.1f}",
                  flush=True)
        # The scorer kept running: the reference, then three tries.
        decoded = os.path.join(work, "d.pam")
        rss, vm, secs = isolated([tool("kestrova-score"), png], ((decoded + "\n") * 3).encode())
        rows.append(("score_session", name, mp, pixels, rss, vm, secs))
        print(f"tool_memory step=score_session photo={name} mp={mp} pixels={pixels} rss_mb={rss:.0f} vm_mb={vm:.0f} seconds={secs:.1f}",
              flush=True)


def fit(rows, photo):
    lines = {}
    for step in sorted({r[0] for r in rows}):
        pts = [(r[3], r[4] * 2**20, r[5] * 2**20) for r in rows if r[0] == step and r[1] == photo]
        if len(pts) < 2:
            continue
        n = len(pts)
        mx = sum(p[0] for p in pts) / n
        for idx, label in ((1, "rss"), (2, "vm")):
            my = sum(p[idx] for p in pts) / n
            sxx = sum((p[0] - mx) ** 2 for p in pts)
            slope = sum((p[0] - mx) * (p[idx] - my) for p in pts) / sxx
            lines[(step, label)] = (my - slope * mx, slope)
    return lines


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--threads", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    ap.add_argument("--fit", default="2,8,24")
    ap.add_argument("--check", default="12,36,50")
    args = ap.parse_args()
    work = os.environ.get("KESTROVA_BENCH_DIR", "/var/tmp/kestrova-bench-tool-memory")
    raw = os.path.join(work, "raw")
    os.makedirs(raw, exist_ok=True)
    subprocess.run(["bash", os.path.join(TOP, "bench", "corpus.sh"), raw], check=True, stdout=subprocess.DEVNULL)
    print(f"# threads={args.threads}; fit on Kleiber at {args.fit} MP, checked on Dragonfly at {args.check} MP")
    rows = []
    run(raw, "Kleiber_by_Lukas_Baubkus", [float(x) for x in args.fit.split(",")], work, args.threads, rows)
    lines = fit(rows, "Kleiber_by_Lukas_Baubkus")
    for (step, label), (base, slope) in sorted(lines.items()):
        print(f"tool_memory_fit step={step} measure={label} base_mb={base / 2**20:.0f} bytes_per_pixel={slope:.1f}")
    if args.check:
        check = []
        run(raw, "Dragonfly_by_Bolly", [float(x) for x in args.check.split(",")], work, args.threads, check)
        for step, _name, mp, pixels, rss, vm, _s in check:
            base, slope = lines[(step, "rss")]
            est = (base + slope * pixels) / 2**20
            print(f"tool_memory_check step={step} mp={mp} rss_mb={rss:.0f} line_mb={est:.0f} ratio={rss / est:.2f}")


if __name__ == "__main__":
    main()
