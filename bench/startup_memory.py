#!/usr/bin/env python3
"""Start-up time and resident memory of the program against a bare window.

Both programs are started the same way on one private Xvfb screen, in turns
(the drill as bench/timed_mirutana, the shipped program with a first-frame
report added): each prints "first-frame <ns> <cpu-ns>"
(the monotonic clock and the processor time it has used) once its window's
first frame is on the screen. The start-up time runs from just before the
process is started to that moment; the processor time, which other programs
on a busy machine disturb less, is reported beside it. After the
frame the program is left to settle for a moment, then its memory is read
from /proc/PID/smaps_rollup (Rss and Pss) and it is ended.

Prints one line per figure: name, program's median, bare window's median,
and the median of the ratios of each run to the bare window's run beside it.
The ratio is what counts: a slow or busy machine slows both alike.
"""

import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    """A private X server on a free display; returns (process, ':N')."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    number = b""
    ready, _, _ = select.select([read_end], [], [], 20)
    while ready:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
        if number.endswith(b"\n"):
            break
        ready, _, _ = select.select([read_end], [], [], 20)
    os.close(read_end)
    if not number.strip():
        xvfb.kill()
        sys.exit("Xvfb did not start")
    return xvfb, ":" + number.decode().strip()


def memory_kib(pid):
    """Rss and Pss of a process in KiB."""
    figures = {}
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            parts = line.split()
            if parts and parts[0] in ("Rss:", "Pss:"):
                figures[parts[0][:-1]] = int(parts[1])
    return figures["Rss"], figures["Pss"]


def one_run(program, env, settle, timeout):
    """Start-up and its processor time in milliseconds, Rss and Pss in KiB."""
    start = time.monotonic_ns()
    process = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        ready, _, _ = select.select([process.stdout], [], [], timeout)
        if not ready:
            raise RuntimeError(f"{program}: no first frame within {timeout} s")
        line = process.stdout.readline().decode().split()
        if len(line) != 3 or line[0] != "first-frame":
            raise RuntimeError(f"{program}: unexpected output {line!r}")
        startup_ms = (int(line[1]) - start) / 1e6
        processor_ms = int(line[2]) / 1e6
        time.sleep(settle)
        rss, pss = memory_kib(process.pid)
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    return startup_ms, processor_ms, rss, pss


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the drill with its first-frame report (timed_mirutana)")
    parser.add_argument("baseline", help="the bare window (bare_window)")
    parser.add_argument("--runs", type=int, default=15, help="runs of each, in turns (default 15)")
    parser.add_argument("--settle", type=float, default=0.5, help="seconds after the first frame before memory is read")
    parser.add_argument("--timeout", type=float, default=30)
    args = parser.parse_args()

    xvfb, display = start_xvfb()
    home = tempfile.mkdtemp(prefix="mirutana-bench-")
    try:
        env = dict(os.environ)
        env.update(
            DISPLAY=display,
            QT_QPA_PLATFORM="xcb",
            # The program's record drive lands in the data folder: keep it
            # out of the user's own.
            XDG_DATA_HOME=os.path.join(home, "data"),
            XDG_CONFIG_HOME=os.path.join(home, "config"),
            XDG_CACHE_HOME=os.path.join(home, "cache"),
        )
        env.pop("WAYLAND_DISPLAY", None)
        results = {args.program: [], args.baseline: []}
        # One unmeasured run of each fills the caches (files, fonts).
        for program in results:
            one_run(program, env, 0, args.timeout)
        # In turns, each starting first every other time.
        order = [args.program, args.baseline]
        for _ in range(args.runs):
            for program in order:
                results[program].append(one_run(program, env, args.settle, args.timeout))
            order.reverse()
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)

    def median(program, column):
        return statistics.median(run[column] for run in results[program])

    def paired_ratio(column):
        # Each run of the program against the bare window's run right after
        # it: a machine that grows busier or quieter meanwhile moves both.
        pairs = zip(results[args.program], results[args.baseline])
        return statistics.median(ours[column] / bare[column] for ours, bare in pairs)

    rows = [
        ("start-up to first frame (ms)", 0, 1),
        ("processor time to first frame (ms)", 1, 1),
        ("resident memory Rss (MiB)", 2, 1024),
        ("proportional memory Pss (MiB)", 3, 1024),
    ]
    for name, column, unit in rows:
        ours, bare = median(args.program, column) / unit, median(args.baseline, column) / unit
        print(f"{name}\t{ours:.1f}\t{bare:.1f}\t{paired_ratio(column):.2f}")


if __name__ == "__main__":
    main()
