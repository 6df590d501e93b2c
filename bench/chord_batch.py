#!/usr/bin/env python3
"""harmovel-chord's batch mode: a million note sets named through `harmovel-chord -`, every set
of pitch classes in turn (one to twelve notes, six on average), from a file to a file.
Usage: bench/chord_batch.py BUILD_DIR [SETS] [RUNS]; prints the median wall time of RUNS runs."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

NAMES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]


def main():
    build = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    program = os.path.abspath(os.path.join(build, "cli", "harmovel-chord"))
    sets = ["name " + " ".join(n for pc, n in enumerate(NAMES) if s >> pc & 1)
            for s in range(1, 4096)]
    with tempfile.TemporaryDirectory() as work:
        commands = os.path.join(work, "commands.txt")
        answers = os.path.join(work, "answers.txt")
        with open(commands, "w") as f:
            f.write("".join(sets[i % len(sets)] + "\n" for i in range(count)))
        times = []
        for _ in range(runs):
            with open(commands, "rb") as stdin, open(answers, "wb") as stdout:
                start = time.perf_counter()
                status = subprocess.run([program, "-"], stdin=stdin, stdout=stdout,
                                        cwd=work).returncode
                times.append(time.perf_counter() - start)
            if status not in (0, 1):
                sys.exit("harmovel-chord - exited with %d" % status)
            with open(answers, "rb") as f:
                lines = sum(1 for _ in f)
            if lines != count:
                sys.exit("%d answers for %d sets" % (lines, count))
    median = statistics.median(times)
    print("%d sets named in %.2f s (median of %d runs): %.2f us a set"
          % (count, median, runs, median / count * 1e6))


main()
