#!/usr/bin/python3
"""Writes the logo's skeleton: the title's letters over four snakes, and the clips that move them."""

import json
import math
from dataclasses import dataclass
from pathlib import Path

SHIPPED_FILE = Path(__file__).resolve().parents[2] / "assets" / "animations" / "logo.json"

CELL = 128
SEGMENTS_PER_CELL = 3
# Far enough, in cells, to be off any screen.
AWAY = 11
TRAVEL_SECONDS = 1.3
SAMPLES = 60

# Each letter's drawing and its width. The dot stands over the letter before it.
TITLE = [("q", 132), ("u", 66), ("i", 0), ("dot", 0), ("l", 0), ("l", 0), ("m", 116), ("o", 80), ("r", 46), ("e", 78)]
LETTER_GAP = 44
DOT_HEIGHT = 76


@dataclass
class Snake:
    colour: str  # The game dresses each bone in the colour that begins its name.
    corners: list  # From the tail to the head.
    arrives: float
    leaves: float
    blinks: float


# They come and go in an order in which none is in another's way.
SNAKES = [
    Snake("Yellow", [(2, 0), (4, 0)], arrives=0.0, leaves=6.0, blinks=3.0),
    Snake("Blue", [(4, 3), (4, 1), (2, 1)], arrives=0.2, leaves=6.88, blinks=0.6),
    Snake("Red", [(1, 0), (1, 2), (3, 2), (3, 3)], arrives=0.68, leaves=6.0, blinks=4.2),
    Snake("Green", [(0, 0), (0, 3), (2, 3)], arrives=0.92, leaves=6.8, blinks=1.8),
]


def length_of(snake):
    return sum(map(math.dist, snake.corners, snake.corners[1:]))


def point_at(snake, distance):
    """That many cells along from the tail. The first and the last stretch go on for ever."""
    for start, end in zip(snake.corners, snake.corners[1:]):
        stretch = math.dist(start, end)
        if distance <= stretch or end == snake.corners[-1]:
            return [a + (b - a) * distance / stretch for a, b in zip(start, end)]
        distance -= stretch


def pose_at(snake, distance):
    behind, here, ahead = (point_at(snake, distance + step) for step in (-0.3, 0, 0.3))
    x, y = ((a + 2 * b + c) / 4 for a, b, c in zip(behind, here, ahead))
    turn = math.degrees(math.atan2(behind[0] - ahead[0], ahead[1] - behind[1]))
    # No snake ever heads down and to the right, so the angle can wrap there.
    turn = turn + 360 if turn < -135 else turn
    return {"x": (x - 2) * CELL, "y": (y - 1.5) * CELL, "rotation": turn}


def parts_of(snake):
    """Each moving bone's name, drawing and distance from the tail, in drawing order."""
    length = length_of(snake)
    bodies = range(1, round(length * SEGMENTS_PER_CELL))
    return [
        (f"{snake.colour}.tail", "board/snake_tail", 0),
        (f"{snake.colour}.joint", "board/snake_tail_joint", 0),
        *((f"{snake.colour}.body{i}", "board/snake_body", i / SEGMENTS_PER_CELL) for i in bodies),
        (f"{snake.colour}.neck", None, length),
    ]


def bone(name, parent, sprite=None, **setup):
    named = {"name": name, "parent": parent, "sprite": sprite}
    return {key: value for key, value in named.items() if value} | {k: round(v, 2) for k, v in setup.items()}


def head_bones(name):
    def pair(part, parent, sprite, x):
        return [bone(f"{name}.{part}{side}", f"{name}.{parent}", sprite, x=side * x) for side in (-1, 1)]

    return [
        bone(f"{name}.tongue", f"{name}.neck", "board/tongue", y=40),
        bone(f"{name}.head", f"{name}.neck", "board/snake_head"),
        bone(f"{name}.mouth", f"{name}.head", "board/mouth", y=29, alpha=0),
        bone(f"{name}.open", f"{name}.head", y=-5),
        *pair("eye", "open", "board/eye", 25),
        bone(f"{name}.gaze", f"{name}.open", y=6),
        *pair("pupil", "gaze", "board/pupil", 23),
        bone(f"{name}.shut", f"{name}.head", y=-5, alpha=0),
        *pair("lid", "shut", "board/eye_happy", 25),
    ]


def letter_bones():
    x = -(sum(width for _, width in TITLE) + LETTER_GAP * (len(TITLE) - 2)) / 2
    for index, (art, width) in enumerate(TITLE):
        if art == "dot":
            yield bone(f"letter{index}", f"letter{index - 1}", "logo/dot", y=DOT_HEIGHT)
        else:
            yield bone(f"letter{index}", "title", f"logo/{art}", x=x + width / 2)
            x += width + LETTER_GAP


def all_bones():
    bones = [bone("snakes", None, y=-160, scale=1.25)]
    for snake in SNAKES:
        bones += [bone(name, "snakes", art, **pose_at(snake, at)) for name, art, at in parts_of(snake)]
        bones += head_bones(snake.colour)
    return [*bones, bone("title", None, y=380), *letter_bones()]


def thinned(samples, tolerance=2):
    """Only the samples without which a straight blend would stray."""
    (start, first), (end, last) = samples[0], samples[-1]
    strays = [abs(first + (last - first) * (time - start) / (end - start) - value) for time, value in samples]
    worst = strays.index(max(strays))
    if strays[worst] <= tolerance:
        return [samples[0], samples[-1]]
    return thinned(samples[: worst + 1])[:-1] + thinned(samples[worst:])


def travel(snake, distance):
    """A bone's keys for gliding in to its place, and for speeding off from it."""
    shares = [i / SAMPLES for i in range(SAMPLES + 1)]
    way = AWAY + length_of(snake) / 2
    coming = [(snake.arrives + s * TRAVEL_SECONDS, -way * (1 - s) ** 2) for s in shares]
    going = [(snake.leaves + s * TRAVEL_SECONDS, way * s**2) for s in shares]

    def keys(moves, member):
        samples = thinned([(time, pose_at(snake, distance + shift)[member]) for time, shift in moves])
        return [[time, round(value), "linear"] for time, value in samples]

    return {member: keys(coming, member) + keys(going, member) for member in ("x", "y", "rotation")}


def during(spans, inside):
    keys = [[0, 1 - inside, "step"]]
    for start, end in sorted(spans):
        keys += [[start, inside, "step"], [end, 1 - inside, "step"]]
    return keys


def face(name, shut, smiles, looks, flicks):
    gaze = [(0, 0), (0.15, -6), (0.6, -6), (0.8, 6), (1.2, 6), (1.35, 0)]
    tongue = [(0, 40), (0.14, 73), (0.26, 64), (0.38, 73), (0.55, 40)]
    return {
        f"{name}.open": {"alpha": during(shut + smiles, 0)},
        f"{name}.shut": {"alpha": during(shut + smiles, 1)},
        f"{name}.mouth": {"alpha": during(smiles, 1)},
        f"{name}.gaze": {"x": [[looks + time, x] for time, x in gaze]},
        f"{name}.tongue": {"y": [[flicks + time, y] for time, y in tongue]},
    }


def gulp(snake, start):
    """A bulge that runs from the head to the tail."""
    for name, _, distance in parts_of(snake):
        time = start + (length_of(snake) - distance) * 0.11
        yield name, [[time, 1], [time + 0.16, 1.14], [time + 0.36, 1]]


def hop(index, start):
    rest = DOT_HEIGHT if TITLE[index][0] == "dot" else 0
    time = start + index * 0.07
    return [[time, rest], [time + 0.2, rest + 34], [time + 0.4, rest - 5], [time + 0.52, rest]]


def opening_clip():
    bones = {}
    for order, snake in enumerate(SNAKES):
        bones |= {name: travel(snake, distance) for name, _, distance in parts_of(snake)}
        cheers = 2.5 + order * 0.14
        bones |= face(snake.colour, [], [(cheers, cheers + 0.8)], 3.6, snake.arrives + TRAVEL_SECONDS - 0.2)
        for name, keys in gulp(snake, cheers):
            bones[name]["scale"] = keys
    for index in range(len(TITLE)):
        pops, goes = 0.15 + index * 0.09, 7.8 + index * 0.05
        scale = [[pops, 0], [pops + 0.2, 1.25], [pops + 0.36, 1], [goes, 1], [goes + 0.25, 0]]
        bones[f"letter{index}"] = {"scale": scale, "y": hop(index, 2.5)}
    return {"duration": 8.6, "bones": bones}


def idle_clip():
    bones = {f"letter{index}": {"y": hop(index, 2)} for index in range(len(TITLE))}
    for order, snake in enumerate(SNAKES):
        blinks = [(time, time + 0.14) for time in (snake.blinks, snake.blinks + 4.7)]
        bones |= face(snake.colour, blinks, [], snake.blinks + 1.5, 8 - snake.blinks)
        bones |= {name: {"scale": keys} for name, keys in gulp(snake, 4 + order * 1.1)}
    return {"duration": 9, "bones": bones}


def compact(value):
    rounded = json.loads(json.dumps(value), parse_float=lambda text: round(float(text), 3))
    return json.dumps(rounded, separators=(",", ":"))


def clip_text(name, clip):
    bones = ",\n".join(f'      "{bone}": {compact(keys)}' for bone, keys in clip["bones"].items())
    return f'    "{name}": {{"duration": {clip["duration"]}, "bones": {{\n{bones}\n    }}}}'


def main():
    bones = ",\n".join(f"    {compact(each)}" for each in all_bones())
    clips = ",\n".join([clip_text("animation", opening_clip()), clip_text("idle", idle_clip())])
    SHIPPED_FILE.write_text(f'{{\n  "bones": [\n{bones}\n  ],\n  "clips": {{\n{clips}\n  }}\n}}\n')


if __name__ == "__main__":
    main()
