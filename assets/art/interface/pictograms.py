"""Signs that need no language. Each takes a tone and fits a box of about 26 points round the origin."""

from ..kit.palette import BLUE, GOLD, GREEN, INK, RED, THIN, WHITE, WOOL
from ..kit.shapes import mass, oval, polygon, rounded, star
from ..kit.svg import at, circle, path, stroke
from .relief import face, relief, silhouette

HEART = "M0 10C-15 0-11-10-5-9.5Q-1.5-9 0-5Q1.5-9 5-9.5C11-10 15 0 0 10Z"


def _joined(tone, lines, solids, weight=4.4):
    """Thick `lines` and `solids` melted into one silhouette."""
    return (silhouette(lines, INK, weight + 2.6) + silhouette(solids, INK, 4.6, solid=True)
            + face(lines, tone, weight) + face(solids, tone, 2, solid=True))


def _lines(outline, tone, weight=4.8):
    return relief(outline, tone, weight, solid=False)


def _detail(outline, width=1.5):
    return path(outline, **stroke(INK, width))


def play(tone):
    return relief("M-6-9L10 0L-6 9Z", tone, 4.5)


def pause(tone):
    return _lines("M-5.5-7V7M5.5-7V7", tone, 6)


def onward(tone):
    return relief("M-10-7.5L-1 0L-10 7.5ZM2-7.5L11 0L2 7.5Z", tone, 3.2)


def arrow(tone, turn=0):
    """Points right until it is turned."""
    return at(0, 0, relief("M-8-3H0V-8.5L9.5 0L0 8.5V3H-8Z", tone._replace(shadow=tone.light), 2.5), turn=turn)


def back(tone):
    return _joined(tone, "M-6-4H7A6.5 6.5 0 0 1 7 9H-3", "M-14-4L-6-10.5V2.5Z")


def retry(tone):
    return _joined(tone, "M8.3 4.8A9 9 0 1 1 5-6.5", "M11-1.5L2-2.5L9.5-10.5Z")


def home(tone):
    return (relief("M0-10.5L11.5 0H8V9.5H-8V0H-11.5Z", tone, 2.6)
            + path("M-2.8 11V4.5a2.8 2.8 0 0 1 5.6 0V11Z", INK))


def cross(tone):
    return _lines("M-7-7L7 7M7-7L-7 7", tone, 5.6)


def check(tone):
    return _lines("M-9 0L-3 7L9-7", tone, 6)


def information(tone):
    return _lines("M-2.5-1.5H.5V9M-3.5 9H4.5", tone, 4.4) + relief(oval(2, 2, 0, -9), tone)


def question(tone):
    return _lines("M-5.5-5.5C-5-12 6.5-12 6-5.5C5.7-2 0-2 0 2.2", tone) + relief(oval(1.7, 1.7, 0, 9.8), tone)


def gear(tone):
    teeth = "M0-10.3V10.3M-9-5.2L9 5.2M-9 5.2L9-5.2"
    return _joined(tone, teeth, oval(6.8, 6.8), 5) + circle(0, -0.3, 3.3, INK)


def note(tone):
    return _joined(tone, "M-3.5 7V-7L8.5-9.5V4.5M-3.5-5L8.5-7.5",
                   oval(3.2, 2.5, -6.3, 7.5) + oval(3.2, 2.5, 5.7, 5), 2.8)


def speaker(tone):
    return (relief("M-11-3.5H-7L-1-9V9L-7 3.5H-11Z", tone)
            + _lines("M4.3-3.2Q6.3 0 4.3 3.2M8.5-7.5Q14 0 8.5 7.5", tone, 2.4))


def heart(tone):
    return relief(HEART, tone)


def five_star(tone):
    return at(0, 1, relief(star(11, 5.6), tone, 3))


def gamepad(tone):
    body = "M-7-7H7C12-7 14.5 7 11 8.5Q8 9.5 5 4.5H-5Q-8 9.5-11 8.5C-14.5 7-12-7-7-7Z"
    return (relief(body, tone) + _detail("M-9-1.5h6M-6-4.5v6", 2)
            + circle(4.3, 0, 1.8, RED.base) + circle(7.8, -3.2, 1.8, BLUE.shadow))


def die(tone, pips=((-5, -5), (5, -5), (0, 0), (-5, 5), (5, 5))):
    spots = (circle(x, y - 0.5, 2.1, RED.base if (x, y) == (0, 0) else INK) for x, y in pips)
    return relief(rounded(19, 19, 4), tone) + "".join(spots)


def dice(tone):
    """Twice the size of the other signs."""
    three = die(tone, ((-5, -5), (0, 0), (5, 5)))
    return at(18, -7, three, turn=18, scale=1.5) + at(-14, 6, die(tone), turn=-14, scale=1.75)


def globe(tone):
    land = path("M-11-6L-4-9Q1-7-2-3.5Q-6-2-3.5 1Q0 3-3 8Q-7 6-7 2Q-12 0-11-6Z"
                "M4-10L12-5V5Q7 8 6 3Q1 1 3.5-3Q7-5 4-10Z", GREEN.light)
    return mass(oval(11.5, 11.5), BLUE._replace(light=tone.light), land, depth=2)


def trophy(tone=GOLD):
    cup = "M-7.5-11H7.5C8 -2 5 2 1.8 3V7H-1.8V3C-5 2-8-2-7.5-11Z"
    return (_lines("M-7-8H-12Q-12.5 0-5 .5M7-8H12Q12.5 0 5 .5", tone, 1.8) + mass(cup, tone, depth=2.5, line=THIN)
            + mass(rounded(14, 4.6, 1.6, y=9), RED, depth=1.4, line=THIN)
            + at(0, -5, path(star(3.6, 1.8), WHITE, **stroke(WHITE, 0.6))))


def share(tone):
    return _joined(tone, "M7-7.5L-7 0L7 7.5", oval(3.3, 3.3, 7, -7.5) + oval(3.3, 3.3, -7, 0) + oval(3.3, 3.3, 7, 7.5),
                   2.6)


def film(tone):
    holes = "".join(rounded(2.4, 2.6, 0.6, x, y - 0.5) for x in (-10.5, 10.5) for y in (-5.5, 0, 5.5))
    return (relief(rounded(26, 18, 3), tone) + path(holes, INK)
            + path("M-3-5L4.5-.5L-3 4Z", RED.base, **stroke(RED.base, 2)))


def joystick(tone):
    return (_lines("M-2 5L-4.5-5", tone, 2.6) + relief(rounded(5, 3, 1, 6.5, 2.5), GOLD, 1.2)
            + relief(rounded(22, 5, 2, y=7.5), tone) + mass(oval(5.4, 5.4, -5, -6.5), RED, depth=2)
            + circle(-6.8, -8.4, 1.3, WHITE))


def speech(tone):
    bubble = "M-5-9H5A7 7 0 0 1 5 5H0L-7 10.5L-5.5 5A7 7 0 0 1-5-9Z"
    return relief(bubble, tone) + "".join(circle(x, -2.3, 1.7, INK) for x in (-5.5, 0, 5.5))


def envelope(tone):
    return relief(rounded(23, 16, 2), tone) + _detail("M-11.5-7.5L0 2L11.5-7.5M-11.5 8L-4-1M11.5 8L4-1", 1.3)


def person(tone):
    return relief("M-8 10C-8 0 8 0 8 10Z", tone) + relief(oval(4.4, 4.4, 0, -4.5), tone)


def people(tone):
    return at(6, -2, person(tone._replace(light=tone.shadow)), scale=0.82) + at(-4, 0.5, person(tone))


def megaphone(tone):
    return at(-1, 0, _lines("M-5 3L-3.5 9", tone, 3), relief("M-11-3H-5L5-9V8L-5 2.5H-11Z", tone),
              _detail("M-5-3.5V3.5", 1.2), _lines("M10-5.5L12.5-7M10.5-.5H13.5M10 4.5L12.5 6", tone, 1.6),
              turn=-12)


def pencil(tone):
    return at(0, 0, relief("M-3.6-12H3.6V6L0 12.5L-3.6 6Z", tone), _detail("M-4.5-7.5h9M-4.5 5h9", 1.3),
              path(polygon(((-2.2, 10), (2.2, 10), (0, 14))), INK), turn=42)


def ladybird():
    spots = "".join(circle(x, y, 1.9, INK) for x, y in ((-4.5, 0), (4.5, 0), (-4, 6), (4, 6)))
    return (_detail("M-12-2L12 7M12-2L-12 7M-2-9L-5-12.5M2-9L5-12.5", 1.7) + circle(0, -6.5, 5, INK)
            + mass(oval(9, 9, 0, 2.5), RED, spots, _detail("M0-7V12"), depth=2))


def bulb():
    glass = "M-3.5 6C-4 2-8 1-8-4A8 8 0 0 1 8-4C8 1 4 2 3.5 6Z"
    return (mass(rounded(7, 7, 2.5, y=8), WOOL, depth=2) + mass(glass, GOLD, depth=2)
            + path("M-4.5-4.5Q-4-8-1-8.5", **stroke(WHITE, 1.6)))
