#!/usr/bin/env python3
"""Writes the game's sounds to art/sounds/ (16-bit mono WAV, 44.1 kHz).

Everything is synthesised here from sine partials and filtered noise, with a
fixed random seed, so the files come out the same at every run:
- one short sound per sound key of the game (BUTTON_CLICK_SFX.wav, ...);
- a few effects for the house (clean, repair, craft, level-up, pop, ...);
- music.wav: a 30-second music-box waltz over marimba and soft pads that
  loops without a seam (every note tail and echo wraps round to the start).

Use: python3 tools/make_sounds.py [output folder]
Only the standard library is used.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 44100
TAU = 2 * math.pi
rng = random.Random(20261223)


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def add(buffer, start_seconds, samples, gain=1.0, wrap=False):
    start = int(round(start_seconds * RATE))
    n = len(buffer)
    for i, s in enumerate(samples):
        j = start + i
        if wrap:
            j %= n
        elif j >= n:
            break
        buffer[j] += s * gain


def tone(freq, seconds, partials, decay, attack=0.004, vibrato=0.0):
    """A struck tone: partials [(ratio, level, decay factor)], exponential decay."""
    count = int(seconds * RATE)
    out = [0.0] * count
    for ratio, level, decay_factor in partials:
        f = freq * ratio
        if f >= RATE / 2:
            continue
        k = 1.0 / max(1e-4, decay * decay_factor)
        step = TAU * f / RATE
        phase = rng.uniform(0, TAU)
        for i in range(count):
            t = i / RATE
            out[i] += level * math.sin(phase + step * i + vibrato * math.sin(TAU * 5.5 * t)) * math.exp(-k * t)
    attack_n = max(1, int(attack * RATE))
    for i in range(min(attack_n, count)):
        out[i] *= i / attack_n
    fade = min(count, int(0.01 * RATE))
    for i in range(fade):
        out[count - 1 - i] *= i / fade
    return out


def music_box(note, seconds=1.6, decay=0.55):
    return tone(midi_hz(note), seconds, [(1, 1.0, 1.0), (2, 0.32, 0.6), (3.01, 0.12, 0.4), (5.4, 0.05, 0.2)], decay, 0.003)


def marimba(note, seconds=0.9, decay=0.28):
    return tone(midi_hz(note), seconds, [(1, 1.0, 1.0), (3.93, 0.22, 0.35), (9.8, 0.05, 0.15)], decay, 0.004)


def bell(freq, seconds=0.8, decay=0.3):
    return tone(freq, seconds, [(1, 1.0, 1.0), (2.76, 0.35, 0.5), (5.4, 0.12, 0.3), (8.9, 0.03, 0.2)], decay, 0.002)


def pad(notes, seconds, level=1.0):
    """A soft sustained chord with slow attack and release."""
    count = int(seconds * RATE)
    out = [0.0] * count
    attack = 0.6 * RATE
    release = 0.8 * RATE
    for note in notes:
        for detune in (-0.0025, 0.0025):
            f = midi_hz(note) * (1 + detune)
            step = TAU * f / RATE
            phase = rng.uniform(0, TAU)
            for i in range(count):
                out[i] += 0.5 * (math.sin(phase + step * i) + 0.18 * math.sin(2 * (phase + step * i)))
    for i in range(count):
        env = min(1.0, i / attack, (count - i) / release)
        out[i] *= level * env / max(1, len(notes))
    return out


def noise(seconds):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def bandpass(samples, centre_of_t, q=1.2):
    """Resonant band-pass whose centre frequency follows centre_of_t(t)."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(samples):
        fc = centre_of_t(i / RATE)
        w0 = TAU * fc / RATE
        alpha = math.sin(w0) / (2 * q)
        b0, b2 = alpha, -alpha
        a0, a1, a2 = 1 + alpha, -2 * math.cos(w0), 1 - alpha
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def envelope(samples, points):
    """Piecewise-linear gain over time: points [(t, gain), ...]."""
    out = []
    for i, s in enumerate(samples):
        t = i / RATE
        g = points[-1][1]
        for (t0, g0), (t1, g1) in zip(points, points[1:]):
            if t0 <= t <= t1:
                g = g0 + (g1 - g0) * (t - t0) / max(1e-9, t1 - t0)
                break
        out.append(s * g)
    return out


def sweep(f0, f1, seconds, decay, shape=1.0):
    count = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / count
        f = f0 + (f1 - f0) * t ** shape
        phase += TAU * f / RATE
        out.append(math.sin(phase) * math.exp(-i / RATE / decay) * min(1.0, i / (0.003 * RATE)))
    fade = min(count, int(0.012 * RATE))
    for i in range(fade):
        out[count - 1 - i] *= i / fade
    return out


def knock(freq, seconds=0.18):
    body = tone(freq, seconds, [(1, 1.0, 1.0), (2.3, 0.35, 0.5), (4.1, 0.12, 0.3)], 0.045, 0.001)
    click = envelope(bandpass(noise(0.03), lambda t: 2500, 0.8), [(0, 1), (0.03, 0)])
    add(body, 0, click, 0.5)
    return body


def echo(buffer, delay_seconds, feedback, taps=4, wrap=False):
    d = int(delay_seconds * RATE)
    dry = list(buffer)
    n = len(buffer)
    for k in range(1, taps + 1):
        g = feedback ** k
        for i in range(n):
            j = i - k * d
            if j < 0:
                if not wrap:
                    continue
                j %= n
            buffer[i] += g * dry[j]
    return buffer


def normalise(buffer, peak):
    top = max(abs(s) for s in buffer) or 1.0
    return [s * peak / top for s in buffer]


def finish(buffer, peak, fade_seconds=0.05):
    """Normalise a short effect and fade its very end so that no tail is cut off hard."""
    out = normalise(buffer, peak)
    fade = min(len(out), int(fade_seconds * RATE))
    for i in range(fade):
        out[len(out) - 1 - i] *= i / fade
    return out


def save(path, buffer):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in buffer)
        out.writeframes(frames)


# ---- the sounds --------------------------------------------------------------

def button_click():
    b = silence(0.12)
    add(b, 0, knock(1250, 0.1), 0.8)
    add(b, 0, tone(2500, 0.06, [(1, 1, 1)], 0.015, 0.001), 0.25)
    return finish(b, 0.7)


def popup_open():
    b = silence(0.45)
    add(b, 0, sweep(420, 880, 0.22, 0.12, 0.6), 0.6)
    add(b, 0.06, music_box(84, 0.38, 0.16), 0.35)
    add(b, 0.11, music_box(91, 0.32, 0.14), 0.25)
    return finish(b, 0.65)


def coin():
    b = silence(0.6)
    add(b, 0, bell(1975.5, 0.5, 0.12), 0.6)
    add(b, 0.07, bell(2637.0, 0.5, 0.2), 0.7)
    return finish(b, 0.7)


def area_open():
    b = silence(2.2)
    chord = [60, 64, 67, 72]
    add(b, 0, pad([60, 64, 67], 2.0, 1.0), 0.5)
    for k, note in enumerate([72, 76, 79, 84]):
        add(b, k * 0.12, music_box(note, 1.4, 0.5), 0.6)
    for k, note in enumerate(chord):
        add(b, 0.55, marimba(note, 1.0, 0.35), 0.3)
    for k in range(6):
        add(b, 0.6 + k * 0.08, bell(2600 + 400 * k, 0.4, 0.12), 0.12)
    return finish(echo(b, 0.18, 0.3, 3), 0.75)


def clean():
    b = silence(0.75)
    for start, up in ((0.0, True), (0.3, False)):
        length = 0.32
        n = noise(length)
        shaped = bandpass(n, (lambda t, up=up: 1200 + 3800 * (t / length if up else 1 - t / length)), 1.4)
        shaped = envelope(shaped, [(0, 0), (0.12, 1), (0.32, 0)])
        add(b, start, shaped, 1.0)
    return finish(b, 0.6)


def repair():
    b = silence(1.9)
    for k, t in enumerate((0.0, 0.22, 0.44)):
        add(b, t, knock(190 - k * 10, 0.2), 0.9)
        add(b, t, knock(760, 0.08), 0.3)
    for k, note in enumerate([79, 83, 86, 91]):
        add(b, 0.7 + k * 0.07, music_box(note, 1.0, 0.4), 0.45)
    return finish(echo(b, 0.16, 0.25, 3), 0.75)


def levelup():
    b = silence(2.0)
    notes = [72, 76, 79, 84, 88, 91]
    for k, note in enumerate(notes):
        add(b, k * 0.09, music_box(note, 1.2, 0.45), 0.55)
        add(b, k * 0.09, marimba(note - 12, 0.5, 0.2), 0.25)
    add(b, 0.55, pad([72, 76, 79], 1.4, 1.0), 0.35)
    for k in range(8):
        add(b, 0.6 + k * 0.06, bell(3000 + 250 * k, 0.3, 0.1), 0.1)
    return finish(echo(b, 0.17, 0.3, 3), 0.75)


def pop():
    b = silence(0.16)
    add(b, 0, sweep(280, 1250, 0.05, 0.03, 0.5), 1.0)
    add(b, 0.01, tone(1400, 0.08, [(1, 1, 1)], 0.02), 0.25)
    return finish(b, 0.65)


def craft():
    b = silence(1.6)
    for k, (t, f) in enumerate(((0.0, 520), (0.14, 660), (0.28, 560), (0.42, 700))):
        add(b, t, knock(f, 0.12), 0.7)
    for k, note in enumerate([84, 88, 91]):
        add(b, 0.62 + k * 0.06, music_box(note, 0.8, 0.35), 0.45)
    return finish(echo(b, 0.15, 0.25, 2), 0.75)


def not_enough():
    b = silence(0.5)
    add(b, 0, marimba(64, 0.3, 0.14), 0.8)
    add(b, 0.14, marimba(60, 0.35, 0.16), 0.8)
    return finish(b, 0.6)


# ---- the music ---------------------------------------------------------------

BPM = 96
BEAT = 60.0 / BPM
BAR = 3 * BEAT  # a waltz: three beats to the bar

# (chord root, chord notes) per bar; 16 bars of 3/4 at 96 beats a minute = 30 s.
CHORDS = [
    (48, [60, 64, 67]), (45, [57, 60, 64]), (41, [57, 60, 65]), (43, [59, 62, 67]),
    (48, [60, 64, 67]), (40, [59, 64, 67]), (41, [57, 60, 65]), (43, [59, 62, 67]),
    (45, [57, 60, 64]), (40, [59, 64, 67]), (41, [57, 60, 65]), (48, [60, 64, 67]),
    (41, [57, 60, 65]), (43, [59, 62, 67]), (48, [60, 64, 67]), (43, [59, 62, 65]),
]

# Melody per bar: (beat, length in beats, note).
MELODY = [
    [(0, 1, 76), (1, 1, 79), (2, 1, 84)],
    [(0, 2, 83), (2, 1, 81)],
    [(0, 1, 81), (1, 1, 77), (2, 1, 81)],
    [(0, 3, 79)],
    [(0, 1, 79), (1, 1, 76), (2, 1, 79)],
    [(0, 1.5, 83), (1.5, 0.5, 81), (2, 1, 79)],
    [(0, 1, 81), (1, 1, 84), (2, 1, 81)],
    [(0, 2, 79), (2, 1, 74)],
    [(0, 1, 84), (1, 1, 83), (2, 1, 81)],
    [(0, 2, 79), (2, 1, 76)],
    [(0, 1, 77), (1, 1, 81), (2, 1, 84)],
    [(0, 2, 76), (2, 1, 79)],
    [(0, 1, 81), (1, 1, 79), (2, 1, 77)],
    [(0, 1, 71), (1, 1, 74), (2, 1, 79)],
    [(0, 1, 76), (1, 1, 74), (2, 1, 72)],
    [(0, 1, 74), (1, 1, 77), (2, 1, 71)],
]


def music():
    length = len(CHORDS) * BAR
    b = silence(length)
    for bar, ((root, chord), line) in enumerate(zip(CHORDS, MELODY)):
        t0 = bar * BAR
        # pads: each bar's chord swells in and out across the bar line
        add(b, t0 - 0.35, pad(chord, BAR + 0.7, 1.0), 0.10, wrap=True)
        # marimba: oom-pah-pah
        add(b, t0, marimba(root, 1.0, 0.32), 0.30, wrap=True)
        for beat in (1, 2):
            for note in chord[1:]:
                add(b, t0 + beat * BEAT, marimba(note, 0.6, 0.16), 0.09, wrap=True)
        # music box melody, with a soft echo an octave up in the even bars
        for beat, beats, note in line:
            seconds = max(1.2, beats * BEAT + 0.8)
            add(b, t0 + beat * BEAT, music_box(note, seconds, 0.35 + 0.2 * beats), 0.34, wrap=True)
        if bar % 2 == 1:
            last_beat, _, last_note = line[-1]
            add(b, t0 + (last_beat + 0.5) * BEAT, music_box(last_note + 12, 1.0, 0.3), 0.08, wrap=True)
    echo(b, BEAT * 0.5, 0.28, 4, wrap=True)
    return normalise(b, 0.72)


SOUNDS = {
    # one per sound key of the game
    "CUSTOMER_COIN_SFX": coin,
    "BUTTON_CLICK_SFX": button_click,
    "POPUP_OPEN_SFX": popup_open,
    "FARM_OPEN_SFX": area_open,
    # effects of the house
    "clean": clean,
    "repair": repair,
    "levelup": levelup,
    "pop": pop,
    "craft": craft,
    "not_enough": not_enough,
    "music": music,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(here), "art", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        samples = make()
        save(os.path.join(folder, name + ".wav"), samples)
        print("%-20s %6.2f s" % (name + ".wav", len(samples) / RATE))


if __name__ == "__main__":
    main()
