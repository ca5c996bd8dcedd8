"""Lays the fairground out on its four sheets."""

from itertools import chain

from levels.arcade import tiles
from levels.numbering import extent
from levels.tmx import COLUMNS, FOLDER, TILE

from ..kit.shapes import flood, rounded
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, clipped
from ..worlds.specials import marker
from . import backdrop, gadgets, holders, lights, particles, prizes, rides, stalls
from .paint import PALE


def _paired(ids, drawings):
    return dict(zip(ids, drawings, strict=True))


def _quarters(drawing):
    return [at(-x * TILE / 2, -y * TILE / 2, drawing) for y in (-1, 1) for x in (-1, 1)]


def _cells(tile_set, drawings):
    return Grid(TILE, TILE).cells({tile_set.frame(tile): drawing for tile, drawing in drawings.items()})


def _block(tile_set, block, drawing):
    """`drawing` about the middle of a block of tiles."""
    columns, rows = extent(block)
    (x, y), tile = min(block.items())
    top, left = divmod(tile_set.frame(tile) - 1 - x - y * COLUMNS, COLUMNS)
    return at((left + columns / 2) * TILE, (top + rows / 2) * TILE,
              clipped(rounded(columns * TILE, rows * TILE, 0), drawing))


def _skies():
    rows = ((*sky, at(TILE / 2, 0, cloud), at(-TILE / 2, 0, cloud))
            for sky, cloud in zip(backdrop.skies(), backdrop.clouds(), strict=True))
    return {tile + pattern * tiles.SKY_STRIDE: drawing for pattern, row in enumerate(rows)
            for tile, drawing in _paired((*tiles.SKY, *tiles.CLOUD.values()), row).items()}


def _props():
    patterned = (
        (tiles.BASES, [flood(PALE.light)] * len(tiles.BASES)), (tiles.EDGES, backdrop.fences()),
        (tiles.STAMPS, chain(*backdrop.stamps())), (tiles.BORDERS, chain(*lights.borders())),
        (tiles.NEON_BORDERS, chain(*lights.neon_borders())), (tiles.NEON_BULBS, lights.festoons()),
        (tiles.NEON_FLOATS, lights.floats()), (tiles.NEON_TINIES, lights.tinies()),
        (tiles.NEON_TREES, chain(*map(_quarters, lights.trees()))))
    return _cells(tiles.PROPS, {
        **{tile: drawing for ids, drawings in patterned for tile, drawing in _paired(chain(*ids), drawings).items()},
        **_skies(),
        tiles.REEL: gadgets.reel(),
        tiles.COIN_IN: gadgets.coin_in(used=False),
        tiles.COIN_IN_USED: gadgets.coin_in(used=True),
        tiles.BUTTON: gadgets.button(pressed=False),
        tiles.BUTTON_PRESSED: gadgets.button(pressed=True),
        **{tile: gadgets.knob(step) for step, tile in enumerate(tiles.KNOB)},
        **{tile: gadgets.hatch(way) for way, tile in tiles.HATCHES.items()},
        **_paired(tiles.CRACKS, holders.cracks()),
        **_paired(tiles.WRECKS, holders.wrecks()),
    })


def _editor_marks():
    """Tiles that only a level editor shows: the game replaces them or hides their layer."""
    stand_ins = ((tiles.CAPSULE_CELLS, holders.capsules()), (tiles.BALLOON_CELLS, holders.balloons()),
                 (tiles.BOARD_CELLS, holders.boards()))
    return {**{tile: drawing for cells, drawings in stand_ins for tile, drawing in zip(cells.values(), drawings)},
            **{tile: marker(name, value) for (name, value), tile in tiles.MARKERS.items()}}


def _items():
    return particles.drawing() + _block(tiles.ITEMS, tiles.TRAY, stalls.tray()) + _cells(tiles.ITEMS, {
        **_paired(tiles.PRIZES, prizes.ROWS),
        **_paired(tiles.CHANCES.values(), prizes.CHANCES),
        **_paired(tiles.CAPSULES, holders.capsules()),
        **_paired(tiles.CAPSULE_PRIZES, map(holders.opened, prizes.CAPSULE_ROWS)),
        **_paired(tiles.BALLOONS, holders.balloons()),
        **_paired(tiles.BOARDS, holders.boards()),
        **_paired(tiles.WALL_VEILS, backdrop.wall_veils()),
        **_paired(tiles.TRINKETS, stalls.trinkets()),
        **{tile: gadgets.tube(join) for join, tile in tiles.TUBES.items()},
        **_editor_marks(),
        tiles.OPEN_HATCH: gadgets.hatch(),
        tiles.PAVING_VEIL: backdrop.paving_veil(),
        tiles.SOCKET: gadgets.socket(),
        tiles.CUSHION: gadgets.cushion(),
        tiles.KNOB_BOX: gadgets.knob_box(),
        tiles.SHELF: gadgets.shelf(),
        tiles.BUNTING: stalls.bunting(),
    })


def _stalls():
    blocks = (*tiles.BOOTHS, *tiles.CABINETS, *tiles.JARS, *tiles.SIGNS.values())
    drawings = (*stalls.booths(), *stalls.cabinets(), *stalls.jars(), *map(stalls.sign, tiles.SIGNS))
    return "".join(_block(tiles.STALLS, block, drawing) for block, drawing in zip(blocks, drawings, strict=True))


def _rides():
    skyline = ((tiles.WHEEL, rides.wheel), (tiles.HELTER_SKELTER, rides.helter_skelter),
               (tiles.CAROUSEL, rides.carousel), (tiles.KIOSK, rides.kiosk), (tiles.STRIKER, rides.striker),
               (tiles.BIG_TOP, rides.big_top), (tiles.COASTER, rides.coaster))
    return "".join(_block(tiles.RIDES, block, at(0, extent(block)[1] * TILE / 2, rides.hazy(draw())))
                   for block, draw in skyline)


PICTURES = [Picture(f"{FOLDER}/{tile_set.image.removesuffix('.png')}", draw) for tile_set, draw in (
    (tiles.PROPS, _props), (tiles.ITEMS, _items), (tiles.STALLS, _stalls), (tiles.RIDES, _rides))]
