"""The clearing where the fighter stands its ground, seen from above: a trodden sand ring in the jungle floor,
with a rope on posts round it. Quiet ground without outlines, so that the bodies stand out."""

import math
import random

from ..kit.palette import GREEN, GROUND_SHADOW, WOOD
from ..kit.shapes import cloud
from ..kit.sheet import Picture
from ..kit.svg import at, circle, ellipse, linear, path, rect, stroke

WIDTH, HEIGHT = 400, 720
RING = (200, 440, 150)  # Centre and radius: the fighter stands at its heart, 100 points below the screen's.
SAND, SAND_DARK, SAND_LIGHT = "#f3d9a4", "#e2bf83", "#fbe9c4"
MOSS, MOSS_DARK, MOSS_LIGHT = "#7fc45a", "#5ea54a", "#a3d878"


def _floor(chance):
    tufts = "".join(at(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT),
                       path("M-4 0Q-3-6-1-8M0 0Q0-7 1-10M3 0Q4-5 6-7", **stroke(MOSS_DARK, 1.6)),
                       scale=chance.uniform(0.8, 1.4)) for _ in range(70))
    patches = "".join(ellipse(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), chance.uniform(18, 40),
                              chance.uniform(10, 22), MOSS_LIGHT, opacity=0.45) for _ in range(24))
    return rect(0, 0, WIDTH, HEIGHT, linear(MOSS_LIGHT, MOSS, MOSS)) + patches + tufts


def _ring(chance):
    x, y, radius = RING
    pebbles = "".join(ellipse(x + chance.uniform(-0.8, 0.8) * radius, y + chance.uniform(-0.8, 0.8) * radius,
                              chance.uniform(1.5, 3.5), chance.uniform(1, 2.5), SAND_DARK)
                      for _ in range(40))
    rakes = "".join(circle(x, y, r, **stroke(SAND_DARK, 1.2), opacity=0.6) for r in (38, 70, 102))
    return (circle(x, y + 6, radius + 6, GROUND_SHADOW, opacity=0.18) + circle(x, y, radius, SAND_DARK)
            + circle(x, y - 2, radius - 4, SAND) + ellipse(x - 40, y - 60, 70, 40, SAND_LIGHT, opacity=0.6)
            + rakes + pebbles)


def _posts():
    x, y, radius = RING
    corners = [(x + (radius + 12) * math.cos(math.radians(a)), y + (radius + 12) * math.sin(math.radians(a)))
               for a in range(0, 360, 45)]
    rope = "".join(path(f"M{ax:.1f} {ay:.1f}Q{(ax + bx) / 2 + (x - (ax + bx) / 2) * 0.06:.1f} "
                        f"{(ay + by) / 2 + (y - (ay + by) / 2) * 0.06:.1f} {bx:.1f} {by:.1f}",
                        **stroke("#c8503c", 3.2)) for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]))
    posts = "".join(circle(px + 1.5, py + 3, 7, GROUND_SHADOW, opacity=0.3) + circle(px, py, 7, WOOD.shadow)
                    + circle(px - 1, py - 1, 5.2, WOOD.base) + circle(px - 2, py - 2, 2.4, WOOD.light)
                    for px, py in corners)
    return rope + posts


def _bushes(chance):
    spots = [(20, 120), (380, 90), (-10, 330), (410, 300), (15, 640), (390, 680), (200, -10), (110, 40),
             (300, 30), (60, 720), (330, 730)]

    def bush(x, y, scale):
        turn = chance.uniform(0, 6)
        return at(x, y, ellipse(4, 10, 44, 26, GROUND_SHADOW, opacity=0.25), path(cloud(48, 34, 7, turn), GREEN.shadow),
                  at(-4, -5, path(cloud(40, 28, 6, turn + 1), GREEN.base)),
                  at(-12, -12, path(cloud(20, 13, 4, turn), GREEN.light), opacity=0.85), scale=scale)

    return "".join(bush(x, y, chance.uniform(0.8, 1.2)) for x, y in spots)


def arena():
    chance = random.Random(11)
    return _floor(chance) + _ring(chance) + _posts() + _bushes(chance)


PICTURES = [Picture("_imgKbis/arena", arena, WIDTH, HEIGHT)]
