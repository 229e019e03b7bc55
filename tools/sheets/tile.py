#!/usr/bin/python3
"""Lays a folder of screenshots, each named "NUMBER LABEL.png", out on one sheet."""

import argparse
import math
import subprocess
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

GAP = 14
CAPTION_HEIGHT = 34
CORNER_RADIUS = 16
PAPER = "#fff6e3"
INK = "#2a2559"


def caption_font():
    match = ["fc-match", "--format=%{file}", "Quicksand:bold"]
    return ImageFont.truetype(subprocess.check_output(match, text=True), 19)


def load(file, width):
    shot = Image.open(file).convert("RGB")
    return shot.resize((width, round(shot.height * width / shot.width)), Image.LANCZOS)


def rounded_mask(size):
    """Drawn large and shrunk, for smooth corners."""
    mask = Image.new("L", (4 * size[0], 4 * size[1]))
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, mask.width - 1, mask.height - 1), 4 * CORNER_RADIUS, 255)
    return mask.reduce(4)


def tile(files, columns, width, captions):
    shots = [load(file, width) for file in files]
    height = shots[0].height
    step_x, step_y = width + GAP, height + GAP + (CAPTION_HEIGHT if captions else 0)
    sheet = Image.new("RGB", (GAP + columns * step_x, GAP + math.ceil(len(shots) / columns) * step_y), PAPER)
    draw, font, mask = ImageDraw.Draw(sheet), caption_font(), rounded_mask(shots[0].size)
    for index, (file, shot) in enumerate(zip(files, shots)):
        x, y = GAP + index % columns * step_x, GAP + index // columns * step_y
        sheet.paste(shot, (x, y), mask)
        if captions:
            label = file.stem.split(" ", 1)[1]
            draw.text((x + width / 2, y + height + CAPTION_HEIGHT / 2), label, INK, font, anchor="mm")
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("--columns", type=int, required=True)
    parser.add_argument("--width", type=int, required=True, help="of one picture on the sheet")
    parser.add_argument("--plain", action="store_true", help="no captions, and every colour kept")
    args = parser.parse_args()

    files = sorted(args.folder.glob("*.png"))
    if not files:
        parser.error(f"{args.folder} holds no pictures")
    sheet = tile(files, args.columns, args.width, captions=not args.plain)
    if not args.plain:
        # A palette keeps a large sheet's file small. The quantiser reads an alpha channel in any case.
        sheet = sheet.convert("RGBA").quantize(256, Image.LIBIMAGEQUANT)
    sheet.save(args.sheet, optimize=True)


if __name__ == "__main__":
    main()
