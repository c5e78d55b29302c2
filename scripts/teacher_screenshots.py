#!/usr/bin/env python3
"""Takes the README's pictures for teachers from the real program on a
virtual X screen: the floppy message (the record folder is missing) and the
record viewer showing a pupil's record file.

    scripts/teacher_screenshots.py [build folder] [output folder]

Needs Xvfb, xdotool, x11-utils and ImageMagick (scripts/install-deps.sh).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
from xsession import XScreen, drill_title, wait_until  # noqa: E402


def start(work, screen, name, config):
    """The program from a folder of its own, with its own data folder."""
    folder = os.path.join(work, name)
    os.makedirs(folder)
    shutil.copy2(program, os.path.join(folder, "mirutana"))
    if config is not None:
        with open(os.path.join(folder, "RECDRV.DAT"), "wb") as f:
            f.write(config.encode("cp932"))
    runtime = os.path.join(folder, "runtime")
    os.makedirs(runtime, mode=0o700)
    env = dict(screen.env, HOME=folder, XDG_DATA_HOME=os.path.join(folder, "data"), XDG_RUNTIME_DIR=runtime)
    env.pop("QT_QPA_PLATFORM", None)
    proc = subprocess.Popen([os.path.join(folder, "mirutana")], env=env, cwd=folder,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)  # fmt: skip
    x, y = screen.client_origin(screen.wait_window(drill_title()))
    return proc, folder, lambda cx, cy: screen.click(x + 8 + cx, y + 2 + cy)


def sign_in(screen, click, name):
    click(8 + 300, 48 + 138)
    screen.type_text(name)
    click(8 + 428 + 50, 48 + 76 + 28 + 11)  # ５問
    click(8 + 658, 48 + 134)  # スタート


def save(screen, path, height=740):
    time.sleep(0.5)
    screen.run("import", "-window", "root", "-crop", f"1024x{height}+0+0", "+repage", path)
    print("wrote", path)


def stop(proc):
    proc.terminate()
    proc.wait(10)


def main():
    global program
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "docs", "images")
    program = os.path.join(build, "src", "mirutana")
    work = tempfile.mkdtemp(prefix="mirutana-shots-")
    screen = XScreen(work)
    try:
        # A USB stick that is not in: its folder under /media does not exist.
        proc, _, click = start(work, screen, "stick", "/media/sensei/KIROKU/\r\n")
        sign_in(screen, click, "さくら")
        screen.wait_window("^ミルタナ$")
        save(screen, os.path.join(out, "floppy_message.png"))
        stop(proc)

        # The default drive A:, a set begun, and the viewer on its file.
        proc, folder, click = start(work, screen, "viewer", None)
        sign_in(screen, click, "さくら")
        time.sleep(0.5)
        click(8 + 44 + 150, 48 + 8 + 18)  # レベル1
        drive = os.path.join(folder, "data", "mirutana", "mirutana", "drives", "A")
        record = wait_until("the record file", lambda: [f for f in os.listdir(drive) if f.endswith(".REC")])[0]
        path = os.path.join(drive, record)
        for digits in ("0", None):
            if digits is None:  # the right answer, read from the record
                a, b = re.search(r"'([\d.]+) X (\d+) = '", open(path, encoding="cp932").read()).groups()
                digits = str(round(float(a) * int(b), 1))
            before = open(path, "rb").read().count(b"\r\n")
            for d in digits:
                click(32 + (360 if d == "." else 36 * int(d)) + 18, 218)
            click(540, 220)  # ﾁｪｯｸ
            wait_until("the answer line", lambda: open(path, "rb").read().count(b"\r\n") > before)
            time.sleep(2.2)  # the mark's flash
        click(388 + 98, 4 + 18)  # 学習記録を見る
        viewer = screen.wait_window("^記録を見る$")
        vx, vy = screen.client_origin(viewer)
        screen.click(vx + 752 + 100, vy + 76 + 10)  # the first file of the list
        save(screen, os.path.join(out, "viewer.png"), height=460)  # the top, with the list
        stop(proc)
    finally:
        screen.close()
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
