#!/usr/bin/env python3
"""Peak resident memory of `mirutana-summary --csv` (or `--pdf`) on one huge record file.

Writes a class folder whose pupil has one record file of about 110 MB (a
record file appended to for years, or damaged so that it never ends: some
380,000 sets), optionally with the pupil's copy file beside it, runs the
program's CSV or PDF export on it and prints the peak resident memory of
the program. The budget is 300 MB at any file size.

    python3 bench/summary_memory.py build/src/summary/mirutana-summary [--megabytes 110] [--copy] [--export pdf]
"""
import argparse
import os
import random
import resource
import subprocess
import sys
import tempfile
import time


def problem(level, rng):
    decimals = 1
    if level == 2:
        a, b = rng.randint(11, 99), rng.randint(2, 9)
    elif level == 5:
        a, b = rng.randint(100, 998), rng.randint(2, 9)
    elif level == 6:
        a, b = rng.randint(11, 99), rng.randint(11, 98)
    elif level == 7:
        a, b = rng.randint(101, 999), rng.randint(11, 98)
    elif level == 8:
        a, b = rng.randint(101, 999), rng.randint(101, 999)
    elif level == 9:
        a, b, decimals = rng.randint(1, 999), rng.randint(2, 9), 2
    elif level == 10:
        a, b, decimals = rng.randint(1, 9999), rng.randint(2, 9), 3
    else:
        a, b = rng.randint(1, 9), rng.randint(2, 9)

    def decimal(digits):
        s = str(digits).rjust(decimals + 1, "0")
        s = s[:-decimals] + "." + s[-decimals:]
        return s.rstrip("0").rstrip(".")

    return f"{decimal(a)} X {b} = ", decimal(a * b)


def clock(seconds):
    seconds %= 86400
    return f"{seconds // 3600:02}:{seconds // 60 % 60:02}:{seconds % 60:02}"


def one_set(rng, start):
    """The lines of one set begun at `start` (seconds of the day), and its end."""
    level = rng.randint(1, 10)
    count = rng.choice((5, 8, 10))
    lines = [f"レベル{level:02},'スタート','{clock(start)}'"]
    total = 0
    for _ in range(count):
        text, answer = problem(level, rng)
        taken = 0
        for _attempt in range(3):
            seconds = rng.randint(3, 25)
            taken += seconds
            total += seconds
            right = rng.randrange(4) != 0
            lines.append(f"'{text}','{answer if right else answer + '1'}',{'○' if right else '×'},{total},{taken}'")
            if right:
                break
    end = start + total + 2
    lines.append(f"レベル01,'メニューへもどる','{clock(end)}'")
    return lines, end


def write_folder(root, megabytes, copy):
    target = megabytes * 1000 * 1000
    folder = os.path.join(root, "5年1組")
    os.makedirs(os.path.join(folder, "kiroku"))
    path = os.path.join(folder, "児童_0615_0905.REC")
    rng = random.Random(7)
    written, sets, start = 0, 0, 9 * 3600
    with open(path, "wb") as out:
        header = "ミルタナ '児童'\r\n".encode("cp932")
        out.write(header)
        written += len(header)
        while written < target:
            lines, end = one_set(rng, start)
            block = ("\r\n".join(lines) + "\r\n").encode("cp932")
            out.write(block)
            written += len(block)
            sets += 1
            start = end + 20
    if copy:
        # The copy of the record file: the same lines, as the drill keeps it.
        with open(path, "rb") as source, open(os.path.join(folder, "kiroku", "児童.dat"), "wb") as out:
            while chunk := source.read(1 << 20):
                out.write(chunk)
    return path, written, sets


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--megabytes", type=int, default=110)
    parser.add_argument("--copy", action="store_true", help="put the record file's copy file beside it")
    parser.add_argument("--export", choices=("csv", "pdf"), default="csv")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as root:
        path, written, sets = write_folder(root, args.megabytes, args.copy)
        export = os.path.join(root, "まとめ." + args.export)
        began = time.monotonic()
        # The PDF draws its charts with widgets: on a screen of Qt's own.
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen") if args.export == "pdf" else None
        status = subprocess.run([args.program, "--" + args.export, export, root], stdout=subprocess.DEVNULL,
                                env=env).returncode
        seconds = time.monotonic() - began
        peak_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
        print(f"record file: {written / 1e6:.1f} MB, {sets} sets{', with its copy file' if args.copy else ''}")
        print(f"mirutana-summary --{args.export}: exit {status}, {seconds:.1f} s, peak resident memory {peak_mb:.0f} MB")
        return 0 if status == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
