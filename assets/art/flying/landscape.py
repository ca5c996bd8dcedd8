"""Painters of the flying game's strips. Each fills a band 512 points wide that repeats sideways without a seam:
every shape is placed on a period of 512 and drawn again one period to each side, and the band clips it.

A painter takes the band's height and draws about the band's centre, y down. Strips have no outlines, as
backdrops in the house style do; the farther a strip, the paler and the less contrast.
"""

import math
import random

from ..kit.palette import INK, WHITE, mix
from ..kit.shapes import cloud, oval, polygon, rounded
from ..kit.svg import at, circle, ellipse, linear, path, rect, stroke

WIDTH = 512
HALF = WIDTH / 2


def wrapped(x, drawing):
    """`drawing` at `x` and one period to either side."""
    return "".join(at(x + shift, 0, drawing) for shift in (-WIDTH, 0, WIDTH))


def wave(x, harmonics, seed):
    """A height that repeats every 512 points: a sum of whole harmonics with seeded phases."""
    chance = random.Random(seed)
    phases = [chance.random() * math.tau for _ in harmonics]
    return sum(weight * math.sin(math.tau * number * x / WIDTH + phase)
               for (number, weight), phase in zip(harmonics, phases))


def ridge(top, depth, amplitude, colour, seed, harmonics=((2, 0.6), (3, 0.3), (7, 0.1)), bottom=None):
    """A silhouette whose edge runs about `top`, filled down to `bottom` (the band's foot by default)."""
    foot = bottom if bottom is not None else depth
    points = " ".join(f"L{x} {top - amplitude * wave(x, harmonics, seed):.1f}" for x in range(-264, 265, 8))
    return path(f"M-264 {foot}{points}L264 {foot}Z", colour)


def scatter(count, seed, jitter=0.4):
    """`count` x positions spread evenly over a period, each moved a little."""
    chance = random.Random(seed)
    step = WIDTH / count
    return [(-HALF + step * (index + 0.5 + jitter * (chance.random() - 0.5)), chance) for index in range(count)]


def canopy(top, depth, tone, count, seed, size=30, trunk=None):
    """A row of round-topped trees: trunks from the band's foot, and puffed crowns in two shades."""
    drawing = ""
    for x, chance in scatter(count, seed):
        height = top + chance.uniform(-10, 10)
        radius = size * chance.uniform(0.8, 1.15)
        crown = cloud(radius, radius * 0.78, 7, turn=chance.random())
        tree = ""
        if trunk:
            tree += path(f"M-3 {depth}L-2 {height}H2L3 {depth}Z", trunk)
        tree += at(0, height, path(crown, tone[2]), at(-2, -4, path(crown, tone[1]), scale=0.9),
                   at(-radius * 0.3, -radius * 0.35, path(cloud(radius * 0.4, radius * 0.3, 5), tone[0]), ))
        drawing += wrapped(x, tree)
    return drawing


def bushes(top, depth, tone, count, seed, size=18):
    drawing = ""
    for x, chance in scatter(count, seed, 0.8):
        radius = size * chance.uniform(0.7, 1.3)
        blob = cloud(radius, radius * 0.7, 6, turn=chance.random())
        drawing += wrapped(x, at(0, top + chance.uniform(-4, 4), path(blob, tone[1]),
                                 at(-radius * 0.25, -radius * 0.3, path(cloud(radius * 0.45, radius * 0.3, 5), tone[0]))))
    return path(f"M-264 {depth}V{top + 6}H264V{depth}Z", tone[1]) + drawing


def ground(surface, depth, grass, soil, seed, stones="#00000022", tufts=True):
    """Earth from `surface` down: a lip of grass with a lit edge, soil with pebbles, and tufts on top."""
    lip = ridge(surface, depth, 2, grass[1], seed, ((8, 0.6), (13, 0.4)))
    edge = ridge(surface + 1, depth, 2, grass[0], seed, ((8, 0.6), (13, 0.4)), bottom=surface + 4)
    earth = ridge(surface + 9, depth, 2.5, soil[1], seed + 1, ((5, 0.7), (11, 0.3)))
    band = ridge(surface + 24, depth, 4, soil[2], seed + 2, ((3, 0.6), (9, 0.4)))
    pebbles = "".join(wrapped(x, ellipse(0, surface + chance.uniform(14, 50), chance.uniform(2, 5), chance.uniform(1.2, 3),
                                          stones)) for x, chance in scatter(14, seed + 3, 0.9))
    blades = ""
    if tufts:
        for x, chance in scatter(22, seed + 4, 0.9):
            blades += wrapped(x, path(f"M-4 {surface + 2}L-2 {surface - 6}L0 {surface + 1}L2 {surface - 8}L4 {surface + 2}Z",
                                      grass[0]))
    return lip + earth + band + pebbles + edge + blades


def clouds(count, seed, band, colour=WHITE, opacity=0.9, size=26):
    """Flat-bottomed clouds between `band`[0] and `band`[1]."""
    drawing = ""
    for x, chance in scatter(count, seed, 0.7):
        radius = size * chance.uniform(0.7, 1.3)
        y = chance.uniform(*band)
        puff = cloud(radius, radius * 0.42, 7, turn=chance.random())
        drawing += wrapped(x, at(0, y, path(puff, mix(colour, INK, 0.08), opacity=opacity * 0.6),
                                 at(-2, -2, path(puff, colour, opacity=opacity))))
    return drawing


def pines(top, depth, tone, count, seed, snow=None, size=24):
    drawing = ""
    for x, chance in scatter(count, seed, 0.6):
        height = size * chance.uniform(1.6, 2.3)
        width = size * chance.uniform(0.7, 0.9)
        base = depth
        peak = top + chance.uniform(-8, 8)
        tiers = ""
        for tier in range(3):
            y0 = peak + (base - peak) * tier / 3.2
            y1 = y0 + (base - peak) * 0.5
            spread = width * (0.45 + 0.28 * tier)
            tiers += path(polygon(((0, y0), (spread, y1), (-spread, y1))), tone[1 + (tier % 2)])
            if snow:
                tiers += path(polygon(((0, y0), (spread * 0.45, y0 + (y1 - y0) * 0.45), (0, y0 + (y1 - y0) * 0.3),
                                       (-spread * 0.45, y0 + (y1 - y0) * 0.45))), snow)
        drawing += wrapped(x, path(f"M-2 {base}V{peak + height * 0.3}H2V{base}Z", tone[2]) + tiers)
    return drawing


def palms(depth, tone, trunk, count, seed, size=1.0):
    drawing = ""
    for x, chance in scatter(count, seed, 0.6):
        lean = chance.uniform(-14, 14)
        height = 70 * size * chance.uniform(0.8, 1.1)
        top = (lean, depth - height)
        stem = path(f"M-3 {depth}Q{lean * 0.3} {depth - height / 2} {top[0] - 2} {top[1]}H{top[0] + 2}"
                    f"Q{lean * 0.3 + 4} {depth - height / 2} 3 {depth}Z", trunk)
        fronds = "".join(at(top[0], top[1], path("M0 0Q14-10 30 2Q16-3 0 3Z", tone[1 + index % 2]),
                            turn=angle) for index, angle in enumerate((-160, -120, -60, -20, 20, 200)))
        drawing += wrapped(x, stem + fronds + circle(top[0], top[1] + 2, 3, trunk))
    return drawing


def vines(depth, tone, count, seed):
    """Vines that hang from the top edge, with leaves; most of the band stays clear."""
    drawing = path(f"M-264 {-depth}V{-depth + 8}" + "".join(f"Q{x + 16} {-depth + 16} {x + 32} {-depth + 8}"
                                                            for x in range(-264, 264, 32)) + f"V{-depth}Z", tone[2])
    for x, chance in scatter(count, seed, 0.8):
        length = chance.uniform(20, depth * 1.6)
        line = f"M0 {-depth}Q{chance.uniform(-8, 8)} {-depth + length / 2} 0 {-depth + length}"
        leaves = "".join(at(0, -depth + length * share, path("M0 0Q6-6 11 0Q6 5 0 0Z", tone[index % 2]),
                            turn=180 * (index % 2) + chance.uniform(-20, 20))
                         for index, share in enumerate((0.3, 0.55, 0.8, 1.0)))
        drawing += wrapped(x, path(line, **stroke(tone[2], 2.2)) + leaves)
    return drawing


def windows(top, depth, wall, glow_colour, count, seed):
    """A skyline of little houses on stilts, with lit windows."""
    drawing = ""
    for x, chance in scatter(count, seed, 0.5):
        width, height = chance.uniform(26, 40), chance.uniform(24, 44)
        roof = top + chance.uniform(-6, 10)
        house = (path(f"M{-width / 2} {depth}V{roof}L0 {roof - 14}L{width / 2} {roof}V{depth}Z", wall)
                 + rect(-4, roof + 8, 8, 8, glow_colour, corner=1.5) + rect(-width / 2 + 4, roof + 20, 6, 7, glow_colour,
                                                                            corner=1.5, opacity=0.8))
        drawing += wrapped(x, house)
    return drawing


def stars(count, seed, band, colour=WHITE):
    return "".join(wrapped(x, circle(0, chance.uniform(*band), chance.uniform(0.6, 1.6), colour,
                                     opacity=chance.uniform(0.5, 1))) for x, chance in scatter(count, seed, 1.0))


def dunes(top, depth, tone, seed):
    return (ridge(top, depth, 10, tone[2], seed, ((1, 0.5), (2, 0.3), (4, 0.2)))
            + ridge(top + 6, depth, 8, tone[1], seed + 5, ((2, 0.6), (3, 0.4)))
            + ridge(top + 10, depth, 5, tone[0], seed + 9, ((3, 0.5), (5, 0.5)), bottom=top + 14))


def sky(height, colours):
    return rect(-224, -height / 2, 448, height, linear(*colours))


def sun(x, y, radius, colour, halo=0.35):
    return circle(x, y, radius * 2.2, colour, opacity=halo * 0.4) + circle(x, y, radius * 1.5, colour,
                                                                           opacity=halo) + circle(x, y, radius, colour)
