#!/usr/bin/env python3
"""Synthesises the game's four sounds into resources/sounds/.

Run from anywhere: python3 scripts/make-sounds.py
The output is deterministic (no noise, no random numbers), so running it again
only changes the files when this script changes. Mono, 16-bit PCM, 22050 Hz:
small files that every sound back end plays.
"""

import math
import pathlib
import struct
import wave

RATE = 22050
OUT = pathlib.Path(__file__).resolve().parent.parent / "resources" / "sounds"


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def bell(freq, seconds, decay=6.0, partials=((1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.2, 0.06))):
    """A struck, bell-like tone: a few partials with an exponential fade and a
    3 ms attack, so it starts without a click."""
    n = int(seconds * RATE)
    attack = int(0.003 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-decay * t)
        if i < attack:
            env *= i / attack
        s = 0.0
        for mult, amp in partials:
            # higher partials die away faster, as on a real bell
            s += amp * math.exp(-decay * (mult - 1.0) * 0.5 * t) * math.sin(2 * math.pi * freq * mult * t)
        out.append(s * env)
    return out


def glide(f0, f1, seconds):
    """A soft tone sliding from f0 to f1 with a rounded envelope."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        x = i / n
        f = f0 * (f1 / f0) ** x
        phase += 2 * math.pi * f / RATE
        env = math.sin(math.pi * min(1.0, x * 1.15)) ** 1.5 if x < 1 / 1.15 else 0.0
        s = math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase)
        out.append(s * env)
    return out


def mix(parts):
    """parts: (start seconds, samples). Sums them into one track."""
    length = max(int(start * RATE) + len(samples) for start, samples in parts)
    track = [0.0] * length
    for start, samples in parts:
        offset = int(start * RATE)
        for i, s in enumerate(samples):
            track[offset + i] += s
    return track


def write(name, samples, peak=0.55):
    # a short fade at the very end keeps the last sample from clicking
    tail = int(0.01 * RATE)
    for i in range(tail):
        samples[-1 - i] *= i / tail
    top = max(abs(s) for s in samples) or 1.0
    scale = peak * 32767 / top
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"{name}: {len(samples) / RATE:.2f} s")


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def main():
    # Two rising chimes, a fourth apart: a friendly "your turn".
    write("yourmove.wav", mix([
        (0.00, bell(note(7), 0.45, decay=7.0)),    # E5
        (0.16, bell(note(12), 0.55, decay=6.0)),   # A5
    ]))

    # Plays on every repaint of a legal move, so it is short and light.
    write("score.wav", mix([
        (0.00, bell(note(14), 0.12, decay=22.0)),  # B5
        (0.06, bell(note(19), 0.18, decay=18.0)),  # E6
    ]), peak=0.45)

    # A bright major arpeggio for the five-card move.
    arpeggio = [note(3), note(7), note(10), note(15), note(19)]  # C5 E5 G5 C6 E6
    write("5cards.wav", mix(
        [(0.07 * k, bell(f, 0.5, decay=7.0)) for k, f in enumerate(arpeggio)]
        + [(0.35, bell(note(15), 0.5, decay=5.0)), (0.35, bell(note(22), 0.5, decay=5.0))]
    ))

    # A soft falling "bwoop": the card did not go there.
    write("whoops.wav", mix([
        (0.00, glide(520.0, 300.0, 0.16)),
        (0.13, glide(330.0, 170.0, 0.22)),
    ]))


if __name__ == "__main__":
    main()
