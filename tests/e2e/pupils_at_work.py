#!/usr/bin/env python3
"""Two pupils at the real program on a virtual X screen.

The built program runs from a folder of its own, with a RECDRV.DAT that sends
the records and the copies to temporary folders, and a data folder of its
own. The test only clicks and types as a pupil would and reads what the
program leaves behind: the record and copy files, and the screen's pixels.

  Band 1, さくら (pasted from the clipboard), sets of 5, level 1: a check
  with an empty box only asks for an answer; every problem then gets a
  wrong answer first, which puts the problem into the record file, and the
  right answer after it (once with a 0 too many, brought back by 前解答 and
  mended with Backspace; once three wrong answers instead), so the set ends
  with the "おわり" banner.
  Band 2, haruto, signs in and starts level 9 between two of band 1's
  checks, answers one problem and goes back to its menu.
  Then the record folder goes away: a level start shows the floppy message
  and writes nothing; once the folder is back the same button works.
  Last, "終わる": No keeps the program, Yes ends it.

With --scale=F the window is made F times its size first (the window
system's doing, as a teacher's dragging or maximising would be): the drill
grows with it, and every click goes to the scaled place.

    pupils_at_work.py PROGRAM [--keep] [--scale=F]
"""

import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from decimal import Decimal

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import TestFailure, Tone, XScreen, dies_with_test, drill_title, need_tools, wait_until  # noqa: E402

MAIN_TITLE = drill_title()
MESSAGE_TITLE = "^ミルタナ$"

WHITE = (255, 255, 255)
APRICOT = (255, 224, 192)
CANVAS = (255, 255, 192)
LEVEL_COLOURS = {1: (192, 255, 192), 2: (192, 255, 255), 3: (255, 224, 192)}
ANSWER_PINK = (255, 200, 200)
# The "おわり" banner's picture: the dark blue field behind the word, and the
# red car.
DARK_BLUE = Tone("dark blue", (0, 100), (0, 120), (120, 255))
CAR_RED = Tone("red", (180, 255), (0, 110), (0, 110))

# Places on a band's panels (the panels lie at (8, 48 + 220 (b - 1)) on the
# canvas, which lies at (8, 2) in the window).
START_TOP = {1: 112, 2: 132, 3: 116}
FRAME_AT = {1: (428, 76), 2: (432, 72), 3: (432, 76)}
BANNER_MENU_TOP = {1: 20, 2: 16, 3: 20}
LEVEL_AT = {1: (44, 8), 2: (44, 48), 3: (44, 88), 4: (44, 128), 5: (44, 168),
            6: (405, 8), 7: (405, 48), 8: (405, 88), 9: (405, 128), 10: (405, 168)}  # fmt: skip


class Window:
    def __init__(self, screen, origin, scale=1.0):
        self.screen = screen
        self.x, self.y = origin
        self.scale = scale

    def at_canvas(self, x, y):
        """A place of the drill's own pixels on the screen."""
        return self.x + int((8 + x + 0.5) * self.scale), self.y + int((2 + y + 0.5) * self.scale)

    def at_panel(self, band, x, y):
        return self.at_canvas(8 + x, 48 + 220 * (band - 1) + y)

    def click_canvas(self, x, y):
        self.screen.click(*self.at_canvas(x, y))

    def click_panel(self, band, x, y):
        self.screen.click(*self.at_panel(band, x, y))

    # The controls of a band.

    def name_box(self, band):
        self.click_panel(band, 184 + 116, 116 + 22)

    def set_size(self, band, problems):
        fx, fy = FRAME_AT[band]
        top = {5: 28, 8: 60, 10: 92}[problems]
        self.click_panel(band, fx + 20 + 30, fy + top + 11)

    def start(self, band):
        self.click_panel(band, 584 + 74, START_TOP[band] + 22)

    def level(self, band, level):
        left, top = LEVEL_AT[level]
        self.click_panel(band, left + 150, top + 18)

    def keys(self, band, text):
        """The band's keypad: digits, the point and けす ("C")."""
        off = 220 * (band - 1)
        for ch in text:
            left = {".": 360, "C": 396 + 14}.get(ch, 36 * int(ch) if ch.isdigit() else None)
            self.click_canvas(32 + left + 18, 200 + off + 18)

    def check(self, band):
        self.click_canvas(500 + 40, 200 + 220 * (band - 1) + 20)

    def previous_answer(self, band):
        self.click_canvas(584 + 34, 200 + 220 * (band - 1) + 20)

    def menu(self, band):
        self.click_canvas(656 + 52, 200 + 220 * (band - 1) + 20)

    def answer_box(self, band):
        """Clicks the answer box, which stands just right of the problem
        text: found by its pink along the row of the problem."""
        y = 220 * (band - 1) + 155 + 22
        shot = self.screen.shot(f"answer box {band}")
        for x in range(150, 760):
            if shot.pixel(*self.at_canvas(x, y)) == ANSWER_PINK:
                self.click_canvas(x + 20, y)
                return
        raise TestFailure(f"no answer box beside band {band}'s problem")

    def end_banner_menu(self, band):
        self.click_panel(band, 572 + 62, BANNER_MENU_TOP[band] + 18)

    def quit_button(self):
        self.click_canvas(860 + 68, 4 + 18)

    # What a band shows, told by two pixels: the panel's top-left corner and
    # the top right of level 6's button.

    def view_probes(self, band, view):
        corner = self.at_panel(band, 20, 5)
        level6 = self.at_panel(band, 690, 12)
        colours = {
            "sign-in": (APRICOT, APRICOT),
            "level menu": (WHITE, LEVEL_COLOURS[band]),
            "problem": (CANVAS, WHITE),
        }
        if view == "end banner":
            return [(*self.at_panel(band, 60, 100), DARK_BLUE), (*self.at_panel(band, 544, 160), CAR_RED)]
        a, b = colours[view]
        return [(*corner, a), (*level6, b)]

    def wait_views(self, moment, **views):
        probes = []
        for key, view in views.items():
            probes += self.view_probes(int(key[-1]), view)
        return self.screen.wait_pixels(moment, probes)


# Record files


def expected_pattern(lines):
    """A byte pattern for whole lines in Windows-31J with CR LF, in which
    {time} stands for a time of day and {n} for a number of seconds."""
    out = b""
    for line in lines:
        for part in re.split(r"(\{time\}|\{n\})", line):
            if part == "{time}":
                out += rb"([0-2]\d:[0-5]\d:[0-5]\d)"
            elif part == "{n}":
                out += rb"(\d+)"
            else:
                out += re.escape(part.encode("cp932"))
        out += rb"\r\n"
    return re.compile(out)


def expect_file(path, lines, what):
    data = open(path, "rb").read()
    if not expected_pattern(lines).fullmatch(data):
        want = "\n".join(lines)
        raise TestFailure(f"{what} {path} holds\n{data!r}\nnot the lines\n{want}")
    return data


# A set that runs across midnight counts its seconds from the new day.
ACROSS_MIDNIGHT = datetime.datetime.now().strftime("%H:%M") >= "23:57"


def check_times(data):
    """Within a set the total seconds never go back, and the seconds on a
    problem count from its showing: a later attempt at the same problem adds
    to both times alike."""
    if ACROSS_MIDNIGHT:
        return
    previous = None
    for line in data.decode("cp932").split("\r\n"):
        m = re.fullmatch(r"'(.+?)','.*',[○×],(\d+),(\d+)'", line)
        if not m:
            previous = None  # a start or return line ends the set
            continue
        problem, total, taken = m.group(1), int(m.group(2)), int(m.group(3))
        if taken > total:
            raise TestFailure(f"more seconds on the problem than in the set: {line}")
        if previous:
            if total < previous[1]:
                raise TestFailure(f"the set's seconds went back: {line}")
            if problem == previous[0] and taken - previous[2] != total - previous[1]:
                raise TestFailure(f"the problem's seconds do not count from its showing: {line}")
        previous = (problem, total, taken)


def line_count(path):
    try:
        return open(path, "rb").read().count(b"\r\n")
    except FileNotFoundError:
        return 0


def wait_lines(path, count):
    wait_until(f"{count} lines in {path}", lambda: line_count(path) >= count, timeout=15)
    if line_count(path) != count:
        raise TestFailure(f"{path} has {line_count(path)} lines, not {count}")


PROBLEM = re.compile(r"'(\d+\.\d+) X (\d+) = ','")


def last_problem(path):
    """The factors of the problem in the last line, an answer line."""
    last = open(path, "rb").read().split(b"\r\n")[-2].decode("cp932")
    m = PROBLEM.match(last)
    if not m:
        raise TestFailure(f"the last line of {path} is no answer line: {last!r}")
    return m.group(1), m.group(2)


def product_text(a, b):
    text = format(Decimal(a) * Decimal(b), "f")
    return text.rstrip("0").rstrip(".") if "." in text else text


class Pupil:
    """One band's pupil, the lines that should be in the files, and the check
    of each attempt."""

    def __init__(self, window, band, name, records, copies):
        self.window, self.band, self.name = window, band, name
        self.records, self.copies = records, copies
        self.lines = []
        self.record = None
        self.problem = None

    @property
    def copy(self):
        return os.path.join(self.copies, self.name + ".dat")

    def sign_in(self, typed, problems):
        self.window.name_box(self.band)
        typed()
        if problems != 8:
            self.window.set_size(self.band, problems)
        before = datetime.datetime.now()
        self.window.start(self.band)
        pattern = re.compile(re.escape(self.name) + r"_(\d{4})_(\d{4})\.REC")
        found = wait_until(
            f"{self.name}'s record file",
            lambda: [f for f in os.listdir(self.records) if pattern.fullmatch(f)],
        )
        after = datetime.datetime.now()
        if len(found) != 1:
            raise TestFailure(f"record files of {self.name}: {found}")
        self.record = os.path.join(self.records, found[0])
        allowed = {f"{self.name}_{t:%m%d}_{t:%H%M}.REC" for t in (before, after)}
        if found[0] not in allowed:
            raise TestFailure(f"record file {found[0]} was not named at sign-in ({sorted(allowed)})")
        self.lines = [f"ミルタナ '{self.name}'"]
        wait_lines(self.record, 1)
        self.verify("sign-in")

    def start_level(self, level):
        self.window.level(self.band, level)
        self.lines.append(f"レベル{level:02d},'スタート','{{time}}'")
        wait_lines(self.record, len(self.lines))

    def attempt(self, typed, right, answer=None):
        """Types an answer on the keypad (when typed is not empty) and checks
        it; the line must carry answer (the typed text unless given) and the
        mark for right. Returns the problem, which the record line tells."""
        if typed:
            self.window.keys(self.band, typed)
        self.window.check(self.band)
        wait_lines(self.record, len(self.lines) + 1)
        a, b = last_problem(self.record)
        if self.problem is not None and (a, b) != self.problem:
            raise TestFailure(f"band {self.band}: the problem changed to {a} X {b} before it was settled")
        self.problem = (a, b)
        answer = typed if answer is None else answer
        self.lines.append(f"'{a} X {b} = ','{answer}',{'○' if right else '×'},{{n}},{{n}}'")
        self.verify(f"band {self.band}'s check of {answer!r}")
        return a, b

    def wrong(self, typed):
        return self.attempt(typed, right=False)

    def right(self):
        self.attempt(self.right_answer(), right=True)
        self.problem = None

    def right_answer(self):
        return product_text(*self.problem)

    def settled_by_three_wrong(self):
        self.problem = None

    def menu_return_line(self):
        self.lines.append("レベル01,'メニューへもどる','{time}'")

    def verify(self, moment):
        # The copy file gets each line just after the record file.
        wait_lines(self.copy, len(self.lines))
        check_times(expect_file(self.record, self.lines, f"at {moment}, the record file"))
        expect_file(self.copy, self.lines, f"at {moment}, the copy file")


def level1_problem(a, b):
    a, b = Decimal(a), int(b)
    product = a * b
    return a * 10 in range(1, 10) and b in range(2, 10) and product >= 1 and product % 1 != 0


def level9_problem(a, b):
    hundredths = Decimal(a) * 100
    return hundredths % 1 == 0 and 1 <= hundredths <= 999 and hundredths % 10 != 0 and int(b) in range(2, 10)


def scenario(work, program, scale=1.0):
    records = os.path.join(work, "きろく")  # a Japanese folder name, written in Windows-31J
    copies = os.path.join(work, "collected copies")
    folder = os.path.join(work, "program")
    data = os.path.join(work, "data")
    for d in (records, copies, folder, data, os.path.join(work, "home"), os.path.join(work, "runtime")):
        os.makedirs(d)
    os.chmod(os.path.join(work, "runtime"), 0o700)
    # A copy, not a link: the program looks for RECDRV.DAT beside its real file.
    shutil.copy2(program, os.path.join(folder, "mirutana"))
    with open(os.path.join(folder, "RECDRV.DAT"), "wb") as f:
        f.write(f"{records}/\r\n{copies}/\r\n".encode("cp932"))

    screen = XScreen(work, *((1280, 800) if scale == 1.0 else (int(1024 * scale) + 64, int(740 * scale) + 64)))
    env = dict(
        screen.env,
        HOME=os.path.join(work, "home"),
        XDG_DATA_HOME=data,
        XDG_CONFIG_HOME=os.path.join(work, "home", ".config"),
        XDG_CACHE_HOME=os.path.join(work, "home", ".cache"),
        XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
        LANG="C.UTF-8",
    )
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(work, "program.log"), "wb")
    proc = None
    clipboard = None
    try:
        proc = subprocess.Popen(
            [os.path.join(folder, "mirutana")], cwd=work, env=env, stdout=log, stderr=log, preexec_fn=dies_with_test
        )
        main_window = screen.wait_window(MAIN_TITLE)
        if scale != 1.0:
            size = (str(round(1024 * scale)), str(round(740 * scale)))
            screen.run("xdotool", "windowsize", "--sync", str(main_window), *size)
        w = Window(screen, screen.client_origin(main_window), scale)
        w.wait_views("the start", band1="sign-in", band2="sign-in", band3="sign-in")
        # The drive letters live in the data folder; drive A is made at start.
        if not os.path.isdir(os.path.join(data, "mirutana", "mirutana", "drives", "A")):
            raise TestFailure("no folder for drive A: in the data folder")

        sakura = Pupil(w, 1, "さくら", records, copies)
        haruto = Pupil(w, 2, "haruto", records, copies)

        def paste_sakura():
            nonlocal clipboard
            clipboard = screen.set_clipboard("さくら")
            screen.key("ctrl+v")

        sakura.sign_in(paste_sakura, problems=5)
        w.wait_views("band 1's level menu", band1="level menu", band2="sign-in", band3="sign-in")
        clipboard.terminate()
        clipboard.wait()
        clipboard = None

        sakura.start_level(1)
        w.wait_views("band 1's first problem", band1="problem", band2="sign-in")

        # An empty answer box: the program asks for an answer and writes nothing.
        w.check(1)
        screen.key("Return", window=screen.wait_window(MESSAGE_TITLE))
        screen.wait_no_window(MESSAGE_TITLE)

        # Problem 1: wrong, then right; band 2 comes in between the two checks.
        problems = [sakura.wrong("0")]
        haruto.sign_in(lambda: screen.type_text("haruto"), problems=8)
        w.wait_views("band 2's level menu", band1="problem", band2="level menu", band3="sign-in")
        haruto.start_level(9)
        w.wait_views("band 2's first problem", band1="problem", band2="problem", band3="sign-in")
        haruto.verify("band 2's level start")
        sakura.right()

        # Problem 2: wrong, then the right answer with a 0 after it (never
        # right), then that answer brought back by 前解答 and put right with
        # a real Backspace in the answer box.
        problems.append(sakura.wrong("0"))
        right = sakura.right_answer()
        sakura.wrong(right + "0")
        w.previous_answer(1)
        w.answer_box(1)
        screen.key("End", "BackSpace")
        sakura.attempt("", right=True, answer=right)
        sakura.problem = None

        # Band 2's problem, wrong then right, and back to its menu.
        level9 = haruto.wrong("0")
        haruto.right()
        w.menu(2)
        haruto.menu_return_line()
        wait_lines(haruto.record, len(haruto.lines))
        w.wait_views("band 2's menu again", band1="problem", band2="level menu")
        haruto.verify("band 2's return to the menu")

        # Problem 3: three wrong answers settle it; problems 4 and 5 as 1.
        problems.append(sakura.wrong("0"))
        sakura.wrong(".5")
        sakura.wrong("0")
        sakura.settled_by_three_wrong()
        for _ in (4, 5):
            problems.append(sakura.wrong("0"))
            sakura.right()
        sakura.menu_return_line()
        wait_lines(sakura.record, len(sakura.lines))
        w.wait_views("band 1's end banner", band1="end banner", band2="level menu", band3="sign-in")
        sakura.verify("the end of band 1's set")

        for a, b in problems:
            if not level1_problem(a, b):
                raise TestFailure(f"{a} X {b} is no level 1 problem")
        answers = [Decimal(a) * int(b) for a, b in problems]
        if len(set(answers)) != len(answers):
            raise TestFailure(f"a set repeats an answer: {problems}")
        if not level9_problem(*level9):
            raise TestFailure(f"{level9[0]} X {level9[1]} is no level 9 problem")

        w.end_banner_menu(1)
        w.wait_views("band 1's menu after the banner", band1="level menu", band2="level menu")
        sakura.verify("the banner's menu button")  # it writes nothing

        # The record folder goes away: the level start shows the floppy
        # message, writes nothing, and leaves the menu.
        shutil.rmtree(records)
        w.level(1, 1)
        screen.key("Return", window=screen.wait_window(MESSAGE_TITLE))
        screen.wait_no_window(MESSAGE_TITLE)
        w.wait_views("band 1's menu after the message", band1="level menu", band2="level menu")
        expect_file(sakura.copy, sakura.lines, "after the failed level start, the copy file")
        if os.path.exists(records):
            raise TestFailure("the program made the missing record folder")

        # The folder is back: the same button works, into a new record file.
        os.makedirs(records)
        old_lines = list(sakura.lines)
        sakura.lines = []
        sakura.start_level(1)
        w.wait_views("band 1's problem after the folder came back", band1="problem", band2="level menu")
        expect_file(sakura.record, sakura.lines, "the new record file")
        expect_file(sakura.copy, old_lines + sakura.lines, "the copy file")

        # 終わる: No keeps everything as it was, Yes ends the program.
        w.quit_button()
        screen.key("n", window=screen.wait_window(MESSAGE_TITLE))
        screen.wait_no_window(MESSAGE_TITLE)
        w.wait_views("the bands after No", band1="problem", band2="level menu", band3="sign-in")
        if proc.poll() is not None:
            raise TestFailure("the program ended after No")
        w.quit_button()
        screen.key("y", window=screen.wait_window(MESSAGE_TITLE))
        code = proc.wait(10)
        if code != 0:
            raise TestFailure(f"the program ended with {code}")
        expect_file(sakura.record, sakura.lines, "after quitting, the record file")
        expect_file(haruto.copy, haruto.lines, "after quitting, band 2's copy file")
    finally:
        if clipboard is not None:
            clipboard.terminate()
            clipboard.wait()
        if proc is not None and proc.poll() is None:
            proc.kill()
            proc.wait()
        log.close()
        screen.close()


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    keep = "--keep" in sys.argv
    scales = [float(a.split("=", 1)[1]) for a in sys.argv[1:] if a.startswith("--scale=")]
    if len(args) != 1:
        print(__doc__)
        return 2
    need_tools("Xvfb", "xdotool", "xwininfo", "xclip", "import")
    work = tempfile.mkdtemp(prefix="mirutana-e2e-")
    began = time.monotonic()
    try:
        scenario(work, os.path.abspath(args[0]), scales[-1] if scales else 1.0)
    except (TestFailure, OSError, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}\n(screen pictures and logs kept in {work})", file=sys.stderr)
        return 1
    print(f"passed in {time.monotonic() - began:.1f} s")
    if keep:
        print(f"kept {work}")
    else:
        shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
