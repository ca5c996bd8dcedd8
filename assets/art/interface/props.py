"""Stage props that only the posters and cards need."""

from ..kit.palette import GREEN, INK, RED, THIN, WHITE, WOOD, WOOL, Tone
from ..kit.shapes import cloud, cord, mass, oval, rounded
from ..kit.svg import at, path, stroke

_SOIL = Tone("#c08a62", "#a06c52", "#7c4f4a")


def streaks(colour=WHITE):
    """Speed lines that trail to the left of the origin."""
    return path("M-4-9h-13M0-2h-22M-5 5h-11M-21 5h-3", **stroke(colour, 2))


def dust():
    return (mass(cloud(4.5, 3.2, 6), WOOL, depth=1.5, line=THIN)
            + at(-10, -2, mass(cloud(2.2, 1.8, 5), WOOL, depth=1, line=THIN)))


def long_grass():
    blades = "M-9 0Q-10-7-14-11Q-7-10-5-5Q-5-13-1-18Q3-12 3-6Q6-12 12-13Q8-7 9 0Q0 2.5-9 0Z"
    return mass(blades, GREEN, depth=2.5, line=THIN)


def chequered_flag():
    """Its pole stands on the origin."""
    squares = "".join(f"M{6 * column} {5.5 * row - 45 + (0, -2, 0, 1.5)[column]}h6v5.5h-6Z"
                      for column in range(4) for row in range(-1, 5) if (row + column) % 2)
    cloth = mass("M0-43Q6-48 12-44T24-44V-27Q18-23 12-27T0-26Z", WOOL, path(squares, INK), depth=0, line=THIN)
    return cloth + cord("M0 0V-45", WOOD.light, 1.5)


def life_ring():
    bands = path(oval(17.5, 17.5), stroke=RED.base, stroke_width=7.5, stroke_dasharray="13.74", stroke_dashoffset=-7)
    return path(oval(17.5, 17.5), **stroke(INK, 10.3)) + path(oval(17.5, 17.5), **stroke(WOOL.light, 7.5)) + bands


def molehill():
    """The front lip of a hole, to cover the feet of whoever stands in it."""
    return mass("M-23 0Q-24-7-17-7Q-12-3-8-5Q-3-1 2-4Q8-1 12-5Q17-8 20-6Q24-5 23 0Q20 6 0 6T-23 0Z", _SOIL, depth=3)


def wings():
    wing = mass("M6 6Q12-14 33-13Q34-7 28-5Q31 0 24 2Q25 8 17 7Q14 12 6 10Z", WOOL,
                path("M28-5L19-2M24 2L16 3", **stroke(WOOL.shadow, 1.1)), depth=2.5)
    return wing + at(0, 0, wing, scale=(-1, 1))


def climbing_block(tone):
    return mass(rounded(24, 18, 4), tone, path("M-8-5H2", **stroke(WHITE, 1.6), stroke_opacity=0.7), depth=4)
