"""The tile set of the platformer's test level: a sky in bands, clouds, and floating islands of grass and earth.

Grass lies exactly where the level's surface heights say, so that feet stand on it; the earth is quiet, without an
outline, so that the runner stands out.
"""

from levels import islands

from ..kit.palette import GREEN, WHITE, Tone, mix
from ..kit.shapes import cloud, polygon
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, clipped, ellipse, path, rect

TILE = islands.TILE
HALF = TILE / 2
CELL = Grid(TILE, TILE)
SOIL = Tone("#dcae7e", "#c99066", "#a06d4e")
GRASS = GREEN
SKY_TOP, SKY_BOTTOM = "#6cc3f0", "#e3f6ff"
_BLADES = 5  # Tufts along a tile's edge of grass.
_PALEST_ROW = 19  # From 0: just below the islands' grass.


def _y(height):
    """A height below the tile's top, in the cell's own coordinates."""
    return height - HALF


def _sky(row):
    """Row `row` of the sky, from 0, in one even colour: pale below the islands and deepest half the map away, so
    that the rows meet without a seam where the map wraps."""
    rows = len(islands.SKY)
    away = abs(row - _PALEST_ROW) % rows
    share = 1 - min(away, rows - away) / (rows / 2)
    return rect(-HALF - 1, -HALF - 1, TILE + 2, TILE + 2, mix(SKY_TOP, SKY_BOTTOM, share))


def _cloud(half):
    """One half of a cloud two tiles wide; `half` is -1 for the left and 1 for the right."""
    shape = cloud(27, 10, 7)
    shadow = at(0, 2, path(shape, mix(SKY_BOTTOM, "#9fc9e8", 0.5)))
    return at(-half * HALF, 2, shadow, path(shape, WHITE, opacity=0.92))


def _pebbles(seed):
    spots = ((-9, 3, 2.2), (6, 9, 1.6), (10, -2, 1.3), (-3, 12, 1.8), (-12, 10, 1.2))
    chosen = spots[seed % 3:seed % 3 + 3]
    return "".join(ellipse(x, y, radius, radius * 0.7, mix(SOIL.base, SOIL.shadow, 0.45)) for x, y, radius in chosen)


def _soil(outline, seed=0, shade=None):
    """Earth inside `outline`, with a hard shadow `shade` (x, y) deep along the edges that it faces."""
    if shade is None:
        return path(outline, SOIL.base) + clipped(outline, _pebbles(seed))
    lit = at(-shade[0], -shade[1], path(outline, SOIL.base))
    return path(outline, SOIL.shadow) + clipped(outline, lit, _pebbles(seed))


def _grass(line):
    """A band of turf under the polyline `line` of (x, y), with tufts rising above it."""
    below = [(x, y + 5.5 + 0.8 * ((index % 2) - 0.5)) for index, (x, y) in enumerate(line)]
    band = polygon(line + below[::-1])
    shade = polygon([(x, y + 3) for x, y in line] + below[::-1])
    tufts = ""
    (x0, y0), (x1, y1) = line[0], line[-1]
    for index in range(_BLADES):
        share = (index + 0.5) / _BLADES
        x = x0 + (x1 - x0) * share
        y = _height_on(line, x)
        lean = 1.2 if index % 2 else -1.2
        tufts += path(f"M{x - 2.6:.2f} {y + 0.6:.2f}L{x + lean:.2f} {y - 3.6:.2f}L{x + 2.6:.2f} {y + 0.6:.2f}Z",
                      GRASS.base)
    return path(band, GRASS.base) + path(shade, GRASS.shadow) + tufts + path(
        "M" + "L".join(f"{x:.2f} {y + 0.7:.2f}" for x, y in line), "none", stroke=GRASS.light, stroke_width=1.2,
        stroke_linecap="round")


def _height_on(line, x):
    for (xa, ya), (xb, yb) in zip(line, line[1:]):
        if xa <= x <= xb:
            return ya + (yb - ya) * (x - xa) / (xb - xa)
    return line[-1][1]


def _surface_line(tile, left=-HALF - 1, right=HALF + 1):
    """The tile's ground as a polyline, from its level heights at the segments' edges."""
    points = []
    for step in range(islands.SEGMENTS + 1):
        x = step * 8
        height = islands.height_at(tile, min(max(x, 0), TILE))
        if height is not None:
            points.append((x - HALF, _y(height)))
    points[0] = (max(points[0][0], left) if points[0][0] > -HALF else left, points[0][1])
    points[-1] = (min(points[-1][0], right) if points[-1][0] < HALF else right, points[-1][1])
    return points


def _topped(tile, side="middle", seed=0):
    """Grass over earth; an end of an island curls its turf over a rounded edge of earth."""
    line = _surface_line(tile)
    top = line[0][1]
    bottom = HALF + 1
    if side == "left":
        line[0] = (-8, top)
        earth = (f"M-8 {top:.2f}L{HALF + 1} {line[-1][1]:.2f}V{bottom}H-10"
                 f"C-12 {top + 14:.2f}-14 {top + 6:.2f}-11 {top + 1:.2f}Z")
        lip = path(f"M-7 {top:.2f}C-12 {top:.2f}-14 {top + 4:.2f}-12 {top + 7:.2f}", "none",
                   stroke=GRASS.base, stroke_width=4, stroke_linecap="round")
    elif side == "right":
        line[-1] = (8, top)
        earth = (f"M{-HALF - 1} {line[0][1]:.2f}L8 {top:.2f}C14 {top + 6:.2f}12 {top + 14:.2f}10 {bottom}"
                 f"H{-HALF - 1}Z")
        lip = path(f"M7 {top:.2f}C12 {top:.2f}14 {top + 4:.2f}12 {top + 7:.2f}", "none",
                   stroke=GRASS.base, stroke_width=4, stroke_linecap="round")
    else:
        earth = "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in line) + f"V{bottom}H{line[0][0]:.2f}Z"
        lip = ""
    stones = "".join(ellipse(x, top + 12, 3, 2, mix(SOIL.light, SOIL.base, 0.5)) for x in (-6, 5)) if seed else ""
    shade = {"left": (-2.5, 0), "right": (2.5, 0)}.get(side)
    return _soil(earth, seed, shade) + stones + lip + _grass(line)


def _earth(side, seed=0):
    """The body of an island; its left and right ends bulge a little and round off."""
    if side == "left":
        outline = f"M-10 {-HALF - 1}H{HALF + 1}V{HALF + 1}H-9C-13 8-13-6-10 {-HALF - 1}Z"
    elif side == "right":
        outline = f"M{-HALF - 1} {-HALF - 1}H10C13-6 13 8 9 {HALF + 1}H{-HALF - 1}Z"
    else:
        outline = f"M{-HALF - 1} {-HALF - 1}H{HALF + 1}V{HALF + 1}H{-HALF - 1}Z"
    roots = path("M-4-6Q-1 0-5 6M-1 0Q3 2 4 7", "none", stroke=SOIL.shadow, stroke_width=1.3,
                 stroke_linecap="round") if seed else ""
    shade = {"left": (-2.5, 0), "right": (2.5, 0)}.get(side)
    return _soil(outline, 1 + seed, shade) + roots


def _underside(side):
    """The bottom of an island: earth that ends in a ragged edge, with a root hanging from it."""
    left = {"left": -8, "middle": -HALF - 1, "right": -HALF - 1}[side]
    right = {"left": HALF + 1, "middle": HALF + 1, "right": 8}[side]
    outline = (f"M{left} {-HALF - 1}H{right}" + ("C12 0 6 6 0 7" if side == "right" else f"V2L10 7L4 4L-2 9L-8 5")
               + ("C-6 6-10 0-8" if side == "left" else f"L{left} 3") + f" {-HALF - 1}Z")
    root = path("M2 6Q4 11 1 15", "none", stroke=SOIL.shadow, stroke_width=1.4, stroke_linecap="round")
    return _soil(outline, 2, (0, 3)) + (root if side == "middle" else "")


def _plank(side):
    """A board borne from above, with its ends a segment in at the island's open ends."""
    left = -8 if side == "left" else -HALF - 1
    right = 8 if side == "right" else HALF + 1
    top = _y(islands.HIGH)
    wood = Tone("#f0c48c", "#d69a62", "#a8694a")
    board = f"M{left} {top}H{right}V{top + 7}H{left}Z"
    if side == "left":
        board = f"M{left + 3} {top}H{right}V{top + 7}H{left + 3}Q{left} {top + 7} {left} {top + 3.5}Q{left} {top} {left + 3} {top}Z"
    if side == "right":
        board = f"M{left} {top}H{right - 3}Q{right} {top} {right} {top + 3.5}Q{right} {top + 7} {right - 3} {top + 7}H{left}Z"
    grain = path(f"M{left + 4} {top + 3.5}H{right - 4}", "none", stroke=wood.shadow, stroke_width=0.8, opacity=0.6)
    nails = "".join(ellipse(x, top + 3.5, 0.9, 0.9, "#7a5a4e") for x in (-10, 10) if left < x < right)
    vine = path(f"M{(left + right) / 2 + 3} {top + 7}q2 5-1 9", "none", stroke=GRASS.shadow, stroke_width=1.6,
                stroke_linecap="round")
    return path(board, wood.shadow) + clipped(board, at(0, -1.8, path(board, wood.base))) + grain + nails + vine


def _bush():
    return (ellipse(0, HALF - 8, 12, 8, GRASS.shadow) + ellipse(-4, HALF - 11, 7, 6, GRASS.base)
            + ellipse(5, HALF - 10, 6, 5.5, GRASS.base) + ellipse(-5, HALF - 13, 3, 2, GRASS.light))


def _flowers():
    stems = path(f"M-6 {HALF}V{HALF - 9}M0 {HALF}V{HALF - 12}M6 {HALF}V{HALF - 8}", "none", stroke=GRASS.shadow,
                 stroke_width=1.4)
    heads = "".join(ellipse(x, HALF - height, 2.6, 2.6, colour) + ellipse(x, HALF - height, 1, 1, "#fff09a")
                    for x, height, colour in ((-6, 9, "#ff8fb8"), (0, 12, WHITE), (6, 8, "#ffcf3f")))
    return stems + heads


def _rock():
    stone = Tone("#dcdbe6", "#b7b5c9", "#8d87ab")
    outline = f"M-9 {HALF}C-10 {HALF - 8}-4 {HALF - 12}1 {HALF - 11}C7 {HALF - 10}10 {HALF - 5}9 {HALF}Z"
    return path(outline, stone.shadow) + clipped(outline, at(-1, -2, path(outline, stone.base)))


def _mushrooms():
    cap = Tone("#ff8d84", "#f4566a", "#c93a63")
    return "".join(rect(x - 1.3, HALF - height + 3, 2.6, height - 3, "#fff1dc")
                   + path(f"M{x - size} {HALF - height + 3}Q{x} {HALF - height - size} {x + size} {HALF - height + 3}Z",
                          cap.base) + ellipse(x - 1, HALF - height, 1, 0.8, WHITE)
                   for x, height, size in ((-4, 10, 5), (4, 7, 3.6)))


def _sheet():
    cells = {tile: _sky(band) for band, tile in enumerate(islands.SKY)}
    for left, right in islands.CLOUDS:
        cells[left], cells[right] = _cloud(-1), _cloud(1)
    for side in ("left", "middle", "right"):
        cells[islands.TOP[side]] = _topped(islands.TOP[side], side)
        cells[islands.LOW_TOP[side]] = _topped(islands.LOW_TOP[side], side)
        cells[islands.EARTH[side]] = _earth(side)
        cells[islands.UNDERSIDE[side]] = _underside(side)
        cells[islands.PLANK[side]] = _plank(side)
    cells[islands.TOP["stony"]] = _topped(islands.TOP["stony"], seed=1)
    cells[islands.EARTH["rooted"]] = _earth("middle", seed=1)
    cells[islands.RAMP_UP] = _topped(islands.RAMP_UP)
    cells[islands.RAMP_DOWN] = _topped(islands.RAMP_DOWN)
    cells.update({islands.BUSH: _bush(), islands.FLOWERS: _flowers(), islands.ROCK: _rock(),
                  islands.MUSHROOMS: _mushrooms()})
    return CELL.cells(cells)


PICTURES = [Picture("_imgKpuv/islands", _sheet)]
