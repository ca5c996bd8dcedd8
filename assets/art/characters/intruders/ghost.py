"""A ghost."""

from ...kit.palette import WOOL, Tone
from ...kit.shapes import mass
from ...kit.svg import at

TONES = (WOOL, Tone("#eaf8ff", "#c8e6fc", "#a3b6ec"), Tone("#f6e9ff", "#e0c8fb", "#b79be6"))


def draw(tone, moment):
    hem = 2 * moment.step
    sheet = (f"M1-21C12-21 17-12 17-2Q24-3 23 2Q22 6 17 7L16 {17 + hem}Q12 20 9 14Q4 {23 - hem}-1 15"
             f"Q-7 {22 + hem}-10 15Q-17 20-22 {14 - hem}Q-16 12-16 5Q-23 3-22-2Q-20-4-15-3C-15-13-10-21 1-21Z")
    return at(0, -moment.step, mass(sheet, tone, depth=4), moment.face(2, -6))
