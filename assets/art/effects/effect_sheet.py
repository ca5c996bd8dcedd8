"""The effect sheet: one picture cut on five grids, whose cells in use do not overlap."""

from ..characters.sheep import BREEDS
from ..characters.sheets import SMALL, play_sheet, strip
from ..rabbit import sheets as rabbit_sheets
from ..kit.sheet import SHEET, Grid
from ..kit.svg import at
from . import bursts, melon, puffs, signs

_PARTICLE = Grid(21, 21)


def _particles(column, row, drawings):
    return strip(_PARTICLE, (row - 1) * (SHEET // _PARTICLE.width) + column, drawings)


def _draw():
    wool = "".join(_particles(21, row, puffs.wool(breed.wool)) for row, breed in enumerate(BREEDS, 1))
    particles = (wool + _particles(17, 5, puffs.smoke()) + _particles(17, 19, melon.pieces())
                 + _particles(17, 20, melon.splashes()) + _particles(21, 23, bursts.confetti()))
    small = SMALL.cells({25: bursts.dash(), 97: signs.meter_base(), 98: signs.meter_cover(),
                         109: at(0, 0, melon.melon(), turn=-25), 110: at(0, 0, melon.melon(), turn=40),
                         116: at(0, 0, signs.cross(), scale=0.58), 119: bursts.bell_note(), 131: bursts.impact(),
                         132: bursts.explosion()})
    return (particles + small + strip(SMALL, 111, bursts.fireballs()) + strip(SMALL, 113, bursts.slashes())
            + Grid(84, 84).cells({34: signs.cross(), 35: signs.aim()}) + strip(Grid(126, 84), 21, puffs.clouds())
            # Particle cells lie in the bottom 6 points of these two.
            + Grid(128, 128).cells({10: signs.tap(), 11: signs.swipe()}))


# The rabbit's harvest shows the same start prompt, puffs and crosses.
PICTURES = [play_sheet("_eff1", _draw), rabbit_sheets.play_sheet("_eff1", _draw)]
