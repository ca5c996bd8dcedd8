"""The flying game's shop shows each part alone in a frame: the baked icon sheets hold every part whole and centred."""

import os
import struct
import unittest
import zlib
from pathlib import Path

BAKED = Path(os.environ["QUENDRAL_ASSETS"])
MARGIN = 1  # points of clear sheet at least between an icon and the edges of its cell
OFF_CENTRE = 2.5  # points at most between the middle of an icon and that of its cell

# Sheet, cell size in points, and the frames that the shop shows: the first of a slot and its count (13 heads and 16
# pieces of gear on the large sheet; 8 hats, 10 bodies and 10 wings on the small one).
SHEETS = (("_imgKY/KYshGP_ichr2.png", 64, ((1, 13), (33, 16))),
          ("_imgKY/KYshGP_ichr1.png", 48, ((71, 8), (1, 10), (41, 10))))


def _paeth(left, up, up_left):
    guess = left + up - up_left
    near_left, near_up, near_up_left = abs(guess - left), abs(guess - up), abs(guess - up_left)
    if near_left <= near_up and near_left <= near_up_left:
        return left
    return up if near_up <= near_up_left else up_left


def alpha_rows(file):
    """The alpha channel of an 8-bit RGBA PNG, a bytes object a row."""
    data = file.read_bytes()
    position, packed, width, height = 8, b"", 0, 0
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert (depth, colour) == (8, 6), f"{file.name} is not 8-bit RGBA"
        elif kind == b"IDAT":
            packed += body
    raw, stride = zlib.decompress(packed), width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left, up_left = (line[i - 4], previous[i - 4]) if i >= 4 else (0, 0)
            up = previous[i]
            line[i] = (line[i] + (0, left, up, (left + up) // 2, _paeth(left, up, up_left))[kind]) & 255
        rows.append(bytes(line[3::4]))
        previous = line
    return rows


def extent(rows, left, top, size):
    """The box [x0, y0, x1, y1) of the drawn pixels in a cell, relative to its corner, or None when it is empty."""
    drawn = [(x, y) for y in range(size) for x in range(size) if rows[top + y][left + x]]
    if not drawn:
        return None
    xs, ys = [x for x, _ in drawn], [y for _, y in drawn]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


class ShopIcons(unittest.TestCase):
    def test_each_icon_is_whole_and_centred_in_its_cell(self):
        for sheet, size, slots in SHEETS:
            rows = alpha_rows(BAKED / sheet)
            per_row = len(rows) // size
            for first, count in slots:
                for frame in range(first, first + count):
                    with self.subTest(sheet=sheet, frame=frame):
                        row, column = divmod(frame - 1, per_row)
                        box = extent(rows, column * size, row * size, size)
                        self.assertIsNotNone(box)
                        x0, y0, x1, y1 = box
                        self.assertGreaterEqual(min(x0, y0, size - x1, size - y1), MARGIN, box)
                        self.assertLessEqual(abs((x0 + x1) / 2 - size / 2), OFF_CENTRE, box)
                        self.assertLessEqual(abs((y0 + y1) / 2 - size / 2), OFF_CENTRE, box)


if __name__ == "__main__":
    unittest.main()
