#!/usr/bin/env python3
"""Draws the contact sheet of the campaign levels: every level of campanha/fases outside the
test folder, one row per depth branch, each map cell for cell with its starts, exit, objective
things, trick elements, enemies and sample, under its id. The same files give the same bytes.

usage: tools/levels/contact_sheet.py [repo folder] [out.png]
"""

import pathlib
import struct
import sys
import tomllib
import zlib

CELL = 8
GAP = 12
LABEL = 14
LEFT = 44
TOP = 30

ROWS = ["1", "2a", "2b", "3a", "3b", "4a", "4b", "5a", "5b", "6"]

# Colour of each layout character: stone, floor, the starts, the exits, the objective things,
# the tricks' elements.
COLOURS = {
    "#": (59, 63, 76), ".": (122, 127, 146), "_": (163, 168, 184), "b": (138, 90, 52),
    "1": (70, 130, 230), "2": (70, 130, 230), "3": (70, 130, 230), "4": (70, 130, 230),
    "X": (58, 216, 79), "Y": (170, 230, 60),
    "K": (232, 184, 58), "S": (255, 216, 102), "T": (255, 106, 26), "R": (243, 234, 216),
    "G": (255, 216, 102), "C": (107, 74, 58), "N": (140, 40, 40), "D": (185, 138, 82),
    "o": (160, 100, 60), "/": (79, 214, 232), "\\": (196, 90, 216),
    "^": (185, 138, 82), "v": (185, 138, 82), "<": (185, 138, 82), ">": (185, 138, 82),
    "L": (230, 120, 40), "E": (138, 90, 52), "=": (90, 59, 36), "@": (255, 176, 46),
    "~": (47, 111, 208), "n": (255, 242, 168), "s": (255, 242, 168), "w": (255, 242, 168),
    "e": (255, 242, 168), "A": (216, 90, 176), "B": (138, 58, 216),
}
BACK = (28, 31, 43)
TEXT = (243, 234, 216)
ENEMY = (216, 40, 58)
SAMPLE = (255, 242, 168)
FIXED = (79, 214, 232)

# A 3 x 5 font for the labels.
FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001010010010", "8": "111101111101111",
    "9": "111101111001111", "a": "000011101101011", "b": "100110101101110",
    "-": "000000111000000", " ": "000000000000000",
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011",
    "D": "110101101101110", "E": "111100110100111", "F": "111100110100100",
    "G": "011100101101011", "H": "101101111101101", "I": "111010010010111",
    "K": "101101110101101", "L": "100100100100111", "M": "101111111101101",
    "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101",
    "X": "101101010101101", "Y": "101101010010010",
}

# What the colours stand for, along the top of the sheet.
LEGEND = [("#", "WALL"), (".", "CRATE OR FLOOR"), ("_", "FLOOR"), ("1", "START"),
          ("X", "EXIT"), ("Y", "SECOND EXIT"), ("K", "KEY"), ("S", "SWITCH"), ("T", "TARGET"),
          ("R", "MINER"), ("o", "BARREL"), ("/", "CRYSTAL"), (">", "BELT"), ("L", "LEVER"),
          ("E", "PROP"), ("=", "RAIL"), ("@", "STATION"), ("~", "WATER"), ("n", "VENT"),
          ("A", "CAGE"), (None, "ENEMY"), (None, "SAMPLE"), (None, "FIXED ITEM")]


def level_files(root):
    out = {}
    for path in sorted((root / "campanha" / "fases").glob("*/*.toml")):
        if path.parent.name == "teste":
            continue
        with open(path, "rb") as f:
            out.setdefault(path.parent.name, []).append(tomllib.load(f))
    for levels in out.values():
        levels.sort(key=lambda d: int(d["id"].split("-")[1]))
    return out


def draw_text(image, x, y, text, colour, scale=2):
    for ch in text:
        glyph = FONT.get(ch, FONT[" "])
        for n, bit in enumerate(glyph):
            if bit == "1":
                image.box(x + n % 3 * scale, y + n // 3 * scale, scale, scale, colour)
        x += 4 * scale


class Image:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.palette = [BACK]
        self.pixels = bytearray(width * height)

    def index(self, colour):
        if colour not in self.palette:
            self.palette.append(colour)
        return self.palette.index(colour)

    def dot(self, x, y, colour):
        self.pixels[y * self.width + x] = self.index(colour)

    def box(self, x, y, w, h, colour):
        i = self.index(colour)
        for row in range(y, y + h):
            self.pixels[row * self.width + x:row * self.width + x + w] = bytes([i]) * w

    def png(self):
        raw = b"".join(b"\0" + bytes(self.pixels[y * self.width:(y + 1) * self.width])
                       for y in range(self.height))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        head = struct.pack(">IIBBBBB", self.width, self.height, 8, 3, 0, 0, 0)
        palette = b"".join(bytes(c) for c in self.palette)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"PLTE", palette) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def draw_level(image, x0, y0, level):
    rows = [r for r in level["layout"].split("\n") if r]
    actors = [r for r in level.get("atores", "").split("\n") if r.strip()]
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            image.box(x0 + x * CELL, y0 + y * CELL, CELL, CELL, COLOURS.get(ch, (255, 0, 255)))
            if ch in "/\\":
                # A crystal shows which way it bends.
                for k in range(CELL):
                    kx = k if ch == "\\" else CELL - 1 - k
                    image.dot(x0 + x * CELL + kx, y0 + y * CELL + k, (243, 234, 216))
            if actors and actors[y][x] != ".":
                image.box(x0 + x * CELL + 2, y0 + y * CELL + 2, CELL - 4, CELL - 4, ENEMY)
    marks = [(level.get("amostra"), SAMPLE)]
    marks += [(item["em"], FIXED) for item in level.get("itens_fixos", [])]
    for cell, colour in marks:
        if cell:
            x, y = cell
            image.box(x0 + x * CELL + 2, y0 + y * CELL + 2, CELL - 4, CELL - 4, colour)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    out = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else root / "docs/screenshots/levels.png")
    levels = level_files(root)
    per_row = max(len(v) for v in levels.values())
    slot_w = 21 * CELL + GAP
    slot_h = 13 * CELL + LABEL + GAP
    image = Image(LEFT + per_row * slot_w, TOP + len(ROWS) * slot_h)
    x = LEFT
    for ch, label in LEGEND:
        if ch:
            image.box(x, 8, 10, 10, COLOURS[ch])
        else:
            image.box(x, 8, 10, 10, COLOURS["_"])
            colour = {"ENEMY": ENEMY, "SAMPLE": SAMPLE}.get(label, FIXED)
            image.box(x + 3, 11, 4, 4, colour)
        draw_text(image, x + 14, 8, label, TEXT)
        x += 14 + len(label) * 8 + 14
    for r, folder in enumerate(ROWS):
        y = TOP + r * slot_h
        draw_text(image, 8, y + LABEL + 44, folder, TEXT, 3)
        for c, level in enumerate(levels.get(folder, [])):
            x = LEFT + c * slot_w
            draw_text(image, x, y, level["id"], TEXT)
            draw_level(image, x, y + LABEL, level)
    out.write_bytes(image.png())


if __name__ == "__main__":
    main()
