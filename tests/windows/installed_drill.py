#!/usr/bin/env python3
"""The Windows installer and the installed drill, under Wine on a virtual X
screen, as a school's computer runs them.

  1. A fresh Wine prefix; the installer runs silently (/S), as IT staff run
     it: the program's folder under Program Files, the Start-menu entry and
     the desktop shortcut named ミルタナ, the uninstaller in the control
     panel's list.
  2. The school's RECDRV.DAT: A:\\ and the share \\\\fileserver\\kiroku\\,
     each a temporary folder. The drill starts from the desktop shortcut at
     a clock held by libfaketime (09:00:00 on 15 June, seed 0) and the test
     moves that clock as the lesson goes.
  3. The lesson (PLAN, written by worked_example_plan for the same seed) is
     replayed through the window: the name pasted into the name box, real
     clicks at the places of src/look/DrillLook.h on the set size, the
     start, the level buttons, the keypad, the check and menu buttons. The
     record file on A: and the copy on the share must then hold PLAN's bytes,
     and PLAN must be the worked example (FIXTURE) but for the problems
     drawn and the answers to them.
  4. The record viewer lists the file and shows its lines; "終わる" asks
     first: No keeps the drill, Yes ends it.
  5. The silent uninstaller takes away every file, folder and registry key
     that the installation added, and nothing else.

    installed_drill.py INSTALLER PLAN FIXTURE [--screenshot=PNG] [--keep]
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "e2e"))
from drill_layout import DrillLayout  # noqa: E402
from xsession import TestFailure, XScreen, dies_with_test, drill_title, need_tools, note, wait_until  # noqa: E402

MAIN_TITLE = drill_title()
MESSAGE_TITLE = "^ミルタナ$"
VIEWER_TITLE = "^記録を見る$"
WINDOW_GREEN = (192, 255, 192)
CANVAS = (255, 255, 192)
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
INSTALLED = "C:\\Program Files\\Mirutana"
UNINSTALL_KEY = rb"[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Mirutana]"
SHORTCUTS = [
    "ProgramData/Microsoft/Windows/Start Menu/Programs/ミルタナ.lnk",
    "users/Public/Desktop/ミルタナ.lnk",
]


class Wine:
    """A Wine prefix of its own, whose programs all see the clock in one
    file: "2026-06-15 09:05:40" holds it still at that second."""

    def __init__(self, work, display):
        self.prefix = os.path.join(work, "wine")
        self.clock_file = os.path.join(work, "clock")
        self.set_clock("2026-06-15 09:00:00")
        self.env = dict(
            os.environ,
            WINEPREFIX=self.prefix,
            WINEARCH="win64",
            WINEDEBUG="-all",
            WINEDLLOVERRIDES="mscoree,mshtml=",
            LANG="ja_JP.UTF-8",
            LC_ALL="ja_JP.UTF-8",
            DISPLAY=display,
        )
        # Only Wine's own DLLs: the drill must find Qt's beside itself.
        self.env.pop("WINEPATH", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.held = dict(
            self.env,
            LD_PRELOAD=FAKETIME,
            FAKETIME_TIMESTAMP_FILE=self.clock_file,
            FAKETIME_NO_CACHE="1",
            FAKETIME_DONT_FAKE_MONOTONIC="1",
        )

    def set_clock(self, stamp):
        with open(self.clock_file + ".new", "w") as f:
            f.write(stamp + "\n")
        os.replace(self.clock_file + ".new", self.clock_file)

    def run(self, *args, held=False, timeout=600):
        result = subprocess.run(
            list(args), env=self.held if held else self.env, capture_output=True, timeout=timeout
        )
        if result.returncode != 0:
            raise TestFailure(f"{' '.join(args)} ended with {result.returncode}: {result.stderr[-2000:]!r}")
        return result

    def wait(self):
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=600)

    def stop(self):
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=60)

    def drive_c(self, relative=""):
        return os.path.join(self.prefix, "drive_c", relative)

    def listing(self):
        """Every file and folder on C: but Windows' own and the temporary
        folders, and the registry's keys that name the drill."""
        found = set()
        root = self.drive_c()
        for folder, dirs, files in os.walk(root):
            rel = os.path.relpath(folder, root)
            if rel == "windows" or re.search(r"(^|/)(Temp|temp)$", rel):
                dirs[:] = []
                continue
            for name in dirs + files:
                found.add(os.path.join(rel, name))
        keys = set()
        for hive in ("system.reg", "user.reg"):
            for line in open(os.path.join(self.prefix, hive), "rb"):
                if line.startswith(b"[") and b"Mirutana" in line:
                    keys.add(line.split(b"]")[0] + b"]")
        return found, keys


class Drill:
    """The drill's window: every click at a place of DrillLook.h."""

    def __init__(self, screen, layout, window):
        self.screen, self.layout, self.window = screen, layout, window
        self.canvas = self.find_canvas()

    def find_canvas(self):
        """The canvas's top-left pixel on the screen: the first pale yellow
        one below and right of the window's green."""
        x0, y0 = self.screen.client_origin(self.window)
        cx, cy = self.layout.point("kCanvasAt")

        def found():
            shot = self.screen.shot("canvas")
            for y in range(max(0, y0 - 40), min(shot.height - 1, y0 + 60)):
                for x in range(max(1, x0 - 20), min(shot.width, x0 + 40)):
                    if shot.pixel(x, y) == CANVAS and shot.pixel(x - 1, y) == WINDOW_GREEN:
                        if shot.pixel(x, y - 1) == WINDOW_GREEN:
                            return (x, y)
            return None

        at = wait_until("the drill's canvas", found, timeout=30, step=0.5)
        note(f"canvas at {at}, window's client area at {(x0, y0)}; the layout puts it at {(cx, cy)}")
        return at

    def at(self, x, y):
        return self.canvas[0] + x, self.canvas[1] + y

    def click(self, x, y):
        self.screen.click(*self.at(x, y))

    def click_rect(self, left, top, width, height, dx=0, dy=0):
        self.click(left + dx + width // 2, top + dy + height // 2)

    # The row above the bands.

    def record_viewer_button(self):
        self.click_rect(*self.layout.rect("kRecordViewerButtonPlace"))

    def quit_button(self):
        self.click_rect(*self.layout.rect("kQuitButtonPlace"))

    # A band's panels, which lie at kPanelAt in the band.

    def panel(self, band):
        bx, by = self.layout.band_origin(band)
        px, py = self.layout.point("kPanelAt")
        return bx + px, by + py

    def name_box(self, band):
        self.click_rect(*self.layout.rect("kNameBoxPlace"), *self.panel(band))

    def set_size(self, band, problems):
        fx, fy = self.layout.points("kSetSizeFrameAt")[band - 1]
        left, top, width, height = self.layout.set_size_options()[problems]
        px, py = self.panel(band)
        # On the option's round mark, at its left.
        self.click(px + fx + left + 8, py + fy + top + height // 2)

    def start(self, band):
        width, height = self.layout.size("kStartButtonSize")
        top = self.layout.integers("kStartButtonTop")[band - 1]
        self.click_rect(self.layout.integer("kStartButtonLeft"), top, width, height, *self.panel(band))

    def level(self, band, level):
        left, top, height = self.layout.level_buttons()[level - 1]
        self.click_rect(left, top, self.layout.integer("kLevelButtonWidth"), height, *self.panel(band))

    def end_banner_menu(self, band):
        width, height = self.layout.size("kEndMenuButtonSize")
        top = self.layout.integers("kEndMenuButtonTop")[band - 1]
        self.click_rect(self.layout.integer("kEndMenuButtonLeft"), top, width, height, *self.panel(band))

    # A band's work controls, placed in the band itself.

    def key(self, band, ch):
        bx, by = self.layout.band_origin(band)
        kx, ky, _, _ = self.layout.rect("kKeypadPlace")
        if ch == ".":
            left, top, width, height = self.layout.rect("kPointKeyPlace")
        elif ch == "C":
            left, top, width, height = self.layout.rect("kClearKeyPlace")
        else:
            width, height = self.layout.size("kKeySize")
            left, top = self.layout.integer("kDigitKeyPitch") * int(ch), 0
        self.click_rect(left, top, width, height, bx + kx, by + ky)

    def check(self, band):
        bx, by = self.layout.band_origin(band)
        self.click_rect(*self.layout.rect("kCheckButtonPlace"), bx, by)

    def menu(self, band):
        bx, by = self.layout.band_origin(band)
        self.click_rect(*self.layout.rect("kMenuButtonPlace"), bx, by)

    def mark_shown(self, band):
        """Whether the red ○ or × stands beside the band's problem."""
        bx, by = self.layout.band_origin(band)
        mx, my = self.layout.point("kMarkAt")
        shot = self.screen.shot("mark")
        for y in range(my - 4, my + 40):
            for x in range(mx - 4, mx + 40):
                r, g, b = shot.pixel(*self.at(bx + x, by + y))
                if r > 200 and g < 60 and b < 60:
                    return True
        return False


def record_lines(data):
    return data.decode("cp932").split("\r\n")[:-1]


# An answer line: problem, answer, mark, seconds of the set, of the problem.
ANSWER = re.compile(r"'(.+) = ','(.*)',([○×]),(\d+),(\d+)'")
START = re.compile(r"レベル(\d\d),'スタート','(\d\d):(\d\d):(\d\d)'")
BACK = re.compile(r"レベル01,'メニューへもどる','(\d\d):(\d\d):(\d\d)'")


def same_but_problems(plan, fixture):
    """PLAN is FIXTURE with other problems drawn: equal once each answer
    line's problem and answer are left out."""

    def shape(lines):
        return [ANSWER.sub(lambda m: "'?','?'," + ",".join(m.group(3, 4, 5)) + "'", line) for line in lines]

    if shape(record_lines(plan)) != shape(record_lines(fixture)):
        raise TestFailure(
            "the lesson to replay is not the worked example:\n"
            + "\n".join(record_lines(plan))
            + "\n---\n"
            + "\n".join(record_lines(fixture))
        )


def clock(seconds):
    return f"2026-06-15 {seconds // 3600:02d}:{seconds // 60 % 60:02d}:{seconds % 60:02d}"


def replay(drill, wine, screen, plan, record_path, set_size):
    """Does in the window what PLAN's lines record, each at its second."""
    lines = record_lines(plan)
    settled = 0
    level_start = None
    written = 1

    def wait_written(count):
        wait_until(f"{count} lines on A:", lambda: open(record_path, "rb").read().count(b"\r\n") >= count, 20)

    def mark_goes(at):
        # The mark stays for two changes of the clock's second, each looked
        # for about once a second from when its wait began: the clock goes
        # forward one second once the first wait has begun (the mark is
        # shown), stays until that wait has seen it, and goes back, so that
        # the second wait ends at the check's own second and what follows
        # (the next problem, the set's end) happens then, as in the worked
        # example.
        wait_until("the mark", lambda: drill.mark_shown(1), 10, step=0.2)
        time.sleep(1)
        wine.set_clock(clock(at + 1))
        time.sleep(2.5)
        wine.set_clock(clock(at))

    for index, line in enumerate(lines[1:], start=1):
        if m := START.fullmatch(line):
            level_start = int(m.group(2)) * 3600 + int(m.group(3)) * 60 + int(m.group(4))
            wine.set_clock(clock(level_start))
            drill.level(1, int(m.group(1)))
            settled = 0
        elif m := ANSWER.fullmatch(line):
            at = level_start + int(m.group(4))
            wine.set_clock(clock(at))
            for ch in "C" + m.group(2):
                drill.key(1, ch)
            drill.check(1)
            wait_written(index + 1)
            right = m.group(3) == "○"
            last_try = index + 1 < len(lines) and not lines[index + 1].startswith("'" + m.group(1))
            if right or last_try:
                settled += 1
            mark_goes(at)
            if settled == set_size:
                # The set's end writes the next line itself, then shows its
                # banner, whose menu button the pupil presses.
                wait_written(index + 2)
                time.sleep(1)
                drill.end_banner_menu(1)
            else:
                wait_until("the mark to go", lambda: not drill.mark_shown(1), 20, step=0.3)
            continue
        elif m := BACK.fullmatch(line):
            if settled == set_size:
                continue  # written by the set's end, above
            wine.set_clock(clock(int(m.group(1)) * 3600 + int(m.group(2)) * 60 + int(m.group(3))))
            drill.menu(1)
        else:
            raise TestFailure(f"no way to replay the line {line!r}")
        written = index + 1
        wait_written(written)
        note(f"replayed {line}")


def read_clipboard(screen):
    return subprocess.run(
        ["xclip", "-o", "-selection", "clipboard"], env=screen.env, capture_output=True, timeout=10
    ).stdout.decode("utf-8", errors="replace")


def scenario(work, installer, plan, fixture, screenshot):
    need_tools("Xvfb", "xdotool", "xwininfo", "import", "xclip", "wine", "wineserver")
    if not os.path.exists(FAKETIME):
        raise TestFailure(f"{FAKETIME} is missing (scripts/install-deps.sh installs faketime)")
    # Wine names files in the locale's encoding: without a Japanese UTF-8
    # locale the shortcuts named ミルタナ cannot be made.
    locales = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout
    if not re.search(r"^ja_JP\.utf-?8$", locales, re.M | re.I):
        raise TestFailure("no ja_JP.UTF-8 locale (scripts/test-windows.sh makes it)")
    same_but_problems(plan, fixture)
    layout = DrillLayout()
    screen = XScreen(work, 1280, 800)
    wine = Wine(work, screen.display)
    drill_proc = None
    clipboard = None
    try:
        started = time.monotonic()
        wine.run("wineboot", "--init")
        wine.wait()
        note(f"a fresh Wine prefix in {time.monotonic() - started:.0f} s")
        before = wine.listing()

        # 1. The silent installation.
        wine.run("wine", installer, "/S")
        wine.wait()
        folder = wine.drive_c("Program Files/Mirutana")
        for name in ("mirutana.exe", "mirutana_sound.dll", "RECDRV.DAT", "Qt6Widgets.dll", "platforms/qwindows.dll",
                     "uninstall.exe"):  # fmt: skip
            if not os.path.isfile(os.path.join(folder, name)):
                raise TestFailure(f"the installer put no {name} into {folder}")
        if open(os.path.join(folder, "RECDRV.DAT"), "rb").read() != b"A:\\\r\n":
            raise TestFailure("the installed RECDRV.DAT does not name A:\\")
        for shortcut in SHORTCUTS:
            data = open(wine.drive_c(shortcut), "rb").read()
            if b"mirutana.exe" not in data and "mirutana.exe".encode("utf-16-le") not in data:
                raise TestFailure(f"{shortcut} does not start mirutana.exe")
        if UNINSTALL_KEY not in open(os.path.join(wine.prefix, "system.reg"), "rb").read():
            raise TestFailure("the uninstaller is not in the control panel's list")
        installed = wine.listing()
        note(f"installed silently: {len(installed[0] - before[0])} files and folders")

        # 2. The school's drives and RECDRV.DAT.
        a_drive = os.path.join(work, "a")
        share = os.path.join(work, "kiroku")
        os.makedirs(a_drive)
        os.makedirs(share)
        dosdevices = os.path.join(wine.prefix, "dosdevices")
        os.makedirs(os.path.join(dosdevices, "unc", "fileserver"), exist_ok=True)
        os.symlink(a_drive, os.path.join(dosdevices, "a:"))
        os.symlink(share, os.path.join(dosdevices, "unc", "fileserver", "kiroku"))
        with open(os.path.join(folder, "RECDRV.DAT"), "wb") as f:
            f.write(b"A:\\\r\n\\\\fileserver\\kiroku\\\r\n")

        # From the desktop shortcut, with the clock held; a new wineserver
        # under the same clock.
        wine.stop()
        wine.set_clock("2026-06-15 09:00:00")
        start = time.monotonic()
        drill_proc = subprocess.Popen(
            ["wine", "start", "/wait", "C:\\users\\Public\\Desktop\\ミルタナ.lnk"],
            env=wine.held,
            stdout=open(os.path.join(work, "drill.log"), "wb"),
            stderr=subprocess.STDOUT,
            preexec_fn=dies_with_test,
        )
        window = screen.wait_window(MAIN_TITLE, timeout=120)
        drill = Drill(screen, layout, window)
        note(f"the drill's window in {time.monotonic() - start:.1f} s")

        # 3. The lesson.
        wine.set_clock("2026-06-15 09:05:27")
        drill.name_box(1)
        clipboard = screen.set_clipboard("さくら")
        screen.key("ctrl+v")
        drill.set_size(1, 5)
        drill.start(1)
        record = os.path.join(a_drive, "さくら_0615_0905.REC")
        wait_until("the record file on A:", lambda: os.path.exists(record), 20)
        clipboard.terminate()
        clipboard.wait()
        clipboard = None
        if screenshot:
            # Band 1 at its level menu, bands 2 and 3 at their sign-in: the
            # window as X holds it, its outer size 1024 x 740.
            time.sleep(1)
            screen.run("import", "-window", str(window), "-strip", screenshot)
            note(f"screenshot in {screenshot}")
        replay(drill, wine, screen, plan, record, set_size=5)

        copy = os.path.join(share, "さくら.dat")
        for path, what in ((record, "record file on A:"), (copy, "copy on the share")):
            data = open(path, "rb").read()
            if data != plan:
                raise TestFailure(f"the {what} holds\n{data!r}\nnot\n{plan!r}")
        if sorted(os.listdir(a_drive)) != ["さくら_0615_0905.REC"] or sorted(os.listdir(share)) != ["さくら.dat"]:
            raise TestFailure(f"other files on A: or the share: {os.listdir(a_drive)} {os.listdir(share)}")
        note("the record file and its copy hold the lesson byte for byte")

        # 4. The record viewer: the file listed, and shown line by line.
        drill.record_viewer_button()
        viewer = screen.wait_window(VIEWER_TITLE)
        origin = screen.client_origin(viewer)
        left, top, width, _ = layout.rect("kRecordListPlace")
        screen.click(origin[0] + left + width // 2, origin[1] + top + 10)
        text_left, text_top, _, _ = layout.rect("kRecordTextPlace")
        screen.click(origin[0] + text_left + 100, origin[1] + text_top + 100)
        screen.key("ctrl+a", "ctrl+c")
        want = "\n".join(record_lines(plan)) + "\n"
        got = wait_until(
            "the viewer's text",
            lambda: (t := read_clipboard(screen).replace("\r\n", "\n").replace("\r", "\n")) == want and t,
            20,
            step=0.5,
        )
        note(f"the viewer shows the {got.count(chr(10))} lines")
        left, top, width, height = layout.rect("kRecordBackButtonPlace")
        screen.click(origin[0] + left + width // 2, origin[1] + top + height // 2)
        screen.wait_no_window(VIEWER_TITLE)

        # 5. "終わる": No keeps the drill, Yes ends it.
        drill.quit_button()
        screen.key("n", window=screen.wait_window(MESSAGE_TITLE))
        screen.wait_no_window(MESSAGE_TITLE)
        # `start /wait` on a shortcut returns while the drill runs on, so the
        # drill is known by its window, and its end by Wine's server having
        # no program left in the prefix.
        time.sleep(1)
        if not screen.find_windows(MAIN_TITLE):
            raise TestFailure("the drill ended after No")
        drill.quit_button()
        screen.key("y", window=screen.wait_window(MESSAGE_TITLE))
        screen.wait_no_window(MAIN_TITLE, timeout=30)
        drill_proc.wait(60)
        drill_proc = None
        subprocess.run(["wineserver", "-w"], env=wine.env, timeout=60)
        if open(record, "rb").read() != plan:
            raise TestFailure("quitting changed the record file")
        note("終わる: No kept the drill, Yes ended it")

        # 6. The silent uninstallation leaves C: and the registry as before.
        wine.stop()
        wine.run("wine", INSTALLED + "\\uninstall.exe", "/S")
        wine.wait()
        # What the installation added is gone, and nothing that was there
        # before went with it; running the drill may have left Wine's own
        # files, which are not the installer's.
        after = wine.listing()
        left = sorted((installed[0] - before[0]) & after[0]) + sorted(installed[1] & after[1])
        gone = sorted(before[0] - after[0])
        if left or gone or after[1]:
            raise TestFailure(f"left after the uninstallation: {left} {sorted(after[1])}; gone: {gone}")
        note("uninstalled silently, nothing left")
    finally:
        if clipboard is not None:
            clipboard.terminate()
            clipboard.wait()
        if drill_proc is not None and drill_proc.poll() is None:
            drill_proc.kill()
            drill_proc.wait()
        wine.stop()
        screen.close()


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    options = dict(a[2:].split("=", 1) if "=" in a else (a[2:], "") for a in sys.argv[1:] if a.startswith("--"))
    if len(args) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    installer, plan, fixture = args
    work = tempfile.mkdtemp(prefix="mirutana-installed-")
    try:
        scenario(
            work,
            os.path.abspath(installer),
            open(plan, "rb").read(),
            open(fixture, "rb").read(),
            options.get("screenshot") and os.path.abspath(options["screenshot"]),
        )
        print("installed drill: passed")
        return 0
    except TestFailure as failure:
        print(f"installed drill: FAILED: {failure} (work folder {work})", file=sys.stderr)
        return 1
    finally:
        if "keep" not in options:
            subprocess.run(["wineserver", "-k"], env=dict(os.environ, WINEPREFIX=os.path.join(work, "wine")))
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
