"""Instruments and mixing. A signal is a mono numpy array of samples between -1 and 1."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch(note):
    """The frequency of a note such as "A4"."""
    return 440 * 2 ** (int(note[1]) - 4 + (SEMITONES[note[0]] - 9) / 12)


def fade(signal, attack, release):
    """Eases both ends to silence, so that neither clicks."""
    elapsed = np.arange(len(signal)) / RATE
    gain = np.minimum(elapsed / attack, 1) * np.minimum(elapsed[::-1] / release, 1)
    return signal * np.sin(gain * np.pi / 2) ** 2


def filtered(signal, response):
    """Scales each frequency by response(hertz), treating the signal as a loop."""
    hertz = np.fft.rfftfreq(len(signal), 1 / RATE)
    return np.fft.irfft(np.fft.rfft(signal) * response(hertz), len(signal))


def noise(seconds, centre, seed):
    """A band of noise about two octaves wide. RandomState's stream never changes."""
    white = np.random.RandomState(seed).standard_normal(samples(seconds))
    band = filtered(white, lambda hertz: np.exp(-np.log2((hertz + 1) / centre) ** 2))
    return band / np.abs(band).max()


def struck(frequency, seconds, partials, attack):
    """Decaying sines; a partial is (frequency ratio, gain, decay rate over the note)."""
    t = times(seconds)
    tone = sum(
        gain * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-decay * t / seconds)
        for ratio, gain, decay in partials
    )
    return fade(tone, attack, seconds / 4)


def marimba(note, seconds=0.7):
    return struck(pitch(note), seconds, [(1, 1, 5), (2, 0.1, 9), (4, 0.16, 22)], 0.004)


def bell(note, seconds=0.9):
    return struck(pitch(note), seconds, [(1, 1, 5), (2, 0.22, 8), (3.01, 0.07, 14)], 0.003)


def keys(note, seconds):
    return struck(pitch(note), seconds, [(1, 1, 3.5), (2, 0.3, 5), (3, 0.08, 8)], 0.014)


def pad(note, seconds):
    """A slow swell; the slightly detuned voices make it shimmer."""
    phase = 2 * np.pi * pitch(note) * times(seconds)
    voices = [(1, 1), (1.003, 0.3), (0.9975, 0.3), (2.001, 0.14)]
    tone = sum(gain * np.sin(phase * ratio) for ratio, gain in voices)
    return fade(tone, seconds / 4, seconds / 3)


def bubble(start, end, seconds, decay=4):
    """A round tone that glides between two frequencies."""
    progress = times(seconds) / seconds
    frequency = end + (start - end) * np.exp(-4 * progress)
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    tone = (np.sin(phase) + 0.15 * np.sin(2 * phase)) * np.exp(-decay * progress)
    return fade(tone, 0.003, seconds / 3)


def mix(events):
    """Adds up (start in seconds, signal) pairs."""
    track = np.zeros(max(samples(start) + len(signal) for start, signal in events))
    for start, signal in events:
        track[samples(start) :][: len(signal)] += signal
    return track


def reverb(signal, seconds, wet):
    """Puts the signal in a soft room; the result is longer by the room's tail."""
    room = noise(seconds, 900, seed=1) * np.exp(-7 * times(seconds) / seconds)
    room *= wet / np.linalg.norm(room)
    length = len(signal) + len(room)
    tail = np.fft.irfft(np.fft.rfft(signal, length) * np.fft.rfft(room, length), length)
    return mix([(0, signal), (0, tail)])


def loop(signal, seconds):
    """Folds whatever rings past the end back onto the start, so that there is no seam."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)
