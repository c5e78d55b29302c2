#!/usr/bin/env python3
"""Cold starts of the Windows build under Wine, on a private X screen: the
drill (build-windows/dist/mirutana/mirutana.exe, the folder the installer
installs) until its window is shown, and beside it the Qt Core test program
(platform_tests.exe listing its tests, which starts Qt Core and exits),
in turns, in one run and one fresh Wine prefix. Each start is cold for
Wine: its server is stopped before, so Wine's own start-up counts, as at a
pupil's first double-click after logging in. Prints the median and the
range of each in seconds, as a Markdown table.

    bench/wine_cold_start.py [BUILD] [--runs=N]     (default build-windows, 7 runs)
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
from xsession import XScreen, drill_title, wait_until  # noqa: E402


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    runs = int(next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--runs=")), "7"))
    build = os.path.abspath(args[0] if args else os.path.join(root, "build-windows"))
    folder = os.path.join(build, "dist", "mirutana")
    drill = os.path.join(folder, "mirutana.exe")
    core = os.path.join(build, "tests", "platform_tests.exe")
    work = tempfile.mkdtemp(prefix="mirutana-wine-bench-")
    screen = XScreen(work)
    env = dict(
        screen.env,
        WINEPREFIX=os.path.join(work, "wine"),
        WINEARCH="win64",
        WINEDEBUG="-all",
        WINEDLLOVERRIDES="mscoree,mshtml=",
        LANG="ja_JP.UTF-8",
        LC_ALL="ja_JP.UTF-8",
        # The test program finds Qt Core and the runtime in the drill's folder.
        WINEPATH="Z:" + folder.replace("/", "\\"),
    )

    def stop():
        subprocess.run(["wineserver", "-k"], env=env, capture_output=True)
        subprocess.run(["wineserver", "-w"], env=env, capture_output=True)

    def drill_start():
        stop()
        began = time.monotonic()
        proc = subprocess.Popen(["wine", drill], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until("the drill's window", lambda: screen.find_windows(drill_title()), timeout=180, step=0.02)
        took = time.monotonic() - began
        stop()
        proc.wait()
        return took

    def core_start():
        stop()
        began = time.monotonic()
        subprocess.run(["wine", core, "--gtest_list_tests"], env=env, capture_output=True, check=True, timeout=180)
        took = time.monotonic() - began
        stop()
        return took

    try:
        subprocess.run(["wineboot", "--init"], env=env, capture_output=True, check=True, timeout=600)
        times = {"drill (window shown)": [], "Qt Core test program (listed, ended)": []}
        drill_start()  # the prefix's first start of a Qt program, not counted
        for _ in range(runs):
            times["drill (window shown)"].append(drill_start())
            times["Qt Core test program (listed, ended)"].append(core_start())
        print(f"| Cold start under Wine, {runs} runs | median (s) | fastest (s) | slowest (s) |")
        print("|---|---:|---:|---:|")
        for name, values in times.items():
            print(f"| {name} | {statistics.median(values):.2f} | {min(values):.2f} | {max(values):.2f} |")
    finally:
        stop()
        screen.close()
        subprocess.run(["rm", "-rf", work])


if __name__ == "__main__":
    main()
