"""The places of src/look/DrillLook.h, read from the header itself, so that a
test's clicks go where the window puts its controls."""

import os
import re

HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "look", "DrillLook.h")


def _numbers(text):
    return [int(n) for n in re.findall(r"-?\d+", text)]


class DrillLayout:
    def __init__(self, header=HEADER):
        self.source = open(header, encoding="utf-8").read()

    def _value(self, name):
        """The value of the table's entry X(Name, value), for kName."""
        m = re.search(r"\bX\(" + re.escape(name[1:]) + r",", self.source)
        if not m:
            raise KeyError(f"{name} is not in DrillLook.h")
        depth, end = 1, m.end()
        while depth:
            depth += {"(": 1, ")": -1}.get(self.source[end], 0)
            end += 1
        return self.source[m.end() : end - 1]

    def rect(self, name):
        """(left, top, width, height) of a Rect."""
        return tuple(_numbers(self._value(name))[:4])

    def point(self, name):
        return tuple(_numbers(self._value(name))[:2])

    def size(self, name):
        return tuple(_numbers(self._value(name))[:2])

    def integer(self, name):
        return _numbers(self._value(name))[0]

    def integers(self, name):
        """An array of ints, such as kStartButtonTop."""
        return _numbers(self._value(name).split("{", 1)[-1])

    def points(self, name):
        """An array of Points, such as kSetSizeFrameAt."""
        flat = _numbers(self._value(name).split("{", 1)[-1])
        return [tuple(flat[i : i + 2]) for i in range(0, len(flat), 2)]

    def level_buttons(self):
        """(left, top, height) of the ten level buttons, level 1 first."""
        body = self._value("kLevelButtons")
        rows = re.findall(r"\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}", body)
        return [tuple(int(n) for n in row) for row in rows]

    def set_size_options(self):
        """{problems: (left, top, width, height)} inside the set-size frame."""
        body = self._value("kSetSizeOptions")
        rows = re.findall(r"\{\s*\"[^\"]*\"\s*,\s*\{([^}]*)\}\s*,\s*(\d+)\s*\}", body)
        return {int(size): tuple(_numbers(place)) for place, size in rows}

    def band_origin(self, band):
        """bandOrigin(b) on the canvas: (0, 48 + kBandPitch (b - 1))."""
        m = re.search(r"bandOrigin\(int band\) \{ return \{(\d+), (\d+) \+ kBandPitch", self.source)
        return int(m.group(1)), int(m.group(2)) + self.integer("kBandPitch") * (band - 1)
