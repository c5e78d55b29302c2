#!/usr/bin/env python3
"""Writes assets/beep.wav: the drill's short, soft beep (an A at 880 Hz with a
little of its octave, 180 ms, faded in and out so it does not click)."""
import math
import struct
import sys
import wave

RATE = 22050
LENGTH = 0.18
FADE = 0.015

path = sys.argv[1] if len(sys.argv) > 1 else "assets/beep.wav"
frames = bytearray()
count = int(RATE * LENGTH)
for i in range(count):
    t = i / RATE
    envelope = min(1.0, t / FADE, (LENGTH - t) / FADE)
    sample = 0.8 * math.sin(2 * math.pi * 880 * t) + 0.2 * math.sin(2 * math.pi * 1760 * t)
    frames += struct.pack("<h", int(12000 * envelope * sample))
with wave.open(path, "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(RATE)
    out.writeframes(bytes(frames))
