"""Theme 3: a winter's day, all ice and soft caps of snow. The ground is blue enough for white wool to show."""

from ..kit.palette import BLUE, INK, ORANGE, PUPIL, RED, STONE, THIN, VIOLET, WHITE, WOOD, Tone
from ..kit.shapes import blush, cloud, cord, mass, oval, rounded, sparkle
from ..kit.svg import at, circle, ellipse, path
from .motifs import (BOULDER, ball, blades, brickwork, door, dots, flower, footprints, grass_tuft, line, pebble, post,
                     shine, spread, window)
from .outlines import blocky, puffy
from .theme import Fence, Ground, Hedge, Theme

DRIFT = "#9cbbea"
FROSTED = "#5fb0aa"
SNOW = Tone(WHITE, "#f6faff", "#c9d3f2")
ICE = Tone("#c4f0ff", "#84cdf2", "#5f9be0")
FIR = Tone("#58bd98", "#35987f", "#2a6f74")
TIMBER = Tone("#bd8460", "#a06850", "#784848")
SLATE = Tone(STONE.base, "#9c9cbc", "#77729f")


def _snowman():
    face = (dots(PUPIL, 1.3, (-3.8, -1), (3.8, -1)) + blush(-6, 2.5, 2.4, 1.7) + blush(6, 2.5, 2.4, 1.7)
            + path("M-1 .5L6 2.5L-1 3.6Z", ORANGE.base))
    hat = mass("M-7.5-12Q-6-18.5 0-18.5T7.5-12Q0-14-7.5-12Z", BLUE, depth=1.2, line=THIN)
    return (line("M-10 4L-17-2M-15 0L-18 1M10 4L17-2M15 0L18 1", TIMBER.shadow, 1.7)
            + ball(0, 7.5, 12, 9.5, SNOW, dots(PUPIL, 1.1, (0, 0), (0, 4))) + ball(0, -7, 9.5, 8.5, SNOW, face)
            + cord("M-7 1Q0 4 7 1M5 2L7 8", RED.base, 2.6) + hat)


def _crystal():
    shard = mass("M-5 0L-7-20L0-30L7-20L5 0Q0 2-5 0Z", ICE, path("M0-30L7-20L5 2H1L2-19Z", ICE.shadow, opacity=0.6),
                 shine("M-3.5-19L-2.5-10", 1.4), depth=2)
    return (spread(shard, (-5, 13, 0.72, -28), (5, 13, 0.8, 26), (0, 13))
            + at(0, 13.5, mass(cloud(11, 2.4, 8), SNOW, depth=1.5, line=THIN)))


def _snowy_rock():
    return mass(BOULDER, SLATE, depth=5) + mass(
        "M-14-3Q-10-16 1-15.5Q12-15 15-2Q12 2 8-1Q5 5 0 0Q-4 3-7-1Q-11 2-14-3Z", SNOW, depth=2)


def _bough(width, height):
    """One tier of a fir, with its tip at the origin."""
    third = 2 * width / 3
    hem = f"q{-third / 2:.1f} {height * 0.3:.1f} {-third:.1f} 0" * 3
    slope = f"{width * 0.4:.1f} {height * 0.6:.1f}"
    outline = f"M0 0Q{slope} {width} {height}{hem}Q-{slope} 0 0Z"
    snow = at(0, height * 0.3, path(cloud(width * 0.7, height * 0.36, 9), SNOW.base))
    return mass(outline, FIR, snow, depth=height / 7)


def _sapling():
    return (mass(rounded(7, 10, 2, y=11.5), TIMBER, depth=1) + at(0, -11, _bough(16, 20))
            + at(0, -19, _bough(11.5, 16)))


def _fir():
    return (mass(rounded(13, 16, 3, y=28), TIMBER) + at(0, -14, _bough(32, 37)) + at(0, -28, _bough(25, 31))
            + at(0, -39, _bough(17, 24)))


def _signpost():
    board = mass("M-15-9H10L17-2L10 5H-15Z", WOOD, line("M-10-1H7M4-4L7-1L4 2", TIMBER.shadow, 1.4), depth=2)
    cap = mass("M-17-9Q-16-15-8-14Q-2-18 4-14Q11-15 12-9Q8-5 4-8Q-2-4-7-8Q-13-4-17-9Z", SNOW, depth=1.6)
    return cord("M0 13V0", TIMBER.base, 5) + board + cap + at(0, 14, mass(cloud(9, 2, 7), SNOW, depth=1.5, line=THIN))


def _woodpile():
    log = (circle(0, 0, 7.5, TIMBER.base, stroke=INK, stroke_width=1.5) + circle(0, 0, 5.2, WOOD.light)
           + circle(0, 0, 2.3, stroke=WOOD.base, stroke_width=1.1))
    return spread(log, (-8, 8), (8, 8), (0, -4)) + mass(
        "M-10-6Q-8-15 0-15T10-6Q7-4 4-7Q0-4-3-7Q-7-3-10-6Z", SNOW, depth=1.6)


def _cabin():
    logs = line("".join(f"M-30 {y}H30" for y in range(-14, 35, 7)), TIMBER.shadow, 1)
    roof = ("M0-35Q5-35 37 0Q40 8 32 8Q27 9 25 3Q19 3 16-4Q9-5 7-12Q0-14 0-18Q0-14-7-12Q-9-5-16-4Q-19 3-25 3Q-27 9-32 8"
            "Q-40 8-37 0Q-5-35 0-35Z")
    chimney = mass(rounded(10, 20, 1.5, 20, -21), RED, depth=1) + mass(rounded(14, 6, 3, 20, -31), SNOW, depth=1.5)
    return (chimney + mass("M-28 35V0L0-28L28 0V35Z", TIMBER, logs) + door(-10, 35, 15, 22, RED) + window(14, 19, 5.5)
            + window(0, -1, 3.5) + mass(roof, SNOW))


def _frosted_tuft(tone):
    return grass_tuft(tone, at(0, -19, path(cloud(12, 5.5, 9), SNOW.base)))


def _snowflake(colour):
    return spread(line("M0-6V6M-1.8-5L0-3.3L1.8-5M-1.8 5L0 3.3L1.8 5", colour, 1.1),
                  (0, 0), (0, 0, 1, 60), (0, 0, 1, 120))


def _holly():
    return spread(ellipse(3.6, 0, 3.6, 1.9, FROSTED), (0, 0, 1, -25), (0, 0, 1, 205)) + dots(
        RED.light, 1.6, (-1.5, 1), (1.5, 1), (0, -1.3))


def _snowdrift():
    return ellipse(0, 2, 9, 2.2, DRIFT) + path("M-9 2Q-6-4-1-3Q2-4 4-1Q8-1 9 2Z", "#eef6ff")


SNOWFIELD = Theme(
    ground=Ground(plain="#c0defa", mown="#cbe6fd", lush="#dceeff", sunlight=WHITE, shade="#3a4f96",
                  mark=lambda colour: line("M-5 1Q-1-3 3 0M2 1Q4-1 6 1", colour, 1.2),
                  path=Tone("#fbf7ff", "#e6dff6", "#bfb8e6"), paving=Tone("#d9d4f2", "#cdc8ec", "#aaa4da"),
                  earth=Tone("#f8fcff", "#e6f0fc", "#93a6d8"), water=Tone("#b9e9fb", "#5fb0e6", "#468cd4"),
                  ripple=path("M-7 1L-3-2L3-1L4 3L-3 4Z", "#8cc6f0")),
    hedge=Hedge(cap=SNOW, body=ICE, cap_outline=puffy, body_outline=blocky, body_marks=brickwork(ICE.shadow),
                cap_marks=(line("M-8-5q3-3 6 0", SNOW.shadow) + sparkle(8, -8, 3.2, ICE.light),
                           line("M1-4q3-3 6 0", SNOW.shadow) + dots(SNOW.shadow, 1, (-8, -8)))),
    fence=Fence(post=post(TIMBER) + mass("M-7.5-10Q-8-17 0-17T7.5-10Q4.5-7 1.5-9.5Q-3.5-6-7.5-10Z", SNOW, depth=1.4,
                                         line=THIN),
                rails=cord("M0-3H42M0 7H42", TIMBER.light, 3.6) + path(
                    "M7-4Q8-8 14-7.5Q21-9 28-7.5Q34-8 35-4Q31-1 27-3Q21 0 16-3Q11-1 7-4Z", SNOW.base, **THIN)),
    grass=Tone("#9bedb4", "#55c79a", "#359a92"),
    tuft=_frosted_tuft,
    decorations=(
        _snowflake(WHITE), _snowdrift(), sparkle(-4, -2) + sparkle(5, 4, 2.4), footprints(DRIFT), _holly(),
        blades(FROSTED), spread(pebble(STONE), (-2, 0, 0.9), (5, 4, 0.55)), flower(VIOLET.light, FROSTED),
        spread(_snowflake(DRIFT), (-4, 2, 0.8), (6, -4, 0.5)), line("M-7 3L6-3M-1 0L1-5M2-1L7 2", "#a895a8", 1.3),
        spread(pebble(SNOW), (-4, 2, 0.8), (3, 3, 0.7), (0, -2, 0.7)), dots(WHITE, 1.4, (-6, 2), (1, -4), (5, 4)),
        path(oval(9, 4.5), "#b4dcf7") + shine("M-4 1L-1-2M1 2L4-1", 1.1), flower(WHITE, FROSTED),
    ),
    flowers=(flower(WHITE, FROSTED), _holly(), flower(VIOLET.light, FROSTED)),
    obstacles=(_snowman(), _crystal(), _snowy_rock(), _sapling(), _signpost(), _woodpile()),
    tree=_fir(),
    house=_cabin(),
)
