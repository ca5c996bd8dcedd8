"""Lays the tiles out on their sheets."""

from functools import partial

from levels import tiles
from levels.tmx import FOLDER, TILE

from ..kit.sheet import Grid, Picture
from . import ground, items, props, specials
from .desert import DESERT
from .meadow import MEADOW
from .snow import SNOWFIELD
from .sweets import SWEETS

THEMES = (MEADOW, DESERT, SNOWFIELD, SWEETS)


def tile_sheet(name, tile_set, drawings):
    """The picture of `tile_set`. `drawings` returns a dict of tile id to drawing."""
    return Picture(f"{FOLDER}/{name}", lambda: Grid(TILE, TILE).cells(
        {tile_set.frame(tile): drawing for tile, drawing in drawings().items()}))


def _themed_sheets(number, theme):
    return (tile_sheet(f"YRBliashWD_wld{number}", tiles.WORLD, partial(ground.drawings, theme.ground)),
            tile_sheet(f"YRBliashWD_pp{number}", tiles.PROPS, partial(props.drawings, theme)),
            tile_sheet(f"YRBliashGP_itm{number}", tiles.ITEMS, partial(items.drawings, theme)))


PICTURES = [tile_sheet("YRBliashGP_itmEX1", tiles.SPECIALS, specials.drawings),
            *(sheet for number, theme in enumerate(THEMES, 1) for sheet in _themed_sheets(number, theme))]
