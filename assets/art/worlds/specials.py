"""The sheet that all themes share: keys, gates, floor pads, and the markers that only a level editor shows."""

from levels import tiles

from ..interface.lettering import small_print
from ..kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, STONE, TEAL, THIN, VIOLET, WHITE, WOOD
from ..kit.shapes import cord, mass, oval, rounded
from ..kit.svg import at, circle, path, rect
from . import harvest
from .motifs import line, pad, post, spread

PAIR_TONES = (GOLD, RED, BLUE, GREEN, VIOLET, PINK)
_TURNS = {"u": 0, "r": 90, "d": 180, "l": 270}
_MARKER_TONES = {"keep": GREEN, "random": ORANGE, "none": RED, "respawn": BLUE, "guard": VIOLET, "cmdmv": TEAL}
_BOLT = "M3-12L-8 2H-1L-3 12L8-3H1Z"
_ARROW = "M0-11L10 0H4.5V10H-4.5V0H-10Z"


def drawings():
    """By tile id."""
    return {
        **{tile: key(tone) for tile, tone in zip(tiles.KEYS.values(), PAIR_TONES, strict=True)},
        **{tile: gate(tone) for tile, tone in zip(tiles.GATES.values(), PAIR_TONES, strict=True)},
        tiles.CHARGE_READY: pad(BLUE, path(_BOLT, GOLD.base, **THIN)),
        tiles.CHARGE_SPENT: pad(STONE, path(_BOLT, STONE.shadow)),
        **{tile: pad(ORANGE, at(0, 0, path(_ARROW, WHITE, **THIN), turn=_TURNS[way]))
           for way, tile in tiles.FORCE.items()},
        **{tile: marker(name, value) for (name, value), tile in tiles.MARKERS.items()},
        **_harvest_drawings(),
    }


def _harvest_drawings():
    statuses = harvest.status_tiles() | {"getWebbed": harvest.web(), "getCover": harvest.status_tiles()["getShield"]}
    return {
        **{tile: harvest.warp(PAIR_TONES[pair - 1]) for pair, tile in tiles.WARPS.items()},
        **{tile: statuses[name] for name, tile in tiles.POWER_TILES.items()},
        **{tile: harvest.obstacles()[name] for name, tile in tiles.HARVEST_OBSTACLES.items()},
        **{tile: harvest.power_ups()[name] for name, tile in tiles.POWER_UPS.items()},
        **{tile: marker("respawn", kind.removesuffix("S")[:6], RED) for kind, tile in tiles.PEST_STARTS.items()},
        **{tile: marker("guard", f"level {number}") for number, tile in tiles.SUB_PAIRS.items()},
    }


def key(tone):
    bow = mass(oval(7.5, 7.5, y=-9), tone, depth=2) + circle(0, -9, 2.6, WHITE, **THIN)
    return at(0, 0, cord("M0-3V15H6M0 9H5", tone.base, 3.2), bow, turn=-35)


def gate(tone):
    bars = cord("M-14-7H14M-14 8H14M-6-11V12M6-11V12", WOOD.base, 3)
    lock = mass(rounded(15, 14, 4), tone, depth=2) + circle(0, -1.5, 2, INK) + line("M0-1V3", INK, 1.8)
    return bars + spread(post(tone), (-14.5, 0), (14.5, 0)) + lock


def marker(name, value, tone=None):
    plate = rect(-19, -19, 38, 38, (tone or _MARKER_TONES[name]).shadow, 6, opacity=0.7)
    words = (name, value) if value.isalpha() else (name,)
    return plate + "".join(at(0, y, small_print(word, WHITE, min(8, 34 / len(word)), outline=None))
                           for word, y in zip(words, (-7, 6)))
