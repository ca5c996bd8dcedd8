"""The flying monkey as five slots of parts, each centred on the monkey's middle so that any five make one monkey.

Slot 1 heads and slot 5 neck and back gear are on the 64-point sheet ("_chr2", frames 1 and 33 on); slot 3 bodies,
slot 4 wings and slot 2 hats on the 48-point one ("_chr1", frames 1, 41 and 71 on). The game stacks them by their
layers and swings every slot but the body about the middle, so a part is drawn where it sits on a monkey that
faces right. The shop shows the same drawings alone, centred and enlarged ("_ichr1", "_ichr2").
Fur shows on the head alone: the body wears clothes, and hands and feet are skin, which all monkeys share.
"""

from ..characters.face import eyes, mouth
from ..characters.monkey import FARMER, GUARD, RINGER, SAPPER, Monkey
from ..kit.palette import (BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, SKIN, STONE, TEAL, THIN, VIOLET, WHITE, WOOD,
                           WOOL, Tone, mix)
from ..kit.shapes import blush, cloud, cord, mass, oval, polygon, rounded, sparkle, star
from ..kit.svg import at, circle, ellipse, group, path, stroke
from ..kit.sheet import Grid, Picture

SMALL, LARGE = Grid(48, 48), Grid(64, 64)
FIRST = {1: 1, 2: 71, 3: 1, 4: 41, 5: 33}  # The first frame of each slot, on its sheet.
HEAD_AT, HEAD_SCALE = (3, -4), 0.95
BODY_AT = (-2, 10)
WING_AT = (-4, 4)
WING_SCALE = 0.74
NECK_AT = (0, 10)

_SKULL = "M-3-11.2L-3.5-14.5L0-12.5L2-15.5L3.5-11.2C10-10 13-5 13 1C13 8 8 11.5 0 11.5S-13 8-13 1C-13-5-10-10-3-11.2Z"
_FACE = "M0-3.5C3-8 10-6.5 9.5 0Q9.4 2 8.5 3C12 8 7 12 0 12S-12 8-8.5 3Q-9.4 2-9.5 0C-10-6.5-3-8 0-3.5Z"


def _tone(light, base, shadow):
    return Tone(light, base, shadow)


# Heads: fur, eyes, mouth, and a marking of the face.
_FURS = (FARMER.fur, RINGER.fur, SAPPER.fur, GUARD.fur, _tone("#ffab7a", "#ef7c45", "#c9543b"),
         _tone("#6e6478", "#4d4457", "#352d40"), _tone("#ffc2d6", "#f58fb4", "#d0628f"),
         _tone("#a9dcff", "#6fb3ee", "#4d7fce"), _tone("#b6ecb0", "#7bcf7a", "#4c9c62"),
         _tone("#fff6e2", "#f3e1bd", "#cdb58f"), _tone("#ffd96e", "#f2b433", "#c98524"),
         _tone("#d9a37a", "#b97a52", "#8e5540"), _tone("#f4f1ff", "#c9c0ee", "#9a8fcb"))
_FACES = (("happy", "laugh"), ("open", "smile"), ("open", "laugh"), ("glare", "grit"), ("happy", "smile"),
          ("open", "smile"), ("happy", "laugh"), ("wide", "laugh"), ("open", "smile"), ("happy", "laugh"),
          ("glare", "smile"), ("open", "laugh"), ("happy", "smile"))


def head(number):
    fur, (look, voice) = _FURS[number - 1], _FACES[number - 1]
    ears = "".join(mass(oval(4.8, 5, x, 1), fur, ellipse(x, 1, 2.7, 3, SKIN.base), depth=0) for x in (-13.5, 13.5))
    lips = path("M-3.5 6.3Q0 9.3 3.5 6.3", **THIN) if voice == "smile" else mouth(voice, 0, 5.7, 1.1)
    freckles = "".join(circle(x, 4, 0.6, SKIN.shadow) for x in (-8, -6.5, 6.5, 8)) if number in (5, 11) else ""
    brows = path("M-7-6L-2.5-5M2.5-5L7-6", **stroke(fur.shadow, 1.4)) if number in (6, 12) else ""
    face = (ears + mass(_SKULL, fur, mass(_FACE, SKIN, depth=0, line=None), depth=1.5) + blush(-7, 5.5) + blush(7, 5.5)
            + eyes(look, 0, -0.2, 9.4, 0.92) + circle(-1, 3.8, 0.6, INK) + circle(1, 3.8, 0.6, INK) + lips
            + freckles + brows)
    return at(*HEAD_AT, face, scale=HEAD_SCALE)


# Hats, drawn about the head's centre at the head's scale.
def _straw():
    return (mass(oval(16, 3.6, 0, -9.5), GOLD, depth=1.4, line=THIN)
            + mass("M-8-10.5C-8-20 8-20 8-10.5Q0-8-8-10.5Z", GOLD, path("M-9-12Q0-9.5 9-12", **stroke(GREEN.shadow, 2.6)),
                   depth=0, line=THIN))


def _tuft():
    return path("M-2-11C-4-17 1-19 2-16C3-20 8-18 5-13", **stroke(INK, 3.4)) + path(
        "M-2-11C-4-17 1-19 2-16C3-20 8-18 5-13", **stroke("#7a5140", 1.8))


def _cap():
    visor = mass("M4-10Q14-11 17-7Q10-6.5 4-8Z", BLUE, depth=0, line=THIN)
    return visor + mass("M-10-8C-10-19 9-19 9-8Q0-6-10-8Z", BLUE, path("M-9-12Q0-10 8-12", **stroke(GOLD.base, 1.8)),
                        depth=1.2, line=THIN) + circle(0, -16, 1.8, GOLD.base, **THIN)


def _propeller():
    beanie = mass("M-10-8C-10-18 10-18 10-8Q0-6-10-8Z", RED,
                  path("M-3.5-16.5L-2.5-8M3.5-16.5L2.5-8", **stroke(GOLD.base, 2.4)), depth=1.2, line=THIN)
    blades = (mass("M0-18Q-7-21-10-19Q-7-16 0-18Z", TEAL, depth=0, line=THIN)
              + mass("M0-18Q7-15 10-17Q7-20 0-18Z", TEAL, depth=0, line=THIN))
    return beanie + cord("M0-17V-19", WOOD.shadow, 1, 0.6) + blades + circle(0, -18.5, 1.4, GOLD.base, **THIN)


def _crown():
    points = polygon(((-9, -8), (-10, -18), (-5, -13), (0, -19.5), (5, -13), (10, -18), (9, -8)))
    jewels = circle(0, -11, 1.6, RED.base, **THIN) + circle(-5.5, -10.5, 1.2, BLUE.base) + circle(5.5, -10.5, 1.2,
                                                                                              GREEN.base)
    return mass(points, GOLD, jewels, depth=1.5, line=THIN) + sparkle(-7, -17, 2.2)


def _bow():
    loops = (mass("M0 0C-6-8-13-5-11 1C-10 5-4 3 0 0Z", PINK, depth=1, line=THIN)
             + mass("M0 0C2-9 10-9 9-3C8 1 3 1 0 0Z", PINK, depth=1, line=THIN))
    return at(-9, -12, loops, circle(0, 0, 2.2, PINK.shadow, **THIN), turn=-20)


def _top_hat():
    return (mass(oval(13, 2.8, 0, -10), _tone("#675e7a", "#453d57", "#2e2840"), depth=0.8, line=THIN)
            + mass(rounded(15, 10, 2, y=-15.5), _tone("#675e7a", "#453d57", "#2e2840"),
                   path("M-7.5-12H7.5", **stroke(RED.base, 2.4)), depth=1, line=THIN) + sparkle(-4, -18, 1.8))


def _viking():
    horns = "".join(at(side * 9, -13, mass("M0 2Q-2-6 3-10Q1-4 4 0Z", WOOL, depth=0.8, line=THIN),
                       scale=(-side, 1)) for side in (-1, 1))
    return horns + mass("M-10-7C-10-20 10-20 10-7Q0-5-10-7Z", STONE,
                        path("M-10-8.5Q0-6.5 10-8.5M0-18V-7", **stroke(GOLD.base, 2)), depth=1.4, line=THIN)


_HATS = (_tuft, _straw, _cap, _propeller, _crown, _bow, _top_hat, _viking)


def hat(number):
    return at(*HEAD_AT, _HATS[number - 1](), scale=HEAD_SCALE)


# Bodies: a small torso in clothes, hands held to the chest, and tucked legs.
_CLOTHES = (ORANGE, _tone("#b3e6ff", "#7cc7f2", "#5b95d1"), BLUE, WOOD, RED, WOOL,
            _tone("#6b6380", "#48415a", "#302a42"), _tone("#f7f7ff", "#dcdcec", "#aeadc8"), STONE, TEAL)


def _pattern(number, tone):
    if number == 2:  # a striped jersey
        return "".join(path(f"M-12 {y}H12", **stroke(WHITE, 2.2)) for y in (-3, 2, 7))
    if number == 3:  # overalls
        return (path(rounded(12, 11, 3, y=4), mix(BLUE.base, BLUE.shadow, 0.3)) + path("M-4-6V0M4-6V0", **stroke(
            GOLD.base, 1.6)) + circle(-4, 0, 1, GOLD.light) + circle(4, 0, 1, GOLD.light))
    if number == 4:  # a flying jacket with fleece
        return path("M-9-6Q0-2 9-6", **stroke(WOOL.light, 3.6)) + path("M0-3V9", **stroke(tone.shadow, 1))
    if number == 5:  # a hero's suit
        return at(0, 2, mass(star(4.5, 2), GOLD, depth=0.6, line=THIN))
    if number == 6:  # a sailor's top
        return path("M-8-6L0 1L8-6", **stroke(BLUE.base, 2.4)) + path("M-2 1L2 1L0 4Z", RED.base)
    if number == 7:  # a dinner jacket
        return (path("M-4-6L0 8L4-6Z", WHITE) + path("M-3-5L0-3L3-5L3-2L0-3.5L-3-2Z", RED.base)
                + circle(0, 3, 0.7, INK) + circle(0, 6, 0.7, INK))
    if number == 8:  # a space suit
        return (path(rounded(9, 6, 2, y=1), mix(TEAL.base, BLUE.base, 0.4), **THIN) + circle(-2, 1, 0.9, RED.base)
                + circle(1, 1, 0.9, GOLD.base))
    if number == 9:  # armour
        return path("M-9-2H9M-9 3H9", **stroke(STONE.shadow, 1)) + circle(0, -4, 1.2, GOLD.base, **THIN)
    if number == 10:  # a flower shirt
        return "".join(at(x, y, path(cloud(2.2, 2.2, 5), colour)) for x, y, colour in
                       ((-5, -2, PINK.light), (4, 0, GOLD.light), (-2, 6, WOOL.light), (6, 7, PINK.light)))
    return path("M-7-6L0 0L7-6Z", RED.base, **THIN)  # a neckerchief


def body(number):
    tone = _CLOTHES[number - 1]
    legs = "".join(cord(f"M{x} 6Q{x + 1} 10 {x + 4} 10.5", tone.base, 4) + mass(oval(3.4, 2.2, x + 5.5, 10.6), SKIN,
                                                                             depth=0.8, line=THIN)
                   for x in (-6, 0))
    torso = mass(oval(9.5, 9, 0, 0), tone, _pattern(number, tone), depth=2)
    hands = cord("M3-3Q7-1 8 3", tone.base, 3.2) + circle(8.5, 3.6, 2.5, SKIN.base, **THIN)
    return at(*BODY_AT, legs, torso, hands)


# Wings, spread back from the shoulders: the far one darker, behind the near one.
def _leaf_wing(tone):
    return mass("M0 0C-6-12-20-16-26-10C-20-6-12-2 0 0Z", tone, path("M-2-1Q-12-8-23-10", **stroke(tone.shadow, 1)),
                depth=2)


def _feather_wing(tone):
    outline = "M0 0C-4-14-18-20-27-14Q-24-11-26-8Q-22-6-23-3Q-16-1-12 1Q-6 2 0 0Z"
    quills = path("M-24-11Q-15-8-8-3M-22-6Q-14-4-7-1", **stroke(tone.shadow, 0.9))
    return mass(outline, tone, quills, depth=2)


def _bat_wing(tone):
    outline = "M0 0C-4-10-14-17-26-16Q-22-10-24-6Q-18-8-16-3Q-11-6-8 0Q-4-1 0 0Z"
    return mass(outline, tone, path("M0 0L-25-15M-6-3L-16-3", **stroke(tone.shadow, 0.9)), depth=1.6)


def _butterfly_wing(tone):
    upper = mass("M0 0C-3-14-16-22-24-14C-24-6-12-2 0 0Z", tone, circle(-15, -11, 3.2, WOOL.light), depth=1.5)
    lower = mass("M0 0C-10 2-18 8-14 13C-8 13-3 6 0 0Z", tone, circle(-11, 8, 2, GOLD.light), depth=1.5)
    return lower + upper


def _paper_wing(tone):
    return mass("M0 0L-26-12L-18 2Z", tone, path("M0 0L-22-6", **stroke(tone.shadow, 0.8)),
                path("M-10-3h4v3h-4Z", "#f8f2d0", opacity=0.8), depth=1.2)


_WINGS = ((_leaf_wing, GREEN), (_feather_wing, WOOL), (_bat_wing, VIOLET), (_butterfly_wing, PINK),
          (_feather_wing, BLUE), (_paper_wing, WOOD), (_bat_wing, RED), (_butterfly_wing, TEAL),
          (_feather_wing, GOLD), (_leaf_wing, _tone("#ffe27a", "#ff9dcc", "#9b7ef0")))


def wings(number):
    draw, tone = _WINGS[number - 1]
    far = Tone(mix(tone.light, INK, 0.25), mix(tone.base, INK, 0.25), mix(tone.shadow, INK, 0.25))
    shine = sparkle(-14, -13, 2.4) if number in (9, 10) else ""
    return at(*WING_AT, at(3, -3, draw(far), turn=-22), draw(tone), shine, scale=WING_SCALE)


# Neck and back gear: scarves and such in front of the head's chin; packs, capes and balloons behind it all.
def _scarf(tone):
    """A neckerchief knotted at the front, its two ends fluttering behind."""
    ends = (mass("M-4 0C-9 0-12 3-15 2Q-12 5-8 5Q-5 4-3 2Z", tone, depth=0.8, line=THIN)
            + mass("M-4 1C-8 4-10 8-13 9Q-9 10-6 7Q-4 5-3 3Z", tone, depth=0.8, line=THIN))
    band = mass("M-7-2Q0 2 7-2L6 2Q0 5-6 2Z", tone, depth=0.8, line=THIN)
    return at(*NECK_AT, ends, band, mass(oval(2.6, 2.2, 3, 1.5), tone, depth=0.6, line=THIN))


def _lei():
    flowers = "".join(at(x, 2 + 0.12 * x * x / 3, mass(cloud(2.4, 2.4, 5), tone, depth=0.6, line=THIN)) for x, tone in
                      ((-7, PINK), (-3.5, GOLD), (0, RED), (3.5, WOOL), (7, PINK)))
    return at(*NECK_AT, flowers)


def _medal():
    ribbon = path("M-6-2L-2 6H2L6-2", BLUE.base, **THIN)
    return at(*NECK_AT, ribbon, at(0, 9, mass(oval(4, 4), GOLD, at(0, 0, path(star(2.4, 1.1), GOLD.light)), depth=1,
                                          line=THIN)), sparkle(4, 6, 1.8))


def _bow_tie():
    return at(*NECK_AT, mass("M0 0L-7-4V4Z", RED, depth=0.8, line=THIN), mass("M0 0L7-4V4Z", RED, depth=0.8, line=THIN),
              circle(0, 0, 1.8, RED.shadow, **THIN))


def _goggles():
    lenses = "".join(circle(x, 2, 3.6, TEAL.light, **THIN) + circle(x - 1, 1, 1, WHITE) for x in (-3.5, 3.5))
    return at(*NECK_AT, cord("M-9 1Q0 5 9 1", WOOD.shadow, 1.6), lenses)


def _cape():
    return at(-2, 4, mass("M-4-4C-16-2-24 10-28 16Q-18 12-10 16Q-8 8 4-2Z", RED,
                          path("M-6-1Q-16 6-22 13", **stroke(RED.shadow, 1)), depth=2))


def _backpack():
    return at(-13, 8, mass(rounded(12, 15, 4), WOOD, path(rounded(9, 5, 2, y=3), WOOD.shadow), depth=2),
              cord("M4-6Q9-2 8 4", WOOD.shadow, 1.4))


def _jetpack():
    tanks = "".join(at(x, 0, mass(rounded(7, 17, 3.5), STONE, depth=1.5, line=THIN)) for x in (-4, 4))
    flames = "".join(at(x, 12, mass("M-2.5 0Q0 9 2.5 0Z", ORANGE, depth=0, line=None), ellipse(0, 1, 1.2, 2.2,
                                                                                               GOLD.light))
                     for x in (-4, 4))
    return at(-15, 6, flames, tanks)


def _balloons():
    strings = path("M-9 0Q-12-10-14-22M-9 0Q-7-12-4-24M-9 0Q-16-8-22-16", **stroke(INK, 0.8))
    balls = "".join(at(x, y, mass(oval(5.2, 6), tone, ellipse(-1.6, -2, 1.4, 2, WHITE, opacity=0.7), depth=1.2,
                                  line=THIN)) for x, y, tone in ((-22, -19, GREEN), (-14, -26, RED), (-4, -28, GOLD)))
    return at(-4, 6, strings, balls)


def _kite():
    return at(-18, -8, cord("M8 14Q2 8 0 4", WOOD.base, 0.8, 0.4),
              mass(polygon(((0, -10), (8, 0), (0, 6), (-8, 0))), GOLD, path("M0-10V6M-8 0H8", **stroke(RED.base, 1)),
                   depth=1, line=THIN), turn=-25)


def _rocket():
    flame = mass("M-3 10Q0 20 3 10Z", ORANGE, ellipse(0, 12, 1.2, 2.5, GOLD.light), depth=0, line=None)
    return at(-15, 4, flame, mass("M-4 10V-6Q0-14 4-6V10Z", WOOL, circle(0, -3, 1.8, BLUE.base, **THIN), depth=1.5,
                                  line=THIN), mass("M-4 4L-8 11H-4ZM4 4L8 11H4Z", RED, depth=0, line=THIN))


def _prop_pack():
    blades = (mass("M0 0Q-10-3-14 0Q-10 2 0 0Z", TEAL, depth=0, line=THIN)
              + mass("M0 0Q10 3 14 0Q10-2 0 0Z", TEAL, depth=0, line=THIN))
    return at(-14, 4, mass(rounded(10, 12, 3), ORANGE, depth=1.5, line=THIN), cord("M0-6V-14", STONE.shadow, 1.4),
              at(0, -15, blades, circle(0, 0, 1.6, GOLD.base, **THIN)))


def _umbrella():
    canopy = mass("M-14 0C-14-12 14-12 14 0Q10-3 7 0Q3.5-3 0 0Q-3.5-3-7 0Q-10-3-14 0Z", PINK,
                  path("M0-9V0", **stroke(PINK.shadow, 1)), depth=1.5, line=THIN)
    return at(-10, -6, cord("M0-1V12Q0 15 3 14", WOOD.base, 1.2, 0.6), canopy, turn=-15)


def _halo():
    return at(*HEAD_AT, ellipse(0, -19, 10, 3, "none", **stroke(INK, 3.6)), ellipse(0, -19, 10, 3, "none",
                                                                                  **stroke(GOLD.light, 2)),
              sparkle(9, -22, 2))


def _flag():
    return at(-14, 2, cord("M0 12V-14", WOOD.light, 1.2, 0.7),
              mass("M0-14Q-8-16-14-12Q-8-9 0-7Z", GREEN, at(-7, -11, path(star(2.2, 1), GOLD.light)), depth=1.2,
                   line=THIN))


_GEAR = (lambda: _scarf(RED), _cape, _backpack, _jetpack, _balloons, lambda: _scarf(BLUE), _lei, _kite, _rocket,
         _prop_pack, _umbrella, _halo, _flag, _medal, _bow_tie, _goggles)

SLOTS = {1: (head, 13, LARGE), 2: (hat, 8, SMALL), 3: (body, 10, SMALL), 4: (wings, 10, SMALL), 5: (lambda n: _GEAR[
    n - 1](), 16, LARGE)}

# The middle of each item's drawing on the monkey, item by item, which the shop moves to the middle of its cell:
# the gear and the hats sit all about the monkey. tests/assets/test_shop_icons.py checks that every icon is centred
# and clear of its cell's edges, so a redrawn part that outgrows these shows there.
_MIDDLES = {
    1: ((3, -6),) * 13,
    2: ((5, -18), (3, -15), (6, -16), (3, -17), (3, -17), (-7, -17), (3, -17), (3, -18)),
    3: ((-1, 12),) * 10,
    4: ((-12.5, -0.5), (-13, -1), (-13, -2), (-12, 3), (-13, -1), (-12.5, 2), (-13, -2), (-12, 3), (-13, -1),
        (-12.5, -1)),
    5: ((-4, 13.5), (-14, 10), (-11.5, 8), (-15, 9.5), (-17, -11), (-4, 13.5), (0, 13), (-15, -8), (-15, 6),
        (-14, -1), (-10, -4), (3, -23), (-21, 1), (0, 15.5), (0, 10), (0, 12)),
}
# How much the shop enlarges each slot's drawings: one size for a row, so that its items compare.
_ZOOM = {1: 1.35, 2: 1.3, 3: 1.7, 4: 1.5, 5: 1.45}


def _parts(grid, slots, icons):
    cells = {}
    for slot in slots:
        draw, count, _ = SLOTS[slot]
        for number in range(1, count + 1):
            drawing = draw(number)
            if icons:
                middle_x, middle_y = _MIDDLES[slot][number - 1]
                drawing = at(0, 0, at(-middle_x, -middle_y, drawing), scale=_ZOOM[slot])
            cells[FIRST[slot] + number - 1] = drawing
    return grid.cells(cells)


PICTURES = [
    Picture("_imgKY/KYshGP_chr1", lambda: _parts(SMALL, (2, 3, 4), False)),
    Picture("_imgKY/KYshGP_chr2", lambda: _parts(LARGE, (1, 5), False)),
    Picture("_imgKY/KYshGP_ichr1", lambda: _parts(SMALL, (2, 3, 4), True)),
    Picture("_imgKY/KYshGP_ichr2", lambda: _parts(LARGE, (1, 5), True)),
]


def monkey(outfit, layers):
    """A whole monkey of `outfit` (item per slot), stacked as the game stacks it, for titles and previews."""
    order = sorted(range(1, 6), key=lambda slot: (layers[slot - 1][outfit[slot - 1] - 1], slot))
    return "".join(SLOTS[slot][0](outfit[slot - 1]) for slot in order)


# The layer of each item, slot by slot, as the game's catalogue has them.
LAYERS = ((5,) * 13, (6, 6, 6, 6, 6, 4, 6, 6), (3,) * 10, (2, 4, 2, 2, 2, 4, 4, 2, 2, 4),
          (5, 1, 1, 1, 1, 5, 5, 1, 1, 1, 1, 1, 1, 5, 5, 5))
