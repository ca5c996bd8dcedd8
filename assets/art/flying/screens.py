"""The flying game's screens: its lettered titles, the get-ready card, the result panel, the difficulty plates, the
edition's badge and offer, the medals, and the shop's previews of the worlds.

"_ttl": 512 by 128, 1 the logo; 512 by 64, 3 get ready, 4 game over, 6 the leaderboard. "_frm": 192 by 192, 1 the
get-ready card; 192 by 128, 2 the offer's picture; 128 by 64, 11 the offer's button; 128 by 32, 25 to 28 the
difficulties and 32 the badge; 256 by 256, 4 the result panel. "_itm": 96 by 64, 36 to 40 no medal to crystal.
"_bgs1": 256 by 128, frame k a preview of world k.
"""

from ..interface.frames import panel, sunburst
from ..interface.lettering import word
from ..interface.relief import key
from ..interface.theme import JUNGLE
from ..interface.treasure import gem
from ..kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, STONE, TEAL, VIOLET, WHITE, WOOD, WOOL, Tone, mix
from ..kit.shapes import cloud, mass, oval, polygon, rounded, sparkle, star
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, circle, clipped, ellipse, linear, path, rect, stroke
from .parts import LAYERS, monkey
from .worlds import WORLDS

_BANNER, _HEADING = Grid(512, 128), Grid(512, 64)
_CARD, _OFFER, _OFFER_KEY, _PLATE, _PANEL = Grid(192, 192), Grid(192, 128), Grid(128, 64), Grid(128, 32), Grid(256, 256)
_MEDAL, _PREVIEW = Grid(96, 64), Grid(256, 128)

HERO = (1, 4, 1, 1, 1)  # the monkey of the titles, in its propeller cap
CRYSTAL = Tone("#e8fbff", "#9fe6ff", "#6fb3ee")
BRONZE = Tone("#f5c290", "#d68a52", "#a85f3c")
SILVER = Tone("#ffffff", "#d5dbe8", "#9aa5c0")


def _flier(scale=1.0, turn=-12):
    return at(0, 0, monkey(HERO, LAYERS), scale=scale, turn=turn)


def _trail(length):
    return "".join(path(f"M{-length + 10 * i} {y}H{-18 - 4 * i}", **stroke(WHITE, 3), opacity=0.7)
                   for i, y in enumerate((-6, 2, 10)))


def _logo():
    title = word("Kadrip", GOLD, ORANGE, height=34, width=250)
    subtitle = word("Drevno", BLUE, TEAL, height=30, width=220)
    puffs = at(-200, 34, path(cloud(40, 16, 7), WHITE, opacity=0.85)) + at(205, -20, path(cloud(30, 12, 6), WHITE,
                                                                                            opacity=0.8))
    return (puffs + at(-170, 4, _trail(60), _flier(2.1)) + at(40, -24, title) + at(70, 28, subtitle)
            + at(200, 30, mass(star(11, 5), GOLD, depth=1.5)) + at(-60, -48, mass(star(7, 3), PINK, depth=1)))


def _get_ready_card():
    board = mass(rounded(176, 176, 26), Tone("#fffaf0", "#fff1dc", "#e8d4c0"), depth=4, line=stroke(INK, 2.4))
    monkey_up = at(-30, -22, _flier(1.7, -20), path("M-40 20Q-48 0-40-20", **stroke(WHITE, 3)))
    arrow = mass("M0-22L12-6H5V14H-5V-6H-12Z", GREEN, depth=1.5, line=stroke(INK, 1.8))
    finger = at(38, 44, mass("M-6 14V-10Q-6-16 0-16Q6-16 6-10V0L14 2Q20 4 18 12L14 24H-4Z", Tone(
        "#ffe3c4", "#f9bf98", "#e8a585"), depth=1.5, line=stroke(INK, 1.8)))
    rings = "".join(circle(38, 28, radius, "none", **stroke(ORANGE.base, 2.4), opacity=opacity)
                    for radius, opacity in ((10, 0.9), (17, 0.5)))
    return board + at(30, -30, arrow) + monkey_up + rings + finger + at(-36, 58, word("Tap!", ORANGE, GOLD, height=18))


def _result_panel():
    well = path(rounded(92, 100, 14, x=-56, y=-26), mix(JUNGLE.well.base, JUNGLE.board.base, 0.4))
    lines = path(rounded(96, 40, 10, x=52, y=-52), JUNGLE.well.base, opacity=0.55) + path(
        rounded(96, 40, 10, x=52, y=8), JUNGLE.well.base, opacity=0.55)
    purse = path(rounded(216, 28, 12, y=40), JUNGLE.well.base, opacity=0.55)
    return panel(JUNGLE, 250, 250, scenery=well + lines + purse)


_LEVELS = (("Easy", GREEN), ("Normal", BLUE), ("Hard", ORANGE), ("Crazy", RED))


def _plate(name, tone, pips):
    dots = "".join(at(-47 + 10.5 * index, 0.5, mass(star(5.8, 2.6), GOLD if index < pips else STONE, depth=0.8,
                                                     line=stroke(INK, 1))) for index in range(4))
    return key(128, 32, tone, at(25, 1, word(name, WOOL, height=13, width=54, halo=INK)), dots)


def _badge():
    ribbon = mass("M-58-12H58L50 0L58 12H-58L-50 0Z", Tone("#ffe89a", "#ffcf3f", "#e29a2e"), depth=2,
                  line=stroke(INK, 1.8))
    return ribbon + word("PLUS", RED, ORANGE, height=14, width=70, halo=WHITE) + sparkle(-40, -4, 3) + sparkle(40, 4, 3)


def _offer_key():
    return key(128, 64, Tone("#ffe89a", "#ffcf3f", "#e29a2e"), at(0, 2, word("Get PLUS", RED, ORANGE, height=15,
                                                                            width=96, halo=WHITE)))


def _offer_picture():
    glow = sunburst(GOLD.light, 70, opacity=0.3)
    worlds = "".join(at(x, 24, clipped(rounded(44, 30, 6), at(-22, -15 - 300 * 0.14, WORLDS[index].scene(0),
                                                              scale=0.14)),
                        path(rounded(44, 30, 6), **stroke(INK, 1.6))) for index, x in ((5, -52), (6, 0), (7, 52)))
    return glow + worlds + at(0, -30, _flier(1.4)) + at(46, -38, gem(), scale=0.6) + at(-50, -34, gem(), scale=0.45)


def _medal(tone, rim, emblem):
    ribbon = path("M-10-30L-2-6H2L10-30Z", RED.base, **stroke(INK, 1.4)) + path("M-10-30H10", **stroke(BLUE.base, 4))
    disc = mass(oval(20, 20, 0, 8), tone, circle(0, 8, 14, "none", **stroke(rim, 2)), emblem, depth=2.6,
                line=stroke(INK, 2))
    return ribbon + disc + sparkle(-10, -2, 3.5)


def _medals():
    empty = circle(0, 8, 20, "none", **stroke(mix(INK, WHITE, 0.55), 3), stroke_dasharray="6 5")
    return {36: empty,
            37: _medal(BRONZE, BRONZE.shadow, at(0, 8, mass(star(8, 4), BRONZE, depth=0.6, line=stroke(INK, 1)))),
            38: _medal(SILVER, SILVER.shadow, at(0, 8, mass(star(8, 4), SILVER, depth=0.6, line=stroke(INK, 1)))),
            39: _medal(GOLD, GOLD.shadow, at(0, 8, mass(star(9, 4.2), GOLD, depth=0.6, line=stroke(INK, 1)))),
            40: at(0, 0, sunburst(CRYSTAL.light, 32, opacity=0.5), _medal(CRYSTAL, BLUE.base, at(0, 9, gem(), scale=0.5)))}


def _preview(world):
    """The lower part of the world as play shows it, from content y 290 down, at 0.8."""
    frame = rounded(248, 120, 12)
    shown = at(-128, -64 - 290 * 0.8, world.scene(0), scale=0.8)
    return clipped(frame, shown) + path(frame, **stroke(INK, 3))


def _titles():
    return (_BANNER.cell(1, _logo()) + _HEADING.cell(3, word("Get Ready!", GOLD, ORANGE, height=30))
            + _HEADING.cell(4, word("Game Over", RED, ORANGE, height=30))
            + _HEADING.cell(6, word("Leaderboard", ORANGE, GOLD, height=27)))


def _frames():
    return (_CARD.cell(1, _get_ready_card()) + _OFFER.cell(2, _offer_picture()) + _OFFER_KEY.cell(11, _offer_key())
            + _PLATE.cells({25 + index: _plate(name, tone, index + 1) for index, (name, tone) in enumerate(_LEVELS)})
            + _PLATE.cell(32, _badge()) + _PANEL.cell(4, _result_panel()))


PICTURES = [
    Picture("_imgKY/KYshUI_ttl", _titles),
    Picture("_imgKY/KYshUI_frm", _frames),
    Picture("_imgKY/KYshGP_itm", lambda: _MEDAL.cells(_medals())),
    Picture("_imgKY/KYshUI_bgs1", lambda: _PREVIEW.cells({n: _preview(w) for n, w in enumerate(WORLDS, 1)})),
]
