"""The sound effects. The pitched ones are in C major, like the music they play over."""

from synth import bell, bubble, fade, keys, marimba, mix, noise, reverb


def run(instrument, notes, step, start=0, gain=1):
    """The events of notes played one after another."""
    return [(start + i * step, gain * instrument(note)) for i, note in enumerate(notes.split())]


def click():
    return mix([(0, bubble(520, 880, 0.09)), (0, 0.15 * bubble(1900, 1500, 0.025))])


def slide():
    swish = fade(noise(0.28, 1500, seed=2), 0.06, 0.21)
    return mix([(0, bubble(300, 784, 0.24, decay=2.5)), (0, 0.4 * swish)])


def bump():
    knock = fade(noise(0.05, 600, seed=3), 0.002, 0.045)
    rebound = bubble(300, 165, 0.2)
    return mix([(0, bubble(440, 196, 0.2)), (0, 0.4 * knock), (0.11, 0.5 * rebound)])


def two_bubbles(first, second):
    return reverb(mix([(0, bubble(*first, 0.13)), (0.07, bubble(*second, 0.18))]), 0.25, 0.06)


def popup_open():
    return two_bubbles((330, 523), (523, 784))


def popup_close():
    return two_bubbles((784, 587), (587, 392))


def coins():
    chinks = run(lambda note: bell(note, 0.3), "E6 A6 G6 C7 A6 E6 G6 C7", 0.06)
    return reverb(mix(chinks), 0.4, 0.1)


def confetti():
    puff = fade(noise(0.12, 1200, seed=4), 0.002, 0.115)
    flutter = fade(noise(0.7, 4200, seed=5), 0.08, 0.6)
    glints = run(lambda note: bell(note, 0.2), "G6 D7 A6 E7 C7", 0.085, start=0.12, gain=0.1)
    pop = [(0, bubble(700, 260, 0.11)), (0, 0.7 * puff), (0.03, 0.14 * flutter)]
    return reverb(mix(pop + glints), 0.4, 0.08)


def fanfare(notes, step, last_chord):
    """A quick phrase that lands on a ringing chord."""
    phrase = run(marimba, notes, step)
    landing = len(phrase) * step
    chord = run(lambda note: bell(note, 1.4), last_chord, 0.025, start=landing, gain=0.55)
    return reverb(mix(phrase + chord + [(landing, 0.45 * keys("C4", 1.4))]), 0.7, 0.12)


def win_1():
    return fanfare("C5 E5 G5", 0.11, "E5 G5 C6")


def win_2():
    return fanfare("G4 C5 E5 D5 G5", 0.11, "G5 C6 E6")


def win_3():
    return fanfare("E5 G5 A5 G5 A5 B5", 0.095, "E5 C6 G6")


EFFECTS = [click, slide, bump, popup_open, popup_close, coins, confetti, win_1, win_2, win_3]
