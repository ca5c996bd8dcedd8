"""Tile sets and maps, and their files as the Tiled editor saves them."""

import base64
import struct
import zlib
from dataclasses import dataclass, field
from enum import IntEnum
from xml.etree import ElementTree
from xml.etree.ElementTree import Element, SubElement

from baker.job import Refused, text_job

FOLDER = "_imgYRBlia"
TILE = 42  # Points.
IMAGE = 512  # Points, each way.
COLUMNS = IMAGE // TILE
TILES_IN_SET = COLUMNS * COLUMNS


class Layer(IntEnum):
    """The game addresses layers by these numbers."""

    GROUND = 1
    DECORATION = 2
    WALLS = 3
    ACTORS = 4
    RAISED = 5
    CANOPY = 6
    PROP_MARKERS = 7
    SPAWN_MARKERS = 8
    CHECKPOINTS = 9


HIDDEN_LAYERS = (Layer.PROP_MARKERS, Layer.SPAWN_MARKERS, Layer.CHECKPOINTS)


@dataclass(frozen=True)
class TileSet:
    """A sheet of 12 x 12 tiles. `properties` is keyed by tile id; `image` lies beside the maps."""

    name: str
    first_id: int
    image: str
    properties: dict = field(default_factory=dict)
    folder: str = FOLDER

    @property
    def file_name(self):
        return f"{self.name}.tsx"

    def __contains__(self, tile):
        return 1 <= self.frame(tile) <= TILES_IN_SET

    def frame(self, tile):
        """The frame of the sheet, counted from 1, that shows the tile id `tile`."""
        return tile - self.first_id + 1

    def job(self):
        return text_job(f"{self.folder}/{self.file_name}", self._text)

    def _text(self):
        root = _element("tileset", version="1.8", name=self.name, tilewidth=TILE, tileheight=TILE,
                        tilecount=TILES_IN_SET, columns=COLUMNS)
        root.append(_element("image", source=self.image, width=IMAGE, height=IMAGE))
        for tile, properties in sorted(self.properties.items()):
            _add_properties(SubElement(root, "tile", id=str(tile - self.first_id)), properties)
        return _document(root)


class TileMap:
    """Nine layers of tile ids. A cell is (column, row), counted from 1; tile 0 is no tile.

    `layers` is the family's enumeration of them, and `hidden` those that the game reads but never draws.
    """

    def __init__(self, width, height, tile_sets, layers=Layer, hidden=HIDDEN_LAYERS, **properties):
        self.width, self.height = width, height
        self.tile_sets = tile_sets
        self.properties = properties
        self.layers, self.hidden = layers, hidden
        self._layers = {layer: {} for layer in layers}
        self.objects = []  # MapObject, in the order that the game meets them.

    def cells(self):
        """All cells, row by row."""
        return box(1, 1, self.width, self.height)

    def __contains__(self, cell):
        return 1 <= cell[0] <= self.width and 1 <= cell[1] <= self.height

    def put(self, layer, cell, tile):
        if cell not in self:
            raise Refused(f"tile {tile} at {cell} lies outside the map")
        self._layers[layer][cell] = tile

    def tile(self, layer, cell):
        return self._layers[layer].get(cell, 0)

    def properties_at(self, layer, cell):
        tile = self.tile(layer, cell)
        return next((tile_set.properties.get(tile, {}) for tile_set in self.tile_sets if tile in tile_set), {})

    def find(self, layer, name, value=None):
        """The cells whose tile on `layer` has the property `name`, with `value` if one is given."""
        found = ((cell, self.properties_at(layer, cell).get(name)) for cell in self._layers[layer])
        return {cell for cell, held in found if held is not None and value in (None, held)}

    def text(self):
        root = _element("map", version="1.8", orientation="orthogonal", renderorder="right-down", width=self.width,
                        height=self.height, tilewidth=TILE, tileheight=TILE, infinite=0,
                        nextlayerid=len(self.layers) + 1 + bool(self.objects), nextobjectid=len(self.objects) + 1)
        _add_properties(root, self.properties)
        root.extend(_element("tileset", firstgid=each.first_id, source=each.file_name) for each in self.tile_sets)
        root.extend(self._layer_element(layer) for layer in self.layers)
        if self.objects:
            root.append(self._object_group())
        return _document(root)

    def _object_group(self):
        group = _element("objectgroup", id=len(self.layers) + 1, name="objects")
        for number, placed in enumerate(self.objects, 1):
            element = SubElement(group, "object", id=str(number), name=placed.name, x=_number(placed.x),
                                 y=_number(placed.y))
            _add_properties(element, placed.properties)
        return group

    def _layer_element(self, layer):
        element = _element("layer", id=layer.value, name=layer.name.lower().replace("_", " "), width=self.width,
                           height=self.height)
        if layer in self.hidden:
            element.set("visible", "0")
        tiles = [self.tile(layer, cell) for cell in self.cells()]
        packed = zlib.compress(struct.pack(f"<{len(tiles)}I", *tiles))
        SubElement(element, "data", encoding="base64", compression="zlib").text = base64.b64encode(packed).decode()
        return element


@dataclass(frozen=True)
class MapObject:
    """A point of the map that the Tiled editor places freely, in points from the map's top left."""

    name: str
    x: float
    y: float
    properties: dict = field(default_factory=dict)


def map_job(name, build, check, folder=FOLDER):
    """The job for the file `name`.tmx. `build` makes the TileMap, and `check` raises Refused if it is unfit."""

    def source():
        tile_map = build()
        check(tile_map)
        return tile_map.text()

    return text_job(f"{folder}/{name}.tmx", source)


def box(left, top, right, bottom):
    """The cells of a rectangle, its edges included, row by row."""
    return [(x, y) for y in range(top, bottom + 1) for x in range(left, right + 1)]


def _number(value):
    return str(int(value)) if float(value).is_integer() else str(value)


def _element(tag, **attributes):
    return Element(tag, {name: str(value) for name, value in attributes.items()})


def _add_properties(parent, properties):
    if properties:
        SubElement(parent, "properties").extend(
            _element("property", name=name, value=value) for name, value in properties.items())


def _document(root):
    ElementTree.indent(root, " ")
    return f'<?xml version="1.0" encoding="UTF-8"?>\n{ElementTree.tostring(root, encoding="unicode")}\n'
