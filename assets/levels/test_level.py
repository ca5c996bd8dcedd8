"""The platformer's test level: four floating islands around a map that wraps both ways, with steps, ramps, a dip,
planks to jump onto and three gaps to fall through. It is drawn from runs of the letters below, one a cell.

    T  grass at the upper height    t  grass at the lower one       /  \\  ramps up and down to the right
    #  earth                        =  a plank, borne from above     b f r m  bush, flowers, rock, mushrooms

A `t` right of a `T` and one row up is a step that a runner walking right climbs by itself.
"""

import json
from xml.etree.ElementTree import SubElement

from baker.job import Refused, text_job

from . import islands
from .tmx import _add_properties, _document, _element

FOLDER = "_imgKpuv"
WIDTH, HEIGHT = 64, 32
LAYERS = ("sky", "earth", "ground", "planks", "actors")
START = (1, 16)  # The cell under the runner's feet when it appears.

# Each island as runs of one letter: (row, first column, last column, letter).
ISLANDS = [
    # The start, across the seam with the last island.
    (16, 1, 4, "t"), (16, 5, 5, "/"), (16, 6, 9, "T"), (16, 10, 10, "\\"), (16, 11, 12, "t"), (15, 7, 7, "f"),
    (17, 1, 12, "#"), (18, 1, 12, "#"), (19, 1, 11, "#"), (20, 1, 10, "#"), (21, 1, 8, "#"), (22, 1, 5, "#"),
    # A landing, then a climb of two steps with a plank above its top.
    (17, 16, 20, "T"), (16, 21, 21, "t"), (16, 22, 22, "/"), (16, 23, 23, "T"), (15, 24, 24, "t"), (15, 25, 25, "/"),
    (15, 26, 28, "T"), (15, 29, 29, "\\"), (15, 30, 31, "t"), (16, 17, 17, "b"), (14, 27, 27, "m"),
    (12, 25, 29, "="), (16, 24, 31, "#"), (17, 21, 31, "#"), (18, 16, 31, "#"), (19, 16, 31, "#"), (20, 17, 30, "#"),
    (21, 19, 28, "#"),
    # A dip to jump out of, under planks.
    (18, 35, 40, "T"), (19, 41, 44, "t"), (18, 45, 48, "T"), (15, 41, 44, "="), (17, 37, 37, "b"), (17, 47, 47, "r"),
    (19, 35, 40, "#"), (19, 45, 48, "#"), (20, 35, 48, "#"), (21, 36, 47, "#"), (22, 38, 45, "#"),
    # A landing, one step up, and on over the seam.
    (17, 52, 57, "T"), (16, 58, 58, "t"), (16, 59, 59, "/"), (16, 60, 62, "T"), (16, 63, 63, "\\"), (16, 64, 64, "t"),
    (16, 53, 53, "f"), (15, 61, 61, "m"), (17, 58, 64, "#"), (18, 52, 64, "#"), (19, 53, 64, "#"), (20, 55, 64, "#"),
    (21, 57, 64, "#"), (22, 60, 64, "#"),
]

DECORATIONS = {"b": islands.BUSH, "f": islands.FLOWERS, "r": islands.ROCK, "m": islands.MUSHROOMS}
GROUND_LETTERS = "Tt/\\"


class Level:
    def __init__(self):
        self.layers = {name: {} for name in LAYERS}
        self.sketch = {(x, row): letter for row, first, last, letter in ISLANDS for x in range(first, last + 1)}

    def letter(self, x, y):
        return self.sketch.get((((x - 1) % WIDTH) + 1, y), ".")

    def build(self):
        for y in range(1, HEIGHT + 1):
            for x in range(1, WIDTH + 1):
                self.layers["sky"][(x, y)] = islands.SKY[y - 1]
        for (x, y), letter in self.sketch.items():
            self.place(x, y, letter)
        self.add_clouds()
        return self

    def place(self, x, y, letter):
        is_land = self.letter(x - 1, y) != "." or self.letter(x - 1, y + 1) in GROUND_LETTERS + "#"
        is_land_right = self.letter(x + 1, y) != "." or self.letter(x + 1, y + 1) in GROUND_LETTERS + "#"
        side = "middle" if is_land and is_land_right else "left" if not is_land else "right"
        if letter == "T":
            stony = side == "middle" and (x * 7 + y) % 5 == 0
            self.layers["ground"][(x, y)] = islands.TOP["stony" if stony else side]
        elif letter == "t":
            self.layers["ground"][(x, y)] = islands.LOW_TOP[side]
        elif letter == "/":
            self.layers["ground"][(x, y)] = islands.RAMP_UP
        elif letter == "\\":
            self.layers["ground"][(x, y)] = islands.RAMP_DOWN
        elif letter == "=":
            left, right = self.letter(x - 1, y) == "=", self.letter(x + 1, y) == "="
            self.layers["planks"][(x, y)] = islands.PLANK["middle" if left and right else "right" if left else "left"]
        elif letter == "#":
            self.layers["earth"][(x, y)] = self.earth(x, y)
        elif letter in DECORATIONS:
            self.layers["earth"][(x, y)] = DECORATIONS[letter]
            if self.letter(x, y + 1) == ".":
                raise Refused(f"the decoration at {(x, y)} stands on nothing")

    def earth(self, x, y):
        def solid(dx, dy):
            return self.letter(x + dx, y + dy) in GROUND_LETTERS + "#"

        if not solid(0, 1):
            row = islands.UNDERSIDE
        else:
            row = islands.EARTH
        if not solid(-1, 0):
            return row["left"]
        if not solid(1, 0):
            return row["right"]
        if row is islands.EARTH and (x * 3 + y * 5) % 7 == 0:
            return islands.EARTH["rooted"]
        return row["middle"]

    def add_clouds(self):
        for x, y, (left, right) in ((6, 4, islands.CLOUDS[0]), (27, 7, islands.CLOUDS[1]), (44, 3, islands.CLOUDS[0]),
                                    (58, 8, islands.CLOUDS[1]), (14, 26, islands.CLOUDS[1]),
                                    (38, 29, islands.CLOUDS[0])):
            self.layers["earth"][(x, y)], self.layers["earth"][(x + 1, y)] = left, right

    def check(self):
        for layer in ("earth", "ground", "planks"):
            for cell, tile in self.layers[layer].items():
                for height in islands.GROUND.get(tile, islands.Surface(1, 1, ())).heights:
                    if not 1 <= height <= 22:
                        raise Refused(f"a surface at {cell} lies {height} points down, outside 1 to 22")
        gaps = [x for x in range(1, WIDTH + 1) if all(
            (x, y) not in self.layers[layer] for y in range(1, HEIGHT + 1) for layer in ("ground", "planks"))]
        if not gaps:
            raise Refused("there is no gap to fall through")
        if START not in self.layers["ground"]:
            raise Refused(f"there is no ground under the start {START}")
        return self

    def text(self):
        root = _element("map", version="1.8", orientation="orthogonal", renderorder="right-down", width=WIDTH,
                        height=HEIGHT, tilewidth=islands.TILE, tileheight=islands.TILE, infinite=0,
                        nextlayerid=len(LAYERS) + 1, nextobjectid=1)
        root.append(_element("tileset", firstgid=1, source="islands.tsx"))
        for number, name in enumerate(LAYERS, 1):
            layer = SubElement(root, "layer", id=str(number), name=name, width=str(WIDTH), height=str(HEIGHT))
            rows = (",".join(str(self.layers[name].get((x, y), 0)) for x in range(1, WIDTH + 1))
                    for y in range(1, HEIGHT + 1))
            SubElement(layer, "data", encoding="csv").text = "\n" + ",\n".join(rows) + "\n"
        return _document(root)


def tile_set():
    root = _element("tileset", version="1.8", name="islands", tilewidth=islands.TILE, tileheight=islands.TILE,
                    tilecount=islands.COLUMNS ** 2, columns=islands.COLUMNS)
    root.append(_element("image", source="islands.png", width=512, height=512))
    for tile in sorted(islands.GROUND):
        _add_properties(SubElement(root, "tile", id=str(tile - 1)), islands.properties(tile))
    return _document(root)


JOBS = [text_job(f"{FOLDER}/Test.tmx", lambda: Level().build().check().text()),
        text_job(f"{FOLDER}/islands.tsx", tile_set)]
