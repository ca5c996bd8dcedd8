"""Harvest levels as text, one character a cell.

A sketch file holds levels, each beginning with a line "= NUMBER TITLE". Then come, in any order:

- "@ NAME VALUE": a map property, such as "@ ts 30" or "@ wrapX 1";
- "* KIND COLUMN ROW NAME=VALUE ...": a star item ("starPerfect", "starShard" or "starPiece") on a cell, with its
  motion;
- "X: MEANING": what the character X means in this level, beyond the legend below;
- the rows of the map, all of one width.

Lines that begin with ";" are comments.
"""

from dataclasses import dataclass, field
from pathlib import Path

from baker.job import Refused

GROUND = "."
LUSH = ","  # Ground of a deeper green, only seen.
HEDGE = "#"
WATER = "~"
CROP = "c"  # One of the land's four crops, picked by the cell.
START = "R"  # Where the rabbit starts, on bare ground.

# Further characters that every level may use, with the meaning that they would be given.
LEGEND = {
    "b": "bonus",
    "m": "multi 3",
    "M": "multi 4",
    "^": "force u", ">": "force r", "v": "force d", "<": "force l",
    "|": "bridge v", "=": "bridge h",
    "o": "rock", "x": "block", "u": "mud",
    "C": "charge", "S": "shield", "J": "jump", "P": "stop", "D": "dash",
    "g": "slime", "s": "slip", "w": "web", "p": "poison",
}


@dataclass
class Level:
    number: int
    title: str
    rows: list = field(default_factory=list)
    properties: dict = field(default_factory=dict)
    meanings: dict = field(default_factory=dict)
    stars: list = field(default_factory=list)  # (kind, (column, row), {name: value})

    def meaning(self, character):
        return self.meanings.get(character, LEGEND.get(character))


def read(name, folder=Path(__file__).parent / "sketches"):
    """The levels of a file, by number."""
    levels = {}
    level = None
    for number, line in enumerate((folder / f"{name}.txt").read_text().splitlines(), 1):
        text = line.rstrip()
        if not text or text.startswith(";"):
            continue
        if text.startswith("= "):
            head, _, title = text[2:].partition(" ")
            level = levels.setdefault(int(head), Level(int(head), title))
        elif level is None:
            raise Refused(f"{name}.txt:{number}: a line before the first level")
        elif text.startswith("@ "):
            key, value = text[2:].split()
            level.properties[key] = value
        elif text.startswith("* "):
            kind, column, row, *motion = text[2:].split()
            level.stars.append((kind, (int(column), int(row)), dict(each.split("=") for each in motion)))
        elif len(text) > 2 and text[1] == ":":
            level.meanings[text[0]] = text[2:].strip()
        else:
            if level.rows and len(text) != len(level.rows[0]):
                raise Refused(f"{name}.txt:{number}: a row of level {level.number} is out of line")
            level.rows.append(text)
    return levels
