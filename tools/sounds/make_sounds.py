#!/usr/bin/python3
"""Synthesises the game's sounds, then decodes and measures the files, and fails if any is off."""

import argparse
import subprocess
import sys
from pathlib import Path

import numpy as np

import measure
from effects import EFFECTS
from music import music
from synth import RATE

SHIPPED_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
FULL_SCALE = 32767
EFFECT_LOUDNESS = -19
MUSIC_LOUDNESS = -24


def encode(signal, loudness, path):
    """The fixed stream serial number makes every run write the same bytes."""
    levelled = signal * 10 ** ((loudness - measure.loudness(signal)) / 20)
    pcm = np.round(np.clip(levelled, -1, 1) * FULL_SCALE).astype("<i2")
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}"]
    command += ["--quality=5", "--serial=1", f"--output={path}", "-"]
    subprocess.run(command, input=pcm.tobytes(), check=True)


def decode(path):
    command = ["oggdec", "--quiet", "--raw", "--output=-", path]
    pcm = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(pcm, "<i2") / FULL_SCALE


def level_checks(signal, loudness):
    """A check is (name, value, lowest allowed, highest allowed)."""
    return [
        ("peak", measure.peak(signal), -np.inf, -3),
        ("loudness", measure.loudness(signal), loudness - 1, loudness + 1),
    ]


def effect_checks(signal):
    return [("seconds", len(signal) / RATE, 0.05, 3), ("edge", measure.edge(signal), -np.inf, -45)]


def loop_checks(signal):
    return [
        ("seconds", len(signal) / RATE, 30, np.inf),
        ("seam click", measure.seam_click(signal), -np.inf, -55),
        ("seam step", measure.seam_step(signal), 0, 3),
    ]


def report(name, checks):
    """Prints a sound's figures and tells whether they are all within their limits."""
    print(f"{name:12}", "  ".join(f"{check} {value:6.2f}" for check, value, _, _ in checks))
    faults = [(check, low, high) for check, value, low, high in checks if not low <= value <= high]
    for check, low, high in faults:
        print(f"{name}: {check} must be between {low} and {high}", file=sys.stderr)
    return not faults


def make(recipe, loudness, checks, folder):
    path = folder / f"{recipe.__name__}.ogg"
    encode(recipe(), loudness, path)
    decoded = decode(path)
    return report(path.stem, level_checks(decoded, loudness) + checks(decoded))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, default=SHIPPED_FOLDER, help="folder to write to")
    folder = parser.parse_args().output
    folder.mkdir(parents=True, exist_ok=True)
    passed = [make(effect, EFFECT_LOUDNESS, effect_checks, folder) for effect in EFFECTS]
    passed.append(make(music, MUSIC_LOUDNESS, loop_checks, folder))
    return 0 if all(passed) else 1


if __name__ == "__main__":
    sys.exit(main())
