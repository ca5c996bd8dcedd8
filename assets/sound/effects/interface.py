"""Buttons, pages and signals."""

from ..instruments import bell, block, buzzer, chime, phrase, tick, whoosh
from ..synth import crackle, series, sine
from . import Level, effect

FILES = "_audYRBlia/sfx_"


@effect(Level.TOUCH)
def click():
    """A bubble's pop."""
    return sine((480, 900, 1050, 1100), 0.09).struck() + tick(2500, 0.015) * 0.25


@effect(Level.ACTION)
def click_done():
    return tick(3000) * 0.5 + phrase(block, "G5 D6", 0.07, 0.25)


@effect(Level.TOUCH)
def click_buzz():
    return series((buzzer("D3", 0.07), buzzer("D3", 0.1)), 0.1)


@effect(Level.ACTION)
def bgmtest():
    """Short, since the music slider plays it again and again as it moves."""
    return block("G4", 0.18) + block("D5", 0.18) * 0.6


@effect(Level.ACTION)
def countdown():
    return (sine("A5", 0.2) + sine("A6", 0.2) * 0.2).faded(0.004, 0.12)


@effect(Level.REWARD)
def notice():
    return phrase(chime, "E6 C6", 0.16, 0.8)


@effect(Level.REWARD)
def ring():
    """The hand bell that opens a wave and calls time."""
    return series(((bell("G6", 0.7) + bell(1590, 0.5) * 0.4) * force for force in (1, 0.6, 0.9, 0.55, 0.8)), 0.085)


def _page(sweep, seconds, seed):
    rustle = crackle(seconds, 900, seed).bandpass(4200, 1) * (1, 0.6, 0)
    return whoosh(sweep, seconds, seed) + rustle * 0.5 + tick(900, 0.05, seed).at(seconds * 0.8) * 0.7


@effect(Level.BUSY, ((1500, 3600), 0.16, 1), ((3200, 2400, 1300), 0.21, 2))
def flippage(sweep, seconds, seed):
    return _page(sweep, seconds, seed)


@effect(Level.BUSY)
def flippageL():
    """Leafing through many pages."""
    return series((_page((1400 + 200 * page, 3400), 0.13, page) for page in range(7)), 0.075)
