"""Levels as text, one character a cell.

A file of sketches/ holds bands of sketches. Blank lines part the bands, spaces part the sketches of a band, and a line
that begins with ";" is a comment. The legend is below; a file's own comment explains any further characters.
"""

from pathlib import Path

from baker.job import Refused

OPEN = "."
PATH = ":"
PAVING = "="
FLOWERS = "*"
GRASS = '"'
TUFTS = ","  # Tall grass that is only seen: it lies beneath the walls' layer, and nobody eats it.
SPRIGS = "'"  # A small thing on the ground, such as the game scatters: a clover, a pebble, a mushroom.
HEDGE = "#"
FENCE = "+"
WATER = "~"
OBSTACLE = "o"
FLAG = "F"
TREE = "T"  # The top left of two by two cells.
HOUSE = "H"  # Likewise.
COVERED = "_"  # The other three cells of a tree or a house.

WALLS = frozenset((HEDGE, FENCE, WATER, OBSTACLE, FLAG, TREE, HOUSE, COVERED))


def read(name):
    """The sketches of a file in reading order, each a list of rows."""
    lines = (Path(__file__).parent / "sketches" / f"{name}.txt").read_text(encoding="utf-8").splitlines()
    bands = "\n".join(line for line in lines if not line.startswith(";")).strip().split("\n\n")
    return [sketch for band in bands for sketch in _split(band.strip())]


def mirrored(sketch, across=False, down=False):
    """`sketch` turned over. Trees and houses keep their letter at the top left."""
    width, height = len(sketch[0]), len(sketch)
    rows = [list(row[::-1] if across else row) for row in (sketch[::-1] if down else sketch)]
    for x, y in [(x, y) for y in range(height) for x in range(width) if rows[y][x] in (TREE, HOUSE)]:
        letter, rows[y][x] = rows[y][x], COVERED
        rows[y - down][x - across] = letter
    return ["".join(row) for row in rows]


def replaced(sketch, meanings):
    """`sketch` with each character that is a key of `meanings` replaced."""
    return [row.translate(str.maketrans(meanings)) for row in sketch]


def _split(band):
    rows = [line.split() for line in band.splitlines()]
    for row in rows:
        if [len(piece) for piece in row] != [len(piece) for piece in rows[0]]:
            raise Refused(f"a row of a sketch is out of line: {' '.join(row)}")
    return [list(sketch) for sketch in zip(*rows)]
