"""What the fairground's pictures are painted with."""

from ..characters.bomb import IRON
from ..kit.palette import BLUE, GOLD, GREEN, INK, RED, VIOLET, WHITE, Tone
from ..kit.shapes import oval
from ..kit.svg import at, circle, ellipse, glow, path, rect, stroke

PALE = Tone("#ffffff", "#f1eff3", "#c3bed0")  # For tiles that the game tints.
CANVAS = Tone("#fffdf6", "#fff3df", "#e6d3dc")
GLASS = "#d9f4ff"
HOLLOW = "#45304f"

# One colour code for capsules, balloons and boards: coins, tokens, a chance, a gem, a surprise, a bomb.
CONTENT_TONES = (GOLD, RED, GREEN, BLUE, VIOLET, IRON)

PAW = ("M0-1C4-1 5 2 7.5 4.5C10 8 6 11 3 9.6Q0 8.4-3 9.6C-6 11-10 8-7.5 4.5C-5 2-4-1 0-1Z"
       + oval(2.7, 3.6, -3.7, -7) + oval(2.7, 3.6, 3.7, -7) + oval(2.4, 3.1, -9.4, -1.8) + oval(2.4, 3.1, 9.4, -1.8))


def repeated(drawing, pitch, reach=42):
    """`drawing` every `pitch` points across, to `reach` on either side. Tiles join if `pitch` divides 42."""
    count = int(reach // pitch)
    return "".join(at(index * pitch, 0, drawing) for index in range(-count, count + 1))


def stripes(colour, pitch, reach=84):
    """Upright bands, half as wide as their `pitch`, to lay inside a mass."""
    return repeated(rect(-pitch / 4, -200, pitch / 2, 400, colour), pitch, reach)


def gleam(x, y, size=1.0):
    return at(x, y, ellipse(0, 0, 4, 2, WHITE, opacity=0.85), turn=-42, scale=size)


def lamp(x, y, radius=2.6):
    """A small lit bulb."""
    return (circle(x, y, radius * 2.3, glow(GOLD.light, 0.7, core=0.3))
            + circle(x, y, radius, "#fffbd6", **stroke(INK, 0.8)))


def pennant(x, y, tone, size=1.0):
    """A flag on a short pole that stands on (x, y)."""
    cloth = path("M0-15Q6-17 9-13.5T16-12Q11-8 7-8.5T0-7Z", tone.base, **stroke(INK, 1.1))
    return at(x, y, path("M0 0V-16", **stroke(INK, 1.6)), cloth, scale=size)
