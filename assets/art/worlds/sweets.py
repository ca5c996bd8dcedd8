"""Theme 4: a land of cake, all icing, stripes and swirls."""

from ..kit.palette import BLUE, GOLD, PINK, RED, TEAL, THIN, VIOLET, WHITE, WOOL, Tone
from ..kit.shapes import cloud, cord, mass, oval, rounded, sparkle, star
from ..kit.svg import at, circle, ellipse, path, stroke
from .motifs import ball, blossom, door, dots, line, pebble, post, shine, soft_line, spread, stripes, window
from .outlines import blocky, puffy
from .theme import Fence, Ground, Hedge, Theme

CHOCOLATE = Tone("#b0745a", "#8f5748", "#6d3f43")
BISCUIT = Tone("#fbd9a0", "#eebb78", "#d09060")
CREAM = Tone("#fffdf6", "#fff3dc", "#f0cfc4")
ICING = Tone("#ffb3cf", "#ff8fb8", "#e868a2")
MINT = Tone("#b5f5d2", "#7fdfb4", "#4cb8a0")

_SWIRL = "M0 0q3-1 3 2t-4.5 3t-4.5-6t8-5t7.5 8t-9 9"


def _sprinkles(*colours):
    places = ((-7, -2, 30), (1, -5, -50), (7, 1, 70), (-1, 4, -10))
    return "".join(at(x, y, line("M-1.6 0H1.6", colour, 1.8), turn=turn)
                   for (x, y, turn), colour in zip(places, colours))


def _cherry(x, y):
    return at(x, y, mass(oval(3.6, 3.4), RED, dots(WHITE, 0.9, (-1.1, -1.2)), depth=1.2, line=THIN))


def _cupcake():
    case = mass("M-13 1L-10 15Q0 18 10 15L13 1Z", BLUE, line("M-7 2L-5 16M0 2V17M7 2L5 16", BLUE.shadow, 1.1), depth=2)
    whip = mass("M-14 3Q-19-3-11-6Q-11-13 0-13T11-6Q19-3 14 3Q0 8-14 3Z", CREAM, line("M-11-6Q-2-2 7-5", CREAM.shadow),
                depth=2.5)
    return case + whip + _cherry(0, -15)


def _gumdrop():
    sugar = dots(WHITE, 0.8, (-7, 3), (-2, -3), (5, -7), (8, 2), (2, 6), (-9, 9), (10, 9))
    return mass("M-15 11Q-13-14 0-14T15 11Q15 16 0 16T-15 11Z", VIOLET, sugar, shine("M-8-3Q-7-9-2-10"), depth=4)


def _lollipop():
    return cord("M0 5V16", WHITE, 3) + ball(0, -5, 13, 13, GOLD, at(-0.5, -1, line(_SWIRL, RED.base, 2.6), scale=1.1))


def _doughnut():
    sprinkles = at(0, 0, _sprinkles(WHITE, GOLD.light, WHITE), scale=(1.5, 1.3))
    glaze = at(0, -3, path(cloud(14, 8.5, 10), TEAL.base), sprinkles)
    return ball(0, 3, 17.5, 13, BISCUIT, glaze) + ellipse(0, 0, 5, 3, CHOCOLATE.base, **THIN)


def _macarons():
    def macaron(tone):
        return (mass(rounded(29, 7, 3.5, y=4), tone, depth=2) + path(rounded(26, 4, 2), CREAM.base, **THIN)
                + mass("M-12-1Q-17-2-13-6Q0-11 13-6Q17-2 12-1Z", tone, shine("M-8-5.5Q-5-7-2-7", 1.3), depth=1.5))

    return at(0, 8.5, macaron(ICING)) + at(1, -6.5, macaron(BLUE), turn=5)


def _pudding():
    caramel = path("M-16-18H16V-4q-3 5-6 0q-3 8-7 1q-4 5-7-1q-4 7-7 0H-16Z", CHOCOLATE.light) + shine("M-6-8H0", 1.4)
    return (mass(oval(18, 5.5, y=11.5), WOOL, depth=1.5)
            + mass("M-14 10L-10-8Q0-14 10-8L14 10Q0 17-14 10Z", GOLD, caramel) + _cherry(0, -13))


def _candyfloss_tree():
    stick = mass(rounded(10, 30, 4, y=21), WOOL, stripes(RED.base, 8, 3.5, 55), depth=2)
    curls = spread(shine("M-5 2Q-6-4 0-4Q4-3 3 1Q1 3-1 1", 1.5), (-15, -6, 1.2), (10, -12), (8, 6, 1.1))
    floss = Tone("#c9ecff", "#a5d2fb", "#9a9cec")
    return stick + at(0, -10, mass(cloud(31, 25, 10), floss, curls, depth=8),
                      spread(sparkle(0, 0, 4, GOLD.light), (-4, -17), (22, -2, 0.8), (-9, 9, 0.8)))


def _gingerbread_house():
    eaves = "M-33 4L0-29L33 4"
    walls = mass("M-28 35V0L0-28L28 0V35Z", Tone("#e6a56a", "#d28c58", "#ad6a50"),
                 line("M-28 30" + "q3.5 4 7 0" * 8, WHITE, 1.5), at(0, 6, line(eaves, "#ad6a50", 6)))
    drops = "".join(ball(x, abs(x) - 29, 3.3, 3.3, tone)
                    for x, tone in zip(range(-27, 28, 9), (RED, GOLD, TEAL, RED, TEAL, GOLD, RED)))
    return (walls + door(0, 35, 16, 22, ICING) + window(-18, 17, 4) + window(18, 17, 4)
            + window(0, -3, 4.5, ICING.light) + cord(eaves, CREAM.light, 9) + drops)


def _mint_sprig(tone):
    veins = line("M0-2V-13M0-6L-2.5-8.5M0-6L2.5-8.5", tone.light, 1)
    leaf = mass("M0 0Q-11-9 0-19Q11-9 0 0Z", tone, veins, depth=2, line=soft_line(tone))
    berry = mass(oval(2.8, 2.8, y=-2), CREAM, depth=1, line=soft_line(tone))
    return spread(leaf, (0, 0), (-1, 1, 0.75, -56), (1, 1, 0.75, 56)) + berry


def _sugar_flower(petal):
    return spread(ellipse(3.6, 0, 3.2, 1.8, MINT.base), (0, 2, 1, 20), (0, 2, 1, 160)) + blossom(petal, ICING.base, 6)


def _heart(colour):
    return path("M0 4.5Q-6 0-4.5-3Q-2.5-5.5 0-2.5Q2.5-5.5 4.5-3Q6 0 0 4.5Z", colour)


def _toffee(colour):
    return at(0, 0, path("M0 0L-7.5-3V3ZL7.5-3V3Z", WHITE), ellipse(0, 0, 4, 3, colour), turn=-20)


SWEETS = Theme(
    ground=Ground(plain="#fbbcd9", mown="#fdc8e0", lush="#f0b0de", sunlight="#fff0f0", shade="#8a3a7a",
                  mark=lambda colour: line("M-5 0L-3-2M2 2L5 3", colour, 1.7),
                  path=Tone("#fff3dc", "#fbe2bc", "#e9bda4"), paving=Tone("#f7d6a2", "#f4cf9a", "#e2b180"),
                  earth=Tone("#fbd9a0", "#eebb78", "#c08058"), water=Tone("#dcaa88", "#a96e54", "#915a4a"),
                  ripple=line("M-6 3Q-6-2 0-2Q4-1 2 2", "#bd8566", 1.5)),
    hedge=Hedge(cap=CREAM, body=CHOCOLATE, cap_outline=puffy, body_outline=blocky,
                body_marks=line("M-22 11.5H22", ICING.base, 2.6),
                cap_marks=(at(0, -5, _sprinkles(RED.light, TEAL.base, GOLD.base, VIOLET.base)),
                           _cherry(0, -6) + dots(ICING.light, 1.2, (-10, -4), (10, -8)))),
    fence=Fence(post=post(WOOL, stripes(RED.base, 8, 3.6, 55)), rails=cord("M0-4H42M0 6H42", MINT.base, 3.4)
                + shine("M9-4.6H20M9 5.4H20", 1)),
    grass=Tone("#bdf9b4", "#68d9a0", "#36ab96"),
    tuft=_mint_sprig,
    decorations=(
        _sprinkles(WHITE, BLUE.light, GOLD.light, MINT.light), _heart(ICING.base), _sugar_flower(WHITE),
        path(star(4.5, 2.3), GOLD.light, **stroke(GOLD.light, 1.5)), _toffee(VIOLET.light),
        dots(WHITE, 1.7, (-6, 2), (1, -4), (5, 4, 0.8)), at(0, 0, line(_SWIRL, WHITE, 2, opacity=0.7), scale=0.6),
        spread(pebble(MINT), (-3, 0, 0.8)) + spread(pebble(GOLD), (5, 4, 0.6)),
        spread(_heart(WHITE), (-4, 2, 0.7), (5, -3, 0.5)),
        circle(0, 0, 5, BISCUIT.light) + dots(CHOCOLATE.light, 0.9, (-2, -1.5), (2, -1), (0, 2.2)),
        sparkle(-4, -2) + sparkle(5, 4, 2.4), _toffee(BLUE.light), _sugar_flower(GOLD.light),
        _sprinkles(PINK.shadow, WHITE, VIOLET.light),
    ),
    flowers=(_sugar_flower(WHITE), _sugar_flower(GOLD.light), _sugar_flower(BLUE.light)),
    obstacles=(_cupcake(), _gumdrop(), _lollipop(), _doughnut(), _macarons(), _pudding()),
    tree=_candyfloss_tree(),
    house=_gingerbread_house(),
)
