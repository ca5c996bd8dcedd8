"""The ways in which a tile can join its neighbours. A join is a frozenset of the steps that lead to its own kind."""

from itertools import combinations

LEFT, UP, RIGHT, DOWN = SIDES = ((-1, 0), (0, -1), (1, 0), (0, 1))
CORNERS = ((-1, -1), (1, -1), (1, 1), (-1, 1))  # Clockwise from the top left.
ALL_ROUND = frozenset(SIDES + CORNERS)


def step(cell, way):
    return cell[0] + way[0], cell[1] + way[1]


def neighbours(cell):
    return [step(cell, side) for side in SIDES]


def area_join(ways):
    """The join of a tile in an area such as a pond: a corner counts only between two joined sides."""
    return frozenset((x, y) for x, y in ways if (x, y) in SIDES or ((x, 0) in ways and (0, y) in ways))


def _subsets(ways):
    return [frozenset(chosen) for size in range(len(ways) + 1) for chosen in combinations(ways, size)]


LINE_JOINS = _subsets(SIDES)  # 16, for fences.
CORNER_JOINS = _subsets(CORNERS)[1:]  # 15, for patches whose rim runs through the middle of cells.
AREA_JOINS = [ways for ways in _subsets(SIDES + CORNERS) if area_join(ways) == ways]  # 47.
