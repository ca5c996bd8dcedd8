"""The seven moles. What each wears hints at how it plays."""

from dataclasses import dataclass

from ..kit.palette import BLUE, GOLD, INK, PINK, RED, STONE, TEAL, THIN, WHITE, WOOD, WOOL, Tone
from ..kit.shapes import blush, cloud, cord, mass, oval, rounded
from ..kit.svg import at, circle, ellipse, path, stroke
from .face import FINE, eyes, mouth
from .marks import little_star

_BODY = "M0-17C11-17 16-9 16.5 2C17 10 19 16 18 21Q17 26 0 26T-18 21C-19 16-17 10-16.5 2C-16-9-11-17 0-17Z"
_MUZZLE = "#ffe6cc"


@dataclass(frozen=True)
class Kind:
    fur: Tone
    eyes: str = "open"
    hat: str = ""
    paint: str = ""  # Lies on the fur, under the eyes.


def _ribbon_ends(colour):
    return path("M-14-9Q-19-16-24-13Q-22-9-16-8Q-22-7-23-2Q-17-2-14-8Z", colour, **THIN)


_HAIRS = path("M0-17q-1-4-4-5M0-17q.5-4.5 3.5-6", **THIN)
_SWEATBAND = _ribbon_ends(RED.base) + mass("M-13-12.5Q0-16.5 13-12.5L15.5-7Q0-11-15.5-7Z", RED, depth=1.2, line=THIN)
_GOGGLES = cord("M-14.5-9.5Q0-14 14.5-9.5", WOOD.shadow, 2.6) + "".join(
    circle(x, -13.5, 5.6, GOLD.base, **THIN) + circle(x, -13.5, 3.6, BLUE.light, **FINE)
    + path(f"M{x - 1.6}-13.5l1.6-1.8", **stroke(WHITE, 1.1)) for x in (-6, 6))
_NIGHTCAP = (mass("M-13-11C-11-24 2-27 11-23Q19-19 21-11Q16-15 12-15L13-11Z", BLUE,
                  path("M-6-27L-2-8M5-27L8-8M16-24L13-12", **stroke(WHITE, 3)), depth=1.5)
             + cord("M-13.5-9.5Q0-14 13.5-9.5", WHITE, 3.4)
             + at(21, -8.5, mass(cloud(2.6, 2.6, 6), WOOL, depth=1.2, line=THIN)))
_HARD_HAT = (mass("M-15-9C-15-27 15-27 15-9Z", GOLD, depth=2) + mass(rounded(38, 4.4, 2.2, 0, -9), GOLD, depth=1.5)
             + circle(0, -17, 5, STONE.shadow, **THIN) + circle(0, -17, 3.1, "#fffbd8"))
_HORN = mass("M11-17Q18-17 18.5-25Q25-19 21-13Q19-10 14-9Z", WOOL, depth=1.5, line=THIN)
_WAR_HELMET = (_HORN + at(0, 0, _HORN, scale=(-1, 1))
               + mass("M-16-7C-16-27 16-27 16-7Z", STONE, path("M0-24V-8", **stroke(STONE.shadow, 3.5)), depth=2)
               + mass(rounded(35, 5, 2, 0, -8.5), GOLD, depth=1.5, line=THIN)
               + "".join(circle(x, -8.7, 0.9, INK) for x in (-12, -4, 4, 12)))

MOLES = (
    Kind(Tone("#c99670", "#aa7355", "#84524d"), hat=_HAIRS),
    Kind(Tone("#ffbe6a", "#f7973f", "#d9683f"), "glare", _SWEATBAND),  # Gone at once.
    Kind(TEAL, hat=_GOGGLES),  # Shoots up.
    Kind(Tone("#8f72d6", "#6f52b8", "#503b8f"), "glare", _ribbon_ends("#6f52b8"),  # Dodges to another hole.
         path(rounded(26, 10.5, 5, 0, -2), _MUZZLE, **THIN)),
    Kind(Tone("#d5c3c9", "#b5a0ae", "#8f7a98"), "drowsy", _NIGHTCAP),  # Slow to rise.
    Kind(Tone("#93a6cf", "#7284b4", "#575e96"), "glare", _HARD_HAT),  # Takes several punches.
    Kind(Tone("#d9605f", "#b5404f", "#842f4f"), "fierce", _WAR_HELMET),  # Takes a great many.
)


def _paw(side, raised):
    claws = "".join(at(x, 2.5, path("M-1.5 0L0 4.4L1.5 0Z", WHITE, **FINE), turn=-7 * x) for x in (-2.8, 0, 2.8))
    paw = claws + mass(oval(5, 4), Tone("#ffd3c4", "#f9b3a6", "#e08f96"), depth=1.3, line=THIN)
    place = at(18.5, 5, paw, turn=-140) if raised else at(11, 16.5, paw, turn=12)
    return at(0, 0, place, scale=(side, 1))


def _face(kind, look, voice):
    teeth = path("M-2.4 8V11.5Q0 12.3 2.4 11.5V8M0 8.5V11.8", WHITE, **FINE)
    lips = mouth(voice, 0, 8, 1.4) if voice else teeth + path("M-4.5 7.3Q-2 10 0 7.5Q2 10 4.5 7.3", _MUZZLE, **THIN)
    whiskers = path("M-9 6l-5-1M-9 8.5l-4.5 1.5M9 6l5-1M9 8.5l4.5 1.5", **FINE)
    return (blush(-11.5, 3) + blush(11.5, 3) + ellipse(0, 7.5, 8.5, 6, _MUZZLE) + whiskers + lips
            + eyes(look or kind.eyes, 0, -2, 13, 1.15) + mass(oval(4.2, 3.1, 0, 3.8), PINK, depth=1, line=THIN)
            + ellipse(-1.3, 2.7, 1.2, 0.7, WHITE))


def mole(kind=MOLES[0], look=None, voice=None, raised=(), lean=0, squash=0.0, hat_turn=0):
    """A mole standing on y = 26. `look` and `voice` name eyes and a mouth; `raised` lists paws, -1 and 1."""
    body = mass(_BODY, kind.fur, ellipse(0, 23, 10, 8, kind.fur.light), kind.paint, depth=3)
    figure = (body + _face(kind, look, voice) + at(0, 0, kind.hat, turn=hat_turn)
              + "".join(_paw(side, side in raised) for side in (-1, 1)))
    return at(0, 26, at(0, -26, figure), skew=-lean, scale=(1 + squash, 1 - squash))


def frames(kind):
    """Two ways to peep out, then two ways to be hit."""
    return (mole(kind), mole(kind, voice="laugh", raised=(1,), lean=-2),
            mole(kind, "squeezed", "wail", (-1, 1), squash=0.03, hat_turn=-7) + little_star(21, -20, 1.2),
            mole(kind, "crossed", "gasp", lean=1, squash=0.1, hat_turn=6)
            + little_star(-18, -17, 1.3) + little_star(12, -22, 1, 25))
