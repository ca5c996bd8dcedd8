"""Words set in the studio's alphabet: fat and bouncing for titles, level and fine for small print."""

import math

from ..kit.palette import INK, WHITE
from ..kit.svg import at, define, element, path, stroke
from .alphabet import CAP_HEIGHT, GLYPHS
from .relief import face, silhouette

_TITLE_WEIGHT, _TITLE_GAP = 5.6, 7.9
_PRINT_WEIGHT, _PRINT_GAP = 3.9, 6.6
_LINE, _DROP, _HALO = 1.5, 2.2, 1.7
_INITIAL = 1.14  # How much larger a title's capitals are.


def _layout(text, gap, capitals=1.0):
    """Each glyph with its centre and size, and the whole width. The centres are about x = 0."""
    placed, pen = [], 0
    for letter in text:
        glyph, size = GLYPHS[letter], capitals if letter.isupper() else 1.0
        placed.append((glyph, pen + glyph.width * size / 2, size))
        pen += glyph.width * size + gap * (1 + size) / 2
    width = pen - gap
    return [(glyph, x - width / 2, size) for glyph, x, size in placed], width


def _shading(tone):
    stops = (element("stop", offset=offset, stop_color=colour)
             for offset, colour in ((0.1, tone.light), (0.8, tone.base)))
    return define("linearGradient", *stops, gradientUnits="userSpaceOnUse", x1=0, x2=0, y1=-CAP_HEIGHT, y2=0)


def _glint(glyph):
    """A dab of light where the pen first touches down."""
    return at(-0.6, -1.2, path(glyph.strokes.replace("M", "|M").split("|")[1], stroke_dasharray="1.6 200",
                               stroke_opacity=0.85, **stroke(WHITE, 1.5))) if glyph.strokes else ""


def word(text, *tones, height=CAP_HEIGHT, width=None, slant=0, halo=WHITE):
    """A title centred on the origin, its letters taking `tones` in turn.

    Its capitals are `height` tall, or less if it would be wider than `width` otherwise.
    """
    placed, natural = _layout(text, _TITLE_GAP, _INITIAL)
    inked = _TITLE_WEIGHT + 2 * _LINE
    scale = min(height / CAP_HEIGHT, (width or math.inf) / (natural + inked + 2 * _HALO))

    def every_letter(paint):
        return "".join(at(x, 0.9 * math.cos(index * 2.6), at(-glyph.width / 2, 0, paint(glyph, index)),
                          turn=3.5 * math.sin(index * 2.2 - 1), scale=size)
                       for index, (glyph, x, size) in enumerate(placed))

    def backing(colour, weight):
        flat = every_letter(lambda glyph, _: silhouette(glyph.strokes, colour, weight))
        return flat + at(0.3, _DROP, flat)

    def lit(glyph, index):
        tone = tones[index % len(tones)]
        return face(glyph.strokes, tone, _TITLE_WEIGHT, fill=_shading(tone)) + _glint(glyph)

    layers = (backing(halo, inked + 2 * _HALO) if halo else "", backing(INK, inked), every_letter(lit))
    return at(0, 0, at(0, CAP_HEIGHT / 2 - 0.5, *layers), scale=scale, skew=-slant)


def small_print(text, colour, height, outline=INK):
    """A level line centred on the origin, with capitals `height` tall."""
    placed, _ = _layout(text, _PRINT_GAP)

    def written(ink, weight):
        return "".join(at(x - glyph.width / 2, CAP_HEIGHT / 2, silhouette(glyph.strokes, ink, weight))
                       for glyph, x, _ in placed)

    edge = written(outline, _PRINT_WEIGHT + 5) if outline else ""
    return at(0, 0, edge, written(colour, _PRINT_WEIGHT), scale=height / CAP_HEIGHT)
