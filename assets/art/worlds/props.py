"""The props sheet: decorations, obstacles, hedges, fences, landmarks and the maker's logo."""

from levels import tiles
from levels.joins import DOWN, LEFT, RIGHT, UP
from levels.tmx import TILE

from ..kit.palette import GOLD, INK, LINE, WHITE, WOOD, Tone
from ..kit.shapes import cloud, cord, mass
from ..kit.svg import at, clipped, ellipse, group, path, rect
from .logo import logo
from .motifs import ball, spread
from .outlines import HALF, area_corners, blocky

_SHADOW_OPACITY = 0.22
_PICKET_GAP = TILE / 3
_DECORATION_SCALE = 1.4
_BED = ((-10, -10, 1.5), (10, -9, 1.35), (0, 0, 1.65), (-11, 9, 1.3), (10, 10, 1.5))  # Where a bed's flowers stand.
_OFF_CENTRE = ((-4, 3), (5, -3), (0, 0), (3, 5), (-5, -4))  # Keeps scattered decorations from lining up.


def drawings(theme):
    """By tile id."""
    ground = theme.ground
    return {
        **{tile: at(*_OFF_CENTRE[tile % len(_OFF_CENTRE)], decoration, scale=_DECORATION_SCALE)
           for tile, decoration in zip(tiles.DECORATIONS, theme.decorations, strict=True)},
        **{tile: _flower_bed(theme, tile) for tile in tiles.FLOWER_BEDS},
        **{tile: shadow(ground, 14.5, 18, 5.5) + obstacle
           for tile, obstacle in zip(tiles.OBSTACLES, theme.obstacles, strict=True)},
        tiles.FLAG: shadow(ground, 15, 10, 4) + _flag(),
        **{tile: hedge(theme, join, tile) for join, tile in tiles.HEDGE.items()},
        **{tile: _fence(theme, join) for join, tile in tiles.FENCE.items()},
        **_cut(tiles.TREE, at(HALF, HALF, shadow(ground, 33, 29, 7.5), theme.tree)),
        **_cut(tiles.HOUSE, at(HALF, HALF, shadow(ground, 33, 39, 7.5), theme.house)),
        **_cut(tiles.LOGO, logo(ground)),
    }


def _cut(block, drawing):
    """The tiles of a drawing whose origin is the centre of the block's first tile."""
    return {tile: at(-x * TILE, -y * TILE, drawing) for (x, y), tile in block.items()}


def shadow(ground, y, radius_x, radius_y):
    return ellipse(0, y, radius_x, radius_y, ground.shade, opacity=_SHADOW_OPACITY)


def _flower_bed(theme, variant):
    bed = at(0, 2, path(cloud(17.5, 15.5, 9), theme.ground.shade, opacity=0.12))
    flowers = "".join(spread(theme.flowers[(variant + index) % len(theme.flowers)], place)
                      for index, place in enumerate(_BED))
    return at(0, 0, bed, flowers, scale=(-1 if variant % 2 else 1, 1))


def _flag():
    checks = "".join(rect(-7 + 6 * column, -19 + 6 * row, 6, 6, INK)
                     for column in range(5) for row in range(4) if (column + row) % 2)
    cloth = mass("M-7-15Q0-19 6-15T18-15V0Q12 4 6 0T-7 0Z", Tone(WHITE, WHITE, "#dfcfe6"), checks, depth=2)
    return cloth + cord("M-7 15V-15", WOOD.light, 2.6) + ball(-7, -16.5, 2.8, 2.8, GOLD)


def hedge(theme, join, variant):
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
    """A rail seen end on would read as a chain, so a fence that runs up the screen is a close row of posts."""
    fence, shade = theme.fence, theme.ground.shade
    across = [x for side, x in ((LEFT, -TILE), (RIGHT, 0)) if side in join]
    behind = [(0, y) for y in (-2 * _PICKET_GAP, -_PICKET_GAP) if UP in join]
    before = [(0, y) for y in (_PICKET_GAP, 2 * _PICKET_GAP) if DOWN in join]
    shadow = group(spread(ellipse(0, 14, 10, 4.5, shade), (0, 0), *behind, *before),
                   *(rect(x, 12, TILE, 3.5, shade) for x in across), opacity=_SHADOW_OPACITY)
    return (shadow + spread(fence.post, *behind) + spread(fence.rails, *((x, 0) for x in across))
            + spread(fence.post, (0, 0), *before))
