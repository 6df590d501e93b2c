#!/usr/bin/env python3
"""harmovel-chord - talks line by line: each answer comes before the next line is written and
before the input ends, and the exit status is that of the worst line."""
import os
import select
import subprocess
import sys
import tempfile

DEADLINE = 60  # seconds for one answer, generous for a loaded machine


def answer(proc):
    line = b""
    while not line.endswith(b"\n"):
        ready, _, _ = select.select([proc.stdout], [], [], DEADLINE)
        if not ready:
            sys.exit("no answer within %d s; so far %r" % (DEADLINE, line))
        chunk = os.read(proc.stdout.fileno(), 1)
        if not chunk:
            sys.exit("the output ended; so far %r" % line)
        line += chunk
    return line.decode()


def main():
    with tempfile.TemporaryDirectory() as start:
        proc = subprocess.Popen([sys.argv[1], "--sharps", "-"], cwd=start, stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        talk = [("name C E G", "C major\n"), ("build C# m7", "C# E G# B\n"),
                ("name C C#", "cant find\n"), ("name \u266f", "\n")]
        for line, expected in talk:
            proc.stdin.write((line + "\n").encode())
            proc.stdin.flush()
            got = answer(proc)
            if got != expected:
                sys.exit("%r answered %r, not %r" % (line, got, expected))
        proc.stdin.write(b"name A C E")  # a last line without its line feed
        proc.stdin.close()
        rest = proc.stdout.read().decode()
        err = proc.stderr.read().decode()
        status = proc.wait(DEADLINE)
        if rest != "A minor\tC major 6th no 5\n":
            sys.exit("the last line answered %r" % rest)
        if err != "harmovel-chord: line 4: '\u266f' is no note name\n":
            sys.exit("standard error held %r" % err)
        if status != 2:
            sys.exit("exit status %d, not 2" % status)
    print("batch answers line by line")


main()
