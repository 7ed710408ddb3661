#!/usr/bin/env python3
"""Writes the program's default sounds as 16-bit mono PCM WAV files.

    gen-sounds.py OUTPUT_FOLDER

ring.wav: the incoming-call ring, two soft chimes and a pause, made to loop.
incoming_chat.wav: the new-message sound, one short rising pair of notes.
Everything is synthesised here, so the files carry no one else's recording.
"""
import math
import os
import struct
import sys
import wave

RATE = 16000


def note(frequency, seconds, decay, volume):
    """A bell-like note: a sine with a soft octave partial, a 5 ms attack and an exponential fade."""
    count = int(RATE * seconds)
    attack = int(RATE * 0.005)
    samples = []
    for i in range(count):
        t = i / RATE
        envelope = math.exp(-decay * t) * min(1.0, i / attack if attack else 1.0)
        # The last 10 ms fade to silence, so that no note ends on a click.
        envelope *= min(1.0, (count - i) / (RATE * 0.01))
        value = math.sin(2 * math.pi * frequency * t) + 0.3 * math.sin(4 * math.pi * frequency * t)
        samples.append(volume * envelope * value / 1.3)
    return samples


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix_at(track, start_seconds, samples):
    start = int(RATE * start_seconds)
    needed = start + len(samples)
    if len(track) < needed:
        track.extend([0.0] * (needed - len(track)))
    for i, value in enumerate(samples):
        track[start + i] += value
    return track


def ring():
    track = []
    for chime in (0.0, 0.9):
        mix_at(track, chime, note(659.25, 0.8, 4.0, 0.45))          # E5
        mix_at(track, chime + 0.12, note(830.61, 0.7, 4.5, 0.40))   # G#5
        mix_at(track, chime + 0.24, note(987.77, 0.6, 5.0, 0.35))   # B5
    return track + silence(1.4)


def incoming_chat():
    track = []
    mix_at(track, 0.0, note(880.0, 0.25, 9.0, 0.5))      # A5
    mix_at(track, 0.11, note(1318.51, 0.35, 8.0, 0.45))  # E6
    return track


def write(path, samples):
    peak = max(1e-9, max(abs(value) for value in samples))
    scale = min(1.0, 0.9 / peak) * 32767
    frames = b"".join(struct.pack("<h", int(round(value * scale))) for value in samples)
    # Written aside and renamed: a build stopped halfway leaves no truncated sound behind.
    partial = path + ".part"
    with wave.open(partial, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    os.replace(partial, path)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "ring.wav"), ring())
    write(os.path.join(folder, "incoming_chat.wav"), incoming_chat())


if __name__ == "__main__":
    main()
