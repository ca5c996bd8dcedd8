"""Raised things: the chunky key under every button, and the rounded relief of pictograms and letters."""

from ..kit.palette import INK, WHITE, mix
from ..kit.shapes import rounded
from ..kit.svg import at, clipped, ellipse, linear, path, stroke

MARGIN = 2  # Points left clear round a button, its outline included.


def relief(outline, tone, weight=2.0, solid=True, line=1.3, fill=None):
    """`outline` drawn `weight` thick (and filled, if `solid`) as one silhouette with a shaded underside."""
    return silhouette(outline, INK, weight + 2 * line, solid) + face(outline, tone, weight, solid, fill)


def silhouette(outline, colour, weight, solid=False):
    return path(outline, colour if solid else "none", **stroke(colour, float(weight)))


def face(outline, tone, weight, solid=False, fill=None):
    """A relief without its ink line. The lit pass is thinner and sits higher, which bares the shadow below it."""
    depth = min(weight, 1.6) if solid else weight * 0.27
    lit = silhouette(outline, fill or tone.light, weight - depth, solid)
    return silhouette(outline, tone.shadow, weight, solid) + at(-0.1 * depth, -depth / 2, lit)


def key(width, height, tone, *content, corner=None, markings=""):
    """A button that fills a cell of `width` by `height`, with `content` centred on its top face."""
    width, height = width - 2 * MARGIN - 1, height - 2 * MARGIN - 1
    corner = corner or round(height * 0.33, 1)
    lip = min(height * 0.11, 7.0)
    body = rounded(width, height, corner)
    top = rounded(width, height, corner, y=-lip)
    lit = mix(tone.light, tone.base, 0.25)
    shine = rounded(width - 6, height * 0.42, min(corner - 3, height * 0.21), y=3 - height * 0.29)
    glint = at(corner * 0.5 - width / 2 + 1, corner * 0.42 - height / 2 + 1,
               ellipse(0, 0, corner * 0.2, corner * 0.09, WHITE, opacity=0.9), turn=-40)
    return (path(body, tone.shadow)
            + clipped(body, path(top, linear(lit, tone.base, tone.base)), clipped(top, markings),
                      path(shine, WHITE, fill_opacity=0.2), glint)
            + path(body, **stroke(INK, 2.4 if height > 60 else 1.9)) + at(0, -lip / 2, *content))


def disc(size, tone, *content):
    """A round button."""
    return key(size, size, tone, *content, corner=(size - 2 * MARGIN - 1) / 2)
