#!/usr/bin/env python3
"""Times process start to first paint, offscreen, for the program and for a bare Qt window with
as many widgets, in pairs of runs one right after the other; reports the median time and the peak
memory of each, and the median of the pairs' ratios of wall time and of processor time, which a
busy machine sways less than the ratio of the medians."""
import os
import statistics
import subprocess
import sys
import time

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-bench")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")


def once(cmd):
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env,
                            cwd="/tmp")
    out = proc.stdout.read().decode()
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{cmd[0]} failed: {status}")
    cpu = (usage.ru_utime + usage.ru_stime) * 1000
    return elapsed * 1000, usage.ru_maxrss / 1024, int(out.split()[1]), cpu


program = [os.path.join(build, "bench", "bench_startup_program")]
_, _, widgets, _ = once(program)
bare = [os.path.join(build, "bench", "bench_startup_bare"), str(widgets)]
results = {"program": [], "bare": []}
for _ in range(runs):
    results["program"].append(once(program))
    results["bare"].append(once(bare))
for name, rows in results.items():
    ms = statistics.median(r[0] for r in rows)
    mb = max(r[1] for r in rows)
    print(f"{name:8} {widgets} widgets: first paint after {ms:.1f} ms (median of {runs}), "
          f"peak {mb:.1f} MB")
pairs = list(zip(results["program"], results["bare"]))
wall = statistics.median(p[0] / b[0] for p, b in pairs)
cpu = statistics.median(p[3] / b[3] for p, b in pairs)
print(f"ratio {wall:.2f} (median of the pairs' wall times), {cpu:.2f} (processor times)")
