"""The four monkeys. They watch every game, and in the saving mode each has a job."""

from dataclasses import dataclass

from ..effects.melon import melon
from ..kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, RED, SKIN, STONE, THIN, VIOLET, WHITE, WOOD, Tone
from ..kit.shapes import blush, cord, ground_shadow, mass, oval, rounded
from ..kit.svg import at, circle, ellipse, path, stroke
from .bomb import spark
from .face import eyes, mouth
from .sheets import LARGE, play_sheet, strip

_SKULL = "M-3-11.2L-3.5-14.5L0-12.5L2-15.5L3.5-11.2C10-10 13-5 13 1C13 8 8 11.5 0 11.5S-13 8-13 1C-13-5-10-10-3-11.2Z"
_FACE = "M0-3.5C3-8 10-6.5 9.5 0Q9.4 2 8.5 3C12 8 7 12 0 12S-12 8-8.5 3Q-9.4 2-9.5 0C-10-6.5-3-8 0-3.5Z"


@dataclass(frozen=True)
class Monkey:
    fur: Tone
    cloth: Tone  # Of its neckerchief and its flag.
    hat: str = ""


@dataclass(frozen=True)
class Gesture:
    """Where the hands are, and what the one on the right of the picture holds, drawn about that hand."""

    left: tuple = (-12, 14)
    right: tuple = (12, 14)
    holds: str = ""
    eyes: str = "open"
    mouth: str = "smile"
    lean: float = 0
    hop: float = 0
    streaks: str = ""


_STRAW_HAT = (mass(oval(16, 3.6, 0, -9.5), GOLD, depth=1.4, line=THIN)
              + mass("M-8-10.5C-8-20 8-20 8-10.5Q0-8-8-10.5Z", GOLD,
                     path("M-9-12Q0-9.5 9-12", **stroke(GREEN.shadow, 2.6)), depth=0, line=THIN))
_PILLBOX = at(3, -13, mass(rounded(11, 7.5, 2), BLUE, path("M-6 1.5H6", **stroke(GOLD.base, 1.6)), depth=0, line=THIN),
              turn=14)
_WELDING_GOGGLES = cord("M-11-7Q0-11 11-7", WOOD.shadow, 2) + "".join(
    circle(x, -10, 3.8, ORANGE.base, **THIN) + circle(x, -10, 2, GOLD.light) for x in (-4.4, 4.4))
_HEADBAND = (path("M-11-6Q-16-14-21-11Q-18-7-13-6Z", RED.base, **THIN) + cord("M-11.5-6Q0-10 11.5-6", RED.base, 2.4))

FARMER = Monkey(Tone("#c58c5e", "#a86c48", "#834c44"), ORANGE, _STRAW_HAT)
RINGER = Monkey(Tone("#ffc868", "#f5a53f", "#d9763e"), BLUE, _PILLBOX)
SAPPER = Monkey(Tone("#f1eef7", "#d4cfe4", "#a79fc6"), VIOLET, _WELDING_GOGGLES)
GUARD = Monkey(Tone("#80769c", "#625880", "#473d63"), RED, _HEADBAND)


def head(who=FARMER, look="open", voice="smile"):
    ears = "".join(mass(oval(4.8, 5, x, 1), who.fur, ellipse(x, 1, 2.7, 3, SKIN.base), depth=0) for x in (-13.5, 13.5))
    nostrils = circle(-1, 3.8, 0.6, INK) + circle(1, 3.8, 0.6, INK)
    lips = path("M-3.5 6.3Q0 9.3 3.5 6.3", **THIN) if voice == "smile" else mouth(voice, 0, 5.7, 1.1)
    return (ears + mass(_SKULL, who.fur, mass(_FACE, SKIN, depth=0, line=None), depth=1.5) + blush(-7, 5.5)
            + blush(7, 5.5) + eyes(look, 0, -0.2, 9.4, 0.92) + nostrils + lips + who.hat)


def _arm(who, side, hand, holds=""):
    x, y = hand
    elbow = f"{(5 * side + x) / 2 + 2 * side} {(7 + y) / 2 + 2.5}"
    return (cord(f"M{5 * side} 7Q{elbow} {x} {y}", who.fur.base, 3.2) + at(x, y, holds)
            + circle(x, y, 2.7, SKIN.base, **THIN))


def monkey(who=FARMER, gesture=Gesture(), shadow=True):
    """About 56 units square, centred on the origin with its feet at y = 23."""
    tail = cord("M-5 17Q-16 22-20 15C-23 9-16 6-15.5 11", who.fur.base, 2.4)
    legs = "".join(cord(f"M{3.5 * side} 16L{5 * side} 20", who.fur.base, 3.8)
                   + mass(oval(4, 2.2, 6 * side, 21.5), SKIN, depth=0.8, line=THIN) for side in (-1, 1))
    body = mass(oval(8.5, 9, 0, 10.5), who.fur, ellipse(0, 13, 5, 5, SKIN.light), depth=2)
    neckerchief = path("M-7 3.5H7L0 11.5Z", who.cloth.base, **THIN)
    skull = at(0, -6, head(who, gesture.eyes, gesture.mouth), turn=gesture.lean)
    figure = (tail + legs + body + neckerchief + skull + _arm(who, -1, gesture.left)
              + _arm(who, 1, gesture.right, gesture.holds))
    streaks = path(gesture.streaks, **stroke(WHITE, 1.6)) if gesture.streaks else ""
    return ((ground_shadow(0, 23, 14 - gesture.hop, 3.4) if shadow else "") + streaks
            + at(0, 23 - gesture.hop, at(0, -23, figure), turn=0.5 * gesture.lean))


def _flag(tone, turn):
    return at(0, 0, cord("M0 3V-17", WOOD.light, 1.2, 0.9),
              mass("M.5-18Q6-17 11-13Q6-10 .5-9Z", tone, depth=1.4, line=THIN), turn=turn)


def _banana(eaten):
    fruit = "M-2-3V-6Q0-7.5 2-6V-3Z" if eaten else "M-2-3Q-3-10 0-12Q3-10 2-3Z"
    peel = "M-2.5-4Q-7-4-7 1Q-4-1-2.5-1Q-2 5 2 6.5Q3.5 3 2.5-1Q5-1 7 1Q7-4 2.5-4Z"
    return at(0, -2, path(fruit, "#fffbe0", **THIN), path(peel, GOLD.base, **THIN), turn=-22)


def _bell(turn):
    cup = mass("M-6.5 11Q-4.5 9-4.5 5C-4.5-1 4.5-1 4.5 5Q4.5 9 6.5 11Z", GOLD,
               path("M-2 3.5V6.5", **stroke(WHITE, 1.2)), depth=1.8, line=THIN)
    return at(0, 0, at(0, 2, circle(0, 12, 1.9, ORANGE.shadow, **THIN), cup), turn=turn)


def _torch():
    return cord("M0 3L1.5-8", WOOD.base, 2) + spark(2, -12, 1.35)


def _sword(turn):
    blade = mass("M-2.2-4V-19L0-23L2.2-19V-4Z", STONE, path("M-.6-6V-18", **stroke(WHITE, 1)), depth=0, line=THIN)
    return at(0, 0, blade, cord("M-4-4H4", GOLD.base, 1.6), cord("M0-2V4", WOOD.shadow, 1.8), turn=turn)


def _pastimes(who):
    """Three pairs of gestures for a spectator: cheering, waving a flag and eating."""
    return (Gesture((-4, 12), (4, 12), lean=-3),
            Gesture((-20, -7), (20, -7), eyes="happy", mouth="laugh", hop=3.5),
            Gesture(right=(19, 2), holds=_flag(who.cloth, -4), lean=-6),
            Gesture((-18, 5), (16, 6), _flag(who.cloth, 8), "happy", "laugh", 3),
            Gesture((-5, 14), (15, 10), _banana(False), mouth="laugh", lean=5),
            Gesture((-5, 14), (11, 11), _banana(True), "happy", "chew", -4))


ON_GUARD = Gesture((-10, 12), (18, 9), _sword(10), "glare", "frown")

# Ready, then in the act.
_JOBS = {
    FARMER: (Gesture((4, 14), (18, 12), at(0, -6, melon(), scale=0.52), lean=-4),
             Gesture((-17, 6), (22, 0), "", "glare", "laugh", 9, streaks="M14-21Q24-18 27-9")),
    RINGER: (Gesture(right=(20, -4), holds=_bell(0), lean=-3),
             Gesture((-18, 4), (17, -8), _bell(-42), "squeezed", "laugh", -5, 1.5, "M24 8l2 3M18 10v3.5")),
    SAPPER: (Gesture(right=(19, 7), holds=_torch(), lean=-3),
             Gesture((-16, 0), (22, 2), "", "squeezed", "grit", 9, streaks="M14-21Q24-18 27-8")),
    GUARD: (ON_GUARD,
            Gesture((-17, 4), (6, 11), _sword(92), "glare", "laugh", 7, streaks="M17-19Q28-12 28 4")),
}
_FRAMES_EACH, _FIRST_OF_JOB = 16, 14


def _in_cells(first, who, gestures):
    return strip(LARGE, first, (at(-1, 3, monkey(who, gesture), scale=0.98) for gesture in gestures))


def _troop():
    return "".join(_in_cells(1 + _FRAMES_EACH * index, who, _pastimes(who))
                   + _in_cells(1 + _FRAMES_EACH * index + _FIRST_OF_JOB, who, job)
                   for index, (who, job) in enumerate(_JOBS.items()))


PICTURES = [play_sheet("_kdr1", _troop)]
