"""Measurements of a signal. Levels are in decibels below full scale."""

import numpy as np

from synth import filtered, samples


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-6))


def peak(signal):
    return decibels(np.abs(signal).max())


def ear(hertz):
    """Roughly how the ear weighs frequencies: less bass, and 4 dB more treble."""
    return hertz / np.hypot(hertz, 100) * (1 + 0.58 * hertz**2 / (hertz**2 + 1500**2))


def loudness(signal):
    """The weighted level of the loudest 100 ms, which compares short and long sounds fairly."""
    window = samples(0.1)
    energy = np.cumsum(filtered(np.pad(signal, window), ear) ** 2)
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def edge(signal):
    """The level of the first or last sample, whichever is higher: a step there clicks."""
    return peak(signal[[0, -1]])


def seam_click(signal):
    """The sharpest kink in the waveform where the end meets the start."""
    return peak(np.diff(np.concatenate([signal[-8:], signal[:8]]), 2))


def seam_step(signal):
    """By how many decibels the level changes across the seam."""
    window = samples(0.1)
    return abs(decibels(signal[:window].std()) - decibels(signal[-window:].std()))
