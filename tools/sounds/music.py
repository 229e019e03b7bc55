"""The background loop: sixteen slow bars of marimba over broken chords."""

import numpy as np

from synth import keys, loop, marimba, mix, pad, reverb, samples

BEAT = 60 / 80
BAR = 4 * BEAT
LEAD_IN = 0.12  # The file starts just before the first beat, where the encoder has little to blur.

# The bass note, then the notes of the pad and the broken chord.
CHORDS = {
    "C": "C3 G3 C4 E4",
    "Dm": "D3 A3 C4 F4",
    "Em": "E3 G3 B3 E4",
    "F": "F2 A3 C4 F4",
    "G": "G2 G3 B3 D4",
    "Am": "A2 A3 C4 E4",
}

# Each bar's chord and its melody in quavers; a dot is a rest.
SCORE = [
    ("C", "E5 . . G5 . . E5 D5"),
    ("Am", "C5 . . . . . A4 C5"),
    ("F", "D5 . . C5 . . A4 ."),
    ("G", "G4 . . . . . . ."),
    ("C", "E5 . . G5 . . A5 G5"),
    ("Am", "E5 . . . . . C5 D5"),
    ("Dm", "F5 . . E5 . . C5 ."),
    ("G", "D5 . . . . . . ."),
    ("F", "A5 . . G5 . . C5 ."),
    ("Em", "G5 . . E5 . . B4 ."),
    ("Dm", "F5 . E5 . D5 . A4 ."),
    ("Am", "C5 . . . E5 . . ."),
    ("F", "A4 . C5 . A5 . . G5"),
    ("C", "E5 . . . . . D5 C5"),
    ("Dm", "D5 . . F5 . . E5 ."),
    ("G", "D5 . . . . . . ."),
]


def accompaniment(chord):
    bass, low, middle, high = CHORDS[chord].split()
    events = [(0, 0.42 * keys(bass, BAR))]
    events += [(0, 0.06 * pad(note, BAR * 1.3)) for note in (low, middle, high)]
    broken = [(0.5, low), (1, middle), (2, high), (2.5, middle), (3.5, low)]
    return events + [(beat * BEAT, 0.18 * keys(note, 2 * BEAT)) for beat, note in broken]


def melody(quavers):
    """Notes off the beat are played more softly."""
    return [
        (i * BEAT / 2, (0.3 if i % 2 else 0.38) * marimba(note, 1.6))
        for i, note in enumerate(quavers.split())
        if note != "."
    ]


def music():
    bars = [mix(accompaniment(chord) + melody(quavers)) for chord, quavers in SCORE]
    piece = reverb(mix([(i * BAR, bar) for i, bar in enumerate(bars)]), 2, 0.14)
    return np.roll(loop(piece, len(SCORE) * BAR), samples(LEAD_IN))
