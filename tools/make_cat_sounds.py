#!/usr/bin/env python3
"""Writes the cat's own sounds to art/sounds/ with the helpers of make_sounds.py.

- cat_mew.wav: a short, soft "mew" for a tap on the cat: a voiced tone whose
  pitch rises and falls, shaped by a moving formant from "m" through "ee" to
  "ow", with a quick fade in and a gentle tail.

Use: python3 tools/make_cat_sounds.py [output folder]
Only the standard library is used; the result is the same at every run.
"""

import math
import os
import sys

import make_sounds as ms


def voiced(pitch_of_t, seconds, harmonics=10):
    """A tone rich in harmonics (falling as 1/k) that follows pitch_of_t(t)."""
    count = int(seconds * ms.RATE)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / ms.RATE
        phase += ms.TAU * pitch_of_t(t) / ms.RATE
        out.append(sum(math.sin(k * phase) / k for k in range(1, harmonics + 1)))
    return out


def mew():
    seconds = 0.34

    def pitch(t):
        # Up from 620 Hz to 880 Hz in the first third, then down to 560 Hz.
        x = t / seconds
        return 620 + 260 * math.sin(math.pi * min(1.0, x * 1.5) / 2) - 320 * max(0.0, x - 0.35) ** 1.4

    def formant(t):
        x = t / seconds
        return 900 + 1500 * math.sin(math.pi * min(1.0, x * 1.6)) * (1 - 0.4 * x)

    body = ms.bandpass(voiced(pitch, seconds), formant, 2.2)
    low = ms.bandpass(voiced(pitch, seconds, 4), lambda t: 700, 1.0)
    b = ms.silence(seconds + 0.08)
    ms.add(b, 0, ms.envelope(body, [(0, 0), (0.03, 1), (0.2, 0.8), (seconds, 0)]), 1.0)
    ms.add(b, 0, ms.envelope(low, [(0, 0), (0.04, 0.6), (seconds, 0)]), 0.5)
    return ms.finish(b, 0.6)


SOUNDS = {"cat_mew": mew}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(here), "art", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        samples = make()
        ms.save(os.path.join(folder, name + ".wav"), samples)
        print("%-20s %6.2f s" % (name + ".wav", len(samples) / ms.RATE))


if __name__ == "__main__":
    main()
