"""A virtual X screen for the end-to-end tests.

Xvfb runs on a display number of its own choosing (-displayfd), so tests
running side by side, or a desktop on :0, never collide. The mouse and the
keyboard are driven with xdotool; the screen is read back with ImageMagick's
import as a plain PPM, whose pixels Python reads without extra modules.
"""

import ctypes
import json
import os
import re
import select
import shutil
import signal
import subprocess
import time


class TestFailure(Exception):
    pass


def drill_title():
    """The drill's window title's end, as a pattern: "Ver" and the version
    of web/package.json, where the version is written once."""
    package = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "package.json")
    with open(package, encoding="utf-8") as f:
        return r"Ver" + re.escape(json.load(f)["version"]) + "$"


_began = time.monotonic()


def note(message):
    """A line of progress with the seconds since the test began."""
    print(f"{time.monotonic() - _began:6.1f} s  {message}", flush=True)


def dies_with_test():
    """For subprocess's preexec_fn: the child gets SIGTERM when the test's
    process ends, however it ends (ctest kills a test that times out)."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def need_tools(*names):
    missing = [n for n in names if shutil.which(n) is None]
    if missing:
        raise TestFailure("missing tools: " + " ".join(missing) + " (scripts/install-deps.sh installs them)")


def wait_until(what, predicate, timeout=10.0, step=0.05):
    """Polls predicate until it returns something true; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TestFailure("timed out waiting for " + what)
        time.sleep(step)


class Shot:
    """One picture of the whole screen."""

    def __init__(self, path):
        data = open(path, "rb").read()
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos : pos + 1].isspace():
                pos += 1
            if data[pos : pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end : end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6":
            raise TestFailure(f"{path}: not a binary PPM")
        self.width, self.height, self.maxval = int(fields[1]), int(fields[2]), int(fields[3])
        self.pixels = data[pos + 1 :]
        self.path = path

    def pixel(self, x, y):
        if self.maxval < 256:
            o = (y * self.width + x) * 3
            return tuple(self.pixels[o : o + 3])
        o = (y * self.width + x) * 6
        return tuple(self.pixels[o + 2 * k] for k in range(3))  # high bytes


class XScreen:
    def __init__(self, workdir, width=1280, height=800):
        self.workdir = workdir
        self.log = open(os.path.join(workdir, "xvfb.log"), "wb")
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=(write_end,),
            preexec_fn=dies_with_test,
            stdin=subprocess.DEVNULL,
            stdout=self.log,
            stderr=self.log,
        )
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                os.close(read_end)
                self.close()
                raise TestFailure("Xvfb did not start (see xvfb.log)")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()

    def run(self, *args, check=True):
        result = subprocess.run(list(args), env=self.env, capture_output=True, timeout=30)
        if check and result.returncode != 0:
            raise TestFailure(f"{' '.join(args)} failed: {result.stderr.decode(errors='replace')}")
        return result.stdout.decode(errors="replace")

    # Windows

    def find_windows(self, name_regex):
        result = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", name_regex], env=self.env, capture_output=True, timeout=30
        )
        return [int(w) for w in result.stdout.split()]

    def wait_window(self, name_regex, timeout=20.0):
        window = wait_until(f"a window named {name_regex}", lambda: self.find_windows(name_regex), timeout)[0]
        note(f"window {name_regex}")
        return window

    def wait_no_window(self, name_regex, timeout=10.0):
        wait_until(f"the window {name_regex} to go", lambda: not self.find_windows(name_regex), timeout)

    def client_origin(self, window):
        """Top-left corner of a window's client area on the screen."""
        info = self.run("xwininfo", "-id", str(window))
        x = re.search(r"Absolute upper-left X:\s+(-?\d+)", info)
        y = re.search(r"Absolute upper-left Y:\s+(-?\d+)", info)
        return int(x.group(1)), int(y.group(1))

    # Input

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def type_text(self, text):
        self.run("xdotool", "type", "--delay", "60", text)

    def key(self, *keys, window=None):
        if window is not None:
            self.run("xdotool", "windowfocus", "--sync", str(window))
        self.run("xdotool", "key", "--delay", "60", *keys)

    def set_clipboard(self, text):
        """Offers text on the clipboard until the program has pasted it; returns
        the xclip process, which the caller ends."""
        proc = subprocess.Popen(
            ["xclip", "-quiet", "-selection", "clipboard", "-i"],
            env=self.env,
            preexec_fn=dies_with_test,
            stdin=subprocess.PIPE,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        proc.stdin.write(text.encode("utf-8"))
        proc.stdin.close()
        # xclip owns the selection once it has read its input.
        wait_until(
            "the clipboard",
            lambda: subprocess.run(
                ["xclip", "-o", "-selection", "clipboard"], env=self.env, capture_output=True, timeout=10
            ).stdout
            == text.encode("utf-8"),
            timeout=10,
        )
        return proc

    # Pixels

    def shot(self, name):
        """A picture of the screen, kept as <name>.ppm in the work folder (a
        later picture of the same name replaces it)."""
        path = os.path.join(self.workdir, re.sub(r"[^A-Za-z0-9_.-]+", "_", name) + ".ppm")
        self.run("import", "-window", "root", "-depth", "8", path)
        return Shot(path)

    def wait_pixels(self, what, probes, timeout=10.0):
        """Waits until every (x, y, colour) probe shows its colour, an (r, g, b)
        or a Tone; returns the shot."""
        last = {}

        def matches():
            shot = self.shot(what)
            ok = True
            for x, y, want in probes:
                got = shot.pixel(x, y)
                last[(x, y)] = (got, want)
                ok = ok and (want.matches(got) if isinstance(want, Tone) else got == tuple(want))
            return shot if ok else None

        try:
            shot = wait_until(what, matches, timeout, step=0.1)
            note(f"screen shows {what}")
            return shot
        except TestFailure:
            detail = ", ".join(
                f"({x},{y}) is {got} not {want}"
                for (x, y), (got, want) in last.items()
                if not (want.matches(got) if isinstance(want, Tone) else got == tuple(want))
            )
            raise TestFailure(f"the screen does not show {what}: {detail}") from None


class Tone:
    """A kind of colour, for pictures whose exact shades do not matter: each
    channel within its (low, high) bounds."""

    def __init__(self, name, red, green, blue):
        self.name, self.bounds = name, (red, green, blue)

    def matches(self, rgb):
        return all(low <= c <= high for c, (low, high) in zip(rgb, self.bounds))

    def __str__(self):
        return self.name
