"""The four skins of the climbing wall. Every skin can be the climbable tile or the plain one, so each has both looks."""

from typing import NamedTuple

from ..kit.palette import BLUE, GOLD, GREEN, ORANGE, STONE, WOOD, Tone


class Skin(NamedTuple):
    name: str
    block: Tone  # The stone, wood or ice of a plain tile.
    grip: Tone  # The holds of a climbable tile: bright, and set apart from the block by their shape as well.
    trim: Tone  # Moss, snow, nails or mortar.
    chips: tuple  # Two colours of what flies off it.


MOSS = Skin("moss", Tone("#a9b7a2", "#8a9a86", "#66766a"), GOLD, GREEN, (GREEN.base, "#c9e58b"))
PLANKS = Skin("planks", Tone("#d9a56d", "#bb834f", "#8c5a3d"), Tone("#ffe08a", "#ffbf3f", "#e0862c"), WOOD,
              ("#f4e6d2", "#d7c3ae"))
ICE = Skin("ice", Tone("#d9f3ff", "#a9dcf4", "#77acd6"), Tone("#ffd0e8", "#ff8fc3", "#d65b9b"), BLUE,
           ("#ffffff", "#cdeeff"))
BRICK = Skin("brick", Tone("#e9967a", "#c9694f", "#984a45"), Tone("#fff3a6", "#ffd84a", "#e79d2e"), STONE,
             (ORANGE.base, "#b85a44"))

SKINS = (MOSS, PLANKS, ICE, BRICK)
