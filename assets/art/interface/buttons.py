"""A theme's button sheet: one atlas that the game cuts on nine grids."""

from functools import partial

from ..characters.pose import STAND, View
from ..characters.sheep import PLAIN, head
from ..kit.palette import GOLD, GREEN, INK, RED, STONE, WHITE, WOOL
from ..kit.shapes import mass, rounded, sparkle
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, circle, path
from . import pictograms as sign
from . import treasure
from .relief import disc, key, relief, silhouette
from .theme import THEMES


def _small(theme):
    ink = theme.pictogram
    mute_mark = relief("M-15 15L15-15", RED, 5, solid=False, fill=RED.base)
    return Grid(48, 48).cells({
        1: disc(48, theme.plain, sign.information(ink)),
        4: disc(48, theme.go, sign.onward(ink)),
        5: disc(48, theme.chance, sign.question(ink)),
        6: disc(48, theme.plain, sign.gear(ink)),
        7: disc(48, theme.again, at(-1, 0, sign.note(ink))),
        8: disc(48, theme.again, sign.speaker(ink)),
        9: disc(48, theme.treat, sign.five_star(GOLD)),
        10: mute_mark,
        11: _bonus(GOLD, RED, treasure.coin()),
        12: _bonus(RED, WOOL, getattr(treasure, theme.second)()),
        15: disc(48, theme.back, sign.gamepad(ink)),
        16: getattr(treasure, theme.second)(),
        17: treasure.coin(),
        18: treasure.gem(),
        19: treasure.price_lock(theme.well, theme.prices_in_coins),
    })


def _bonus(paper, ribbon, prize):
    return at(-1.5, 0, treasure.gift(paper, ribbon), turn=-5) + at(12, 12, prize, scale=0.5)


def _pair(left, right, gap=17):
    return at(-gap, 0, left) + at(gap, 0, right)


def _wide(theme):
    ink = theme.pictogram
    wide = partial(key, 96, 48)
    return Grid(96, 48).cells({
        11: wide(theme.back, at(0, 0.5, sign.back(ink), scale=1.1)),
        12: wide(theme.go, at(0, 0, sign.retry(ink), scale=1.1)),
        13: wide(theme.chance, _pair(sign.retry(ink), at(0, 0, sign.die(ink), turn=12))),
        14: wide(theme.treat, _pair(sign.heart(ink), sign.five_star(GOLD))),
        15: wide(theme.plain, _pair(sign.globe(ink), sign.trophy())),
    })


def _long(theme):
    ink = theme.pictogram
    long = partial(key, 128, 48)
    reward = _pair(sign.film(ink), at(0, 0, treasure.chest(), scale=0.78), 32) + at(0, 0, sign.arrow(GOLD), scale=0.7)
    return Grid(128, 48).cells({
        13: long(theme.plain, _pair(sign.share(ink), sign.speech(ink), 19)),
        14: long(theme.again, reward),
        15: _arcade(theme),
        16: long(theme.label),
    })


def _arcade(theme):
    bulbs = "".join(circle(x, y, 1.7, GOLD.light) for x in range(-48, 49, 12) for y in (-17.5, 13.5))
    reels = (at(x, 0, relief(rounded(15, 17, 2.5), theme.pictogram), at(0, -0.3, symbol, scale=0.5))
             for x, symbol in ((-6, sign.five_star(GOLD)), (15, sign.heart(RED)), (36, sign.five_star(GOLD))))
    return key(128, 48, theme.chance, at(-36, 0, sign.joystick(theme.pictogram), scale=0.95), *reels, markings=bulbs)


def _daily_reward(theme):
    days = "".join(path(rounded(4.4, 4.4, 1, x, y), STONE.base) for x in (-8, 0, 8) for y in (0, 7))
    calendar = (mass(rounded(30, 30, 5), WOOL, path("M-20-20h40v13h-40Z", RED.base), days, depth=2)
                + silhouette("M-7-17v5M7-17v5", INK, 3) + at(5, 5, sign.check(GREEN), scale=0.62))
    return key(128, 64, theme.treat, at(-24, 1, calendar, turn=-7, scale=1.1),
               at(23, 1, treasure.gift(GOLD, RED), turn=6), sparkle(49, -13), sparkle(-50, 12, 3), sparkle(-1, -16, 3))


def _feedback(theme, tone, topic):
    return key(96, 24, tone, at(-23, 0, topic, scale=0.62), at(0, 0, sign.arrow(theme.pictogram), scale=0.48),
               at(23, 0, sign.envelope(theme.pictogram), scale=0.6), corner=9.5)


def _chart_cell(rim, theme):
    return mass(rounded(61, 58, 10), rim, depth=2.5) + path(rounded(54, 50, 7, y=-0.7), theme.well.base)


def _promo_frame(theme):
    return relief(rounded(56, 56, 12), theme.rim, 3.6, solid=False)


def _medium(theme):
    ink = theme.pictogram

    def round_key(tone, pictogram):
        return disc(64, tone, at(0, 0, pictogram, scale=1.35))

    def square_key(tone, pictogram):
        return key(64, 64, tone, at(0, 0, pictogram, scale=1.4))

    return Grid(64, 64).cells({
        33: round_key(theme.go, at(1, 0, sign.play(ink))),
        34: round_key(theme.again, sign.retry(ink)),
        35: round_key(theme.back, sign.home(ink)),
        36: round_key(theme.go, at(1, 0, sign.onward(ink))),
        37: square_key(theme.go, sign.speech(ink)),
        38: square_key(theme.back, sign.envelope(ink)),
        39: square_key(theme.chance, sign.people(ink)),
        40: square_key(theme.again, sign.megaphone(ink)),
        41: _chart_cell(treasure.UNEARNED, theme),
        42: _chart_cell(GOLD, theme),
        43: _promo_frame(theme),
        45: square_key(theme.plain, at(0, 1, head(PLAIN, View.FRONT, STAND), scale=0.85)),
        46: square_key(STONE, sign.person(ink)),
        47: at(0, 0, treasure.prize_star(earned=False), scale=1.35),
        48: at(0, 0, treasure.prize_star(), scale=1.35),
        56: square_key(theme.treat, sign.pencil(ink)),
    })


def _large(theme):
    ink = theme.pictogram
    large = partial(key, 112, 96, corner=28)
    return Grid(112, 96).cells({
        17: large(theme.go, at(1, 0, sign.play(ink), scale=2.2), sparkle(37, -24, 5), sparkle(-36, 22, 3.5)),
        18: large(theme.chance, sign.dice(ink), sparkle(35, 24, 4)),
        20: large(theme.plain, at(0, 0, sign.trophy(), scale=2.4), sparkle(38, 16, 5), sparkle(-36, 20, 3.5)),
    })


def _tiny(theme):
    ink = theme.pictogram

    def tiny(tone, pictogram):
        return disc(32, tone, at(0, 0, pictogram, scale=0.62))

    arrows = {frame: tiny(theme.plain, sign.arrow(ink, turn))
              for frame, turn in ((243, 180), (244, 0), (245, 90), (246, 270))}
    tick = silhouette("M-9 0L-3 7L9-7", WHITE, 11.5) + sign.check(GREEN)
    # The stars of a level in play: one not yet won, and one won.
    stars = {247: at(0, 0, treasure.prize_star(earned=False), scale=0.62), 248: at(0, 0, treasure.prize_star(), scale=0.62)}
    lock = at(0, 0, treasure.padlock(), scale=0.62)
    return Grid(32, 32).cells({241: tiny(theme.plain, sign.pause(ink)), 242: tiny(theme.stop, sign.cross(ink)),
                               **arrows, **stars, 255: lock, 256: tick})


def _sheet(theme):
    return "".join((
        _small(theme), _wide(theme), _long(theme), _medium(theme), _large(theme), _tiny(theme),
        Grid(64, 32).cell(50, key(66, 32, theme.label)),
        Grid(128, 64).cell(15, _daily_reward(theme)),
        Grid(96, 24).cells({45: _feedback(theme, theme.back, sign.ladybird()),
                            50: _feedback(theme, theme.again, sign.bulb())}),
    ))


PICTURES = [Picture(theme.sheet("_btn"), partial(_sheet, theme)) for theme in THEMES]
