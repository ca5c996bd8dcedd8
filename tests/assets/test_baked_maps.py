"""Opens every baked map as the Tiled editor would: its tile sets and their pictures must be found beside it."""

import os
import unittest
from pathlib import Path
from xml.etree import ElementTree

BAKED = Path(os.environ["QUENDRAL_ASSETS"])
TILE = "42"
OWN_TILES = {"_imgKpuv/Test.tmx": "32"}  # The platformer's test level has tiles of its own size.


def tile_set_files(map_file, root):
    """The file that holds each tile set of a map: the map itself for an embedded one."""
    for tile_set in root.findall("tileset"):
        source = tile_set.get("source")
        yield (map_file.parent / source) if source else map_file, tile_set


class BakedMaps(unittest.TestCase):
    def test_each_map_finds_its_tile_sets_and_their_pictures(self):
        maps = sorted(BAKED.rglob("*.tmx"))
        self.assertTrue(maps, f"no maps in {BAKED}")
        for map_file in maps:
            with self.subTest(map=str(map_file.relative_to(BAKED))):
                root = ElementTree.parse(map_file).getroot()
                tile = OWN_TILES.get(str(map_file.relative_to(BAKED)), TILE)
                self.assertEqual((root.get("orientation"), root.get("tilewidth")), ("orthogonal", tile))
                self.assertTrue(root.findall("tileset"))
                for holder, tile_set in tile_set_files(map_file, root):
                    self.assertTrue(holder.is_file(), holder)
                    if holder != map_file:
                        tile_set = ElementTree.parse(holder).getroot()
                    for picture in tile_set.iter("image"):
                        self.assertTrue((holder.parent / picture.get("source")).is_file(), picture.get("source"))


if __name__ == "__main__":
    unittest.main()
