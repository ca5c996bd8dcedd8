"""The props sheet: decorations, obstacles, hedges, fences, landmarks and the maker's logo."""

from levels import tiles
from levels.joins import DOWN, LEFT, RIGHT, UP
from levels.tmx import TILE

from ..kit.palette import GOLD, INK, LINE, WHITE, WOOD, Tone
from ..kit.shapes import mass
from ..kit.svg import at, clipped, ellipse, group, path, rect
from .logo import logo
from .motifs import ball, inked, spread
from .outlines import HALF, area_corners, blocky

_SHADOW_OPACITY = 0.22
_BED = ((-10, -11, 1.15), (9, -9), (-1, 0, 1.2), (-12, 9), (11, 10, 1.15))  # Where the flowers of a bed stand.
_OFF_CENTRE = ((-4, 3), (5, -3), (0, 0), (3, 5), (-5, -4))  # Keeps scattered decorations from lining up.


def drawings(theme):
    """By tile id."""
    ground = theme.ground
    return {
        **{tile: at(*_OFF_CENTRE[tile % len(_OFF_CENTRE)], decoration)
           for tile, decoration in zip(tiles.DECORATIONS, theme.decorations, strict=True)},
        **{tile: _flower_bed(theme.flowers, tile) for tile in tiles.FLOWER_BEDS},
        **{tile: _shadow(ground, 14.5, 18, 5.5) + obstacle
           for tile, obstacle in zip(tiles.OBSTACLES, theme.obstacles, strict=True)},
        tiles.FLAG: _shadow(ground, 15, 10, 4) + _flag(),
        **{tile: _hedge(theme, join, tile) for join, tile in tiles.HEDGE.items()},
        **{tile: _fence(theme, join) for join, tile in tiles.FENCE.items()},
        **_cut(tiles.TREE, at(HALF, HALF, _shadow(ground, 33, 29, 7.5), theme.tree)),
        **_cut(tiles.HOUSE, at(HALF, HALF, _shadow(ground, 33, 39, 7.5), theme.house)),
        **_cut(tiles.LOGO, logo(ground)),
    }


def _cut(block, drawing):
    """The tiles of a drawing whose origin is the centre of the block's first tile."""
    return {tile: at(-x * TILE, -y * TILE, drawing) for (x, y), tile in block.items()}


def _shadow(ground, y, radius_x, radius_y):
    return ellipse(0, y, radius_x, radius_y, ground.shade, opacity=_SHADOW_OPACITY)


def _flower_bed(flowers, variant):
    bed = "".join(spread(flowers[(variant + index) % len(flowers)], place) for index, place in enumerate(_BED))
    return at(0, 0, bed, scale=(-1 if variant % 2 else 1, 1))


def _flag():
    checks = "".join(rect(-7 + 6 * column, -19 + 6 * row, 6, 6, INK)
                     for column in range(5) for row in range(4) if (column + row) % 2)
    cloth = mass("M-7-15Q0-19 6-15T18-15V0Q12 4 6 0T-7 0Z", Tone(WHITE, WHITE, "#dfcfe6"), checks, depth=2)
    return cloth + inked("M-7 15V-15", WOOD.light, 2.6) + ball(-7, -16.5, 2.8, 2.8, GOLD)


def _hedge(theme, join, variant):
    """Where cap and body are of one shape they make one silhouette; otherwise the cap overhangs, with its own line."""
    hedge = theme.hedge
    is_one_mass = hedge.cap_outline is hedge.body_outline
    body = hedge.body_outline(area_corners(join, 5, 6 if is_one_mass else 12, 5))
    cap = hedge.cap_outline(area_corners(join, 5, 6, 16))
    lit = hedge.cap_outline(area_corners(join, 5, 6, 19.5))
    return (path(blocky(area_corners(join, 2.5, 12, 0.5)), theme.ground.shade, opacity=_SHADOW_OPACITY)
            + path(body, hedge.body.base) + clipped(body, hedge.body_marks) + path(body, **LINE)
            + path(cap, hedge.cap.shadow)
            + clipped(cap, path(lit, hedge.cap.base), hedge.cap_marks[variant % len(hedge.cap_marks)])
            + path(body if is_one_mass else cap, **LINE))


def _fence(theme, join):
    fence = theme.fence
    across = [x for side, x in ((LEFT, -TILE), (RIGHT, 0)) if side in join]
    shadow = group(ellipse(0, 14, 8.5, 4, theme.ground.shade),
                   *(rect(x, 12, TILE, 3.5, theme.ground.shade) for x in across), opacity=_SHADOW_OPACITY)
    return (shadow + (at(0, -TILE, fence.rail_end_on) if UP in join else "")
            + spread(fence.rails, *((x, 0) for x in across))
            + fence.post + (fence.rail_end_on if DOWN in join else ""))
