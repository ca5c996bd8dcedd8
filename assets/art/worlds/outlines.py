"""Outlines that run on from tile to tile without a step. The origin is the centre of the tile."""

import math
from itertools import pairwise

from levels.joins import CORNERS
from levels.tmx import TILE

from ..kit.shapes import polygon

HALF = TILE // 2
_PUFF = TILE // 3
_SAMPLE_GAP = 2.0


def area_corners(join, side, top, bottom):
    """The corners, clockwise, of an area that keeps these margins where it ends and overshoots where it joins."""
    corners = []
    for x, y in CORNERS:
        near_x, near_y = x * (HALF - side), y * (HALF - (top if y < 0 else bottom))
        far_x, far_y = x * TILE if (x, 0) in join else near_x, y * TILE if (0, y) in join else near_y
        if (x, 0) in join and (0, y) in join and (x, y) not in join:
            corners += [(far_x, near_y), (near_x, near_y), (near_x, far_y)][::x * y]
        else:
            corners.append((far_x, far_y))
    return corners


def blocky(corners):
    return polygon(_rounded(corners, 5))


def wavy(corners, radius=15, height=0.9):
    """Round and a little uneven. The waves repeat with the tiles."""

    def wave(along):
        angle = math.tau * along / TILE
        return height * (math.sin(angle + 0.8) + 0.5 * math.sin(2 * angle + 2))

    return polygon((x + wave(y), y + wave(x)) for x, y in _rounded(corners, radius))


def puffy(corners):
    """Three puffs to a tile's side. They bulge by 3 points."""
    knots = []
    for before, corner, after in _turns(corners):
        if _is_hollow(before, corner, after) or not _is_in_tile(corner):
            knots.append(corner)
        knots += _knots_between(corner, after)
    arcs = (f"A{math.dist(start, end) * 0.68:.2f} {math.dist(start, end) * 0.68:.2f} 0 0 1 {end[0]} {end[1]}"
            for start, end in pairwise(knots + knots[:1]))
    return f"M{knots[0][0]} {knots[0][1]}{''.join(arcs)}Z"


def _turns(corners):
    return zip(corners[-1:] + corners[:-1], corners, corners[1:] + corners[:1])


def _is_in_tile(point):
    return max(map(abs, point)) <= HALF


def _is_hollow(before, corner, after):
    return (corner[0] - before[0]) * (after[1] - corner[1]) < (corner[1] - before[1]) * (after[0] - corner[0])


def _knots_between(start, end):
    """The points of a level or upright edge at which one puff meets the next."""
    if start[0] != end[0] and start[1] != end[1]:
        return []
    axis = int(start[0] == end[0])
    low, high = sorted((start[axis], end[axis]))
    stops = [stop for stop in range(-HALF - _PUFF, TILE, _PUFF) if low + 3 < stop < high - 3]
    stops.sort(reverse=start[axis] > end[axis])
    return [(start[0], stop) if axis else (stop, start[1]) for stop in stops]


def _towards(start, end, share):
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def _rounded(corners, radius):
    """Closely spaced points around `corners`. A bend ends inside its tile, since the neighbour cannot know of it."""

    def end_of_bend(corner, other):
        point = _towards(corner, other, min(radius / math.dist(corner, other), 0.5))
        return tuple(max(-HALF, min(HALF, value)) for value in point) if _is_in_tile(corner) else point

    bends = [(end_of_bend(corner, before), corner, end_of_bend(corner, after))
             for before, corner, after in _turns(corners)]
    points = []
    for (start, corner, end), (following, _, _) in pairwise(bends + bends[:1]):
        points += [_towards(_towards(start, corner, share), _towards(corner, end, share), share)
                   for share in _shares(start, end)]
        points += [_towards(end, following, share) for share in _shares(end, following)]
    return points


def _shares(start, end):
    count = math.ceil(math.dist(start, end) / _SAMPLE_GAP)
    return [index / count for index in range(count)]
