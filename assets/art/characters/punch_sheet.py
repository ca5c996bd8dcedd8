"""The cast of the punching mode on its one sheet."""

from ..kit.palette import BLUE, RED
from ..kit.svg import at
from . import mole
from .bomb import bomb
from .bunny import COATS, bunny
from .puncher import STANCES, puncher
from .sheep import EDITION_BREEDS
from .sheets import SMALL, TO_SMALL, play_sheet, strip

_FIRST_BUNNY, _FIRST_MOLE, _FIRST_BOMB = 49, 65, 93


def _run(first, drawings):
    return strip(SMALL, first, (at(0, 0, drawing, scale=TO_SMALL) for drawing in drawings))


def _draw():
    bunnies = (bunny(coat, scarf, hurt, waving) for scarf, waving in ((RED.base, False), (BLUE.base, True))
               for coat in COATS for hurt in (False, True))
    return (_run(1, (puncher(breed, stance) for breed in EDITION_BREEDS for stance in STANCES))
            + _run(_FIRST_BUNNY, bunnies)
            + _run(_FIRST_MOLE, (frame for kind in mole.MOLES for frame in mole.frames(kind)))
            + _run(_FIRST_BOMB, (bomb(), bomb(25), bomb(10, swell=1), bomb(35, swell=1.8))))


PICTURES = [play_sheet("_chr3", _draw)]
