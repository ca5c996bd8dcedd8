"""The capsule machine's lines, played by the game's rules to find rooms that cannot be emptied.

Play ends only when the chances are spent or no capsule is left on a line, and a chance is spent only by a drop. So a
capsule that a knob has moved and that can never drop would hold the player in the room for good.
"""

import math
from dataclasses import dataclass

from ..joins import DOWN, LEFT, RIGHT, UP, step
from ..tmx import Layer
from .room import gadgets

WAYS = {"u": UP, "d": DOWN, "l": LEFT, "r": RIGHT}
_DROPS, _BURSTS = 0.25, 0.05  # Shares of the turns.
_BURSTING_TURNS = 40  # Bombs run out, so they cannot be relied on to free a capsule.
_MOST_TURNS = 5000


@dataclass(eq=False)
class Capsule:
    cell: tuple
    is_mobile: bool = False


def ray(tile_map, knob):
    """The cells that `knob` serves: from the one next to it to the edge of the map."""
    way = WAYS.get(tile_map.properties_at(Layer.SPAWN_MARKERS, knob).get("cmdmv"))
    cells = [knob]
    while way and step(cells[-1], way) in tile_map:
        cells.append(step(cells[-1], way))
    return cells[1:]


class Line:
    """A knob's capsules. Places count along its ray from 0."""

    def __init__(self, knob, cells, filled, unclaimed):
        """Takes its cells out of `unclaimed`. Its exit is the nearest of those, or else the nearest that is filled."""
        self.knob, self.cells = knob, cells
        exits = [place for among in (unclaimed, filled) for place, cell in enumerate(cells) if cell in among]
        # A line that starts empty is left with row or column 0 for its exit.
        self.exit = exits[0] if exits else math.inf if cells and cells[0] < knob else -math.inf
        unclaimed.difference_update(cells)

    def gather(self, capsules):
        gathered = [(self.cells.index(capsule.cell), capsule) for capsule in capsules if capsule.cell in self.cells]
        for _, capsule in gathered:
            capsule.is_mobile = True
        return gathered

    def turn(self, capsules, may_drop):
        gathered = self.gather(capsules)
        if not gathered:
            return
        far_end = max(place for place, _ in gathered)
        nearer = [self.knob, *self.cells]
        for place, capsule in gathered:
            capsule.cell = nearer[place] if place > self.exit else self.cells[far_end]
        place, nearest = min(gathered, key=lambda entry: entry[0])
        if may_drop and place == self.exit:
            capsules.remove(nearest)


def can_be_emptied(tile_map, filled, dice):
    """Plays one game at random, with capsules on the cells `filled` and bombs that throw them about."""
    unclaimed = set(filled)
    lines = [Line(knob, ray(tile_map, knob), filled, unclaimed) for knob in gadgets(tile_map, "knob")]
    capsules = [Capsule(cell) for cell in sorted(filled)]
    for turn in range(_MOST_TURNS):
        for line in lines:
            line.gather(capsules)
        if not any(capsule.is_mobile for capsule in capsules):
            return True
        free = sorted(filled - unclaimed - {capsule.cell for capsule in capsules})
        if free and turn < _BURSTING_TURNS and dice.random() < _BURSTS:
            dice.choice(capsules).cell = dice.choice(free)
        dice.choice(lines).turn(capsules, dice.random() < _DROPS)
    return False
