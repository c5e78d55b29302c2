#!/usr/bin/env python3
"""Pupils sharing one keyboard and one mouse, on the real program in a
virtual X screen.

  Bands 1 and 3 sign in; band 3 starts a level, then band 1. Nobody has
  clicked an answer box, so what is typed on the keyboard, Return too, goes
  nowhere: neither record gets a line. Band 1's pupil clicks its box and
  the keyboard is band 1's.
  Presses made while the last problem's mark shows: a double click on
  ﾁｪｯｸ (band 1), Return twice in the answer box (band 3), and メニュー
  just after ﾁｪｯｸ (band 1's second set). Each set ends with its one return
  line and nothing after it.
  Last, "終わる": Return and Esc both mean いいえ; "y" ends the program.

    shared_keyboard.py PROGRAM [--keep]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pupils_at_work import MAIN_TITLE, MESSAGE_TITLE, Pupil, Window, last_problem, line_count  # noqa: E402
from xsession import TestFailure, XScreen, dies_with_test, need_tools, note, wait_until  # noqa: E402

SET_SIZE = 5


def quiet_for(seconds, pupils, moment):
    """Waits, then requires that no file gained a line meanwhile."""
    time.sleep(seconds)
    for p in pupils:
        p.verify(moment)


def answer_all_but_last(pupil):
    """Problems 1 to 4 of the set: wrong first (the record line tells the
    problem), then right."""
    for _ in range(SET_SIZE - 1):
        pupil.wrong("0")
        pupil.right()


def press_twice_on_last(pupil, last_press, moment):
    """The last problem: a wrong answer tells it; the right answer then goes
    in on the keypad and last_press checks it, with a second press held
    behind the mark. One answer line and one return line follow."""
    pupil.wrong("0")
    pupil.window.keys(pupil.band, pupil.right_answer())
    last_press()
    pupil.lines.append(f"'{pupil.problem[0]} X {pupil.problem[1]} = ','{pupil.right_answer()}',○,{{n}},{{n}}'")
    pupil.menu_return_line()
    pupil.problem = None
    wait_until(f"{moment}: band {pupil.band}'s return line", lambda: line_count(pupil.record) >= len(pupil.lines), 15)
    pupil.window.wait_views(moment, **{f"band{pupil.band}": "end banner"})
    # A held press would run just after the mark; give it more than a mark's time.
    quiet_for(2.5, [pupil], moment)


def scenario(work, program):
    records = os.path.join(work, "records")
    copies = os.path.join(work, "copies")
    folder = os.path.join(work, "program")
    for d in (records, copies, folder, os.path.join(work, "home"), os.path.join(work, "runtime")):
        os.makedirs(d)
    os.chmod(os.path.join(work, "runtime"), 0o700)
    shutil.copy2(program, os.path.join(folder, "mirutana"))
    with open(os.path.join(folder, "RECDRV.DAT"), "wb") as f:
        f.write(f"{records}/\r\n{copies}/\r\n".encode("cp932"))

    screen = XScreen(work)
    env = dict(
        screen.env,
        HOME=os.path.join(work, "home"),
        XDG_DATA_HOME=os.path.join(work, "home", "data"),
        XDG_CONFIG_HOME=os.path.join(work, "home", ".config"),
        XDG_CACHE_HOME=os.path.join(work, "home", ".cache"),
        XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
        LANG="C.UTF-8",
    )
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(work, "program.log"), "wb")
    proc = None
    try:
        proc = subprocess.Popen(
            [os.path.join(folder, "mirutana")], cwd=work, env=env, stdout=log, stderr=log, preexec_fn=dies_with_test
        )
        w = Window(screen, screen.client_origin(screen.wait_window(MAIN_TITLE)))
        w.wait_views("the start", band1="sign-in", band3="sign-in")
        aki = Pupil(w, 1, "aki", records, copies)
        yui = Pupil(w, 3, "yui", records, copies)
        aki.sign_in(lambda: screen.type_text("aki"), problems=SET_SIZE)
        yui.sign_in(lambda: screen.type_text("yui"), problems=SET_SIZE)

        # Two level starts, and no click in an answer box: the keyboard is nobody's.
        yui.start_level(1)
        aki.start_level(1)
        w.wait_views("both bands' problems", band1="problem", band3="problem")
        screen.type_text("15.5")
        screen.key("Return")
        quiet_for(2.5, [aki, yui], "keys typed before any answer box was clicked")

        # A click in band 1's box gives band 1 the keyboard.
        w.answer_box(1)
        screen.type_text("0")
        screen.key("Return")
        aki.lines.append("'{a} X {b} = ','0',×,{n},{n}'")
        wait_until("band 1's typed answer", lambda: line_count(aki.record) >= len(aki.lines))
        aki.problem = last_problem(aki.record)
        aki.lines[-1] = aki.lines[-1].replace("{a}", aki.problem[0]).replace("{b}", aki.problem[1])
        aki.verify("band 1's answer typed into its clicked box")
        yui.verify("band 1's answer typed into its clicked box")
        aki.right()
        note("the keyboard went only where it was clicked")

        # Band 1: ﾁｪｯｸ double-clicked on the last problem.
        for _ in range(SET_SIZE - 2):
            aki.wrong("0")
            aki.right()
        check_at = w.at_canvas(500 + 40, 200 + 20)
        press_twice_on_last(
            aki,
            lambda: screen.run("xdotool", "mousemove", *map(str, check_at), "click", "--repeat", "2", "--delay", "80", "1"),
            "ﾁｪｯｸ double-clicked on the last problem",
        )

        # Band 3: Return twice in its answer box on the last problem.
        answer_all_but_last(yui)

        def return_twice():
            w.answer_box(3)
            screen.key("Return", "Return")

        press_twice_on_last(yui, return_twice, "Return twice on the last problem")

        # Band 1 again: メニュー pressed while the last mark shows.
        w.end_banner_menu(1)
        w.wait_views("band 1's menu", band1="level menu")
        aki.start_level(1)
        answer_all_but_last(aki)

        def check_then_menu():
            w.check(1)
            w.menu(1)

        press_twice_on_last(aki, check_then_menu, "メニュー pressed during the last mark")

        # 終わる: Return and Esc keep the program; y ends it.
        for key in ("Return", "Escape"):
            w.quit_button()
            screen.key(key, window=screen.wait_window(MESSAGE_TITLE))
            screen.wait_no_window(MESSAGE_TITLE)
            time.sleep(0.5)
            if proc.poll() is not None:
                raise TestFailure(f"{key} in the quit question ended the program")
        w.quit_button()
        screen.key("y", window=screen.wait_window(MESSAGE_TITLE))
        if proc.wait(10) != 0:
            raise TestFailure("the program did not end cleanly after y")
        aki.verify("the end")
        yui.verify("the end")
    finally:
        if proc is not None and proc.poll() is None:
            proc.kill()
            proc.wait()
        log.close()
        screen.close()


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 1:
        print(__doc__)
        return 2
    need_tools("Xvfb", "xdotool", "xwininfo", "import")
    work = tempfile.mkdtemp(prefix="mirutana-keyboard-")
    began = time.monotonic()
    try:
        scenario(work, os.path.abspath(args[0]))
    except (TestFailure, OSError, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}\n(screen pictures and logs kept in {work})", file=sys.stderr)
        return 1
    print(f"passed in {time.monotonic() - began:.1f} s")
    if "--keep" in sys.argv:
        print(f"kept {work}")
    else:
        shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
