"""The 64 areas from which the grazing and hunting modes pick the four quarters of a level."""

from . import rules, sketch

COUNT = 64
WIDTH, HEIGHT = 16, 10
GRADES = 4
LOGO_CORNER = (10, 9)
PLACES = ((0, 0), (WIDTH, 0), (0, HEIGHT), (WIDTH, HEIGHT))  # Of the quarters, from the first.


def graded(sketches, number, cleared):
    """The sketch of area `number`. Every grade goes through all sketches, turned another way and with more obstacles.

    A digit above the grade becomes `cleared`.
    """
    passes, index = divmod(number - 1, COUNT // GRADES)
    rows = sketch.replaced(sketches[index], {str(digit): sketch.OBSTACLE if digit <= passes + 1 else cleared
                                             for digit in range(2, GRADES + 1)})
    return _turned(rows, across=passes % 2 == 1, down=passes >= 2)


def _turned(rows, across, down):
    """Mirrors a sketch, and clears what that brings onto the logo."""
    left, top = LOGO_CORNER
    above, beside = rows[:top - 1], rows[top - 1:]
    if down:  # The logo's rows stay at the bottom; the rim row stays at the top.
        above = above[:1] + sketch.mirrored(above[1:], down=True)
    rows = sketch.mirrored(above + beside, across=across)
    return rows[:top - 1] + [row[:left - 1] + row[left - 1:].replace(sketch.OBSTACLE, sketch.OPEN)
                             for row in rows[top - 1:]]


def check(tile_map):
    rules.require_size(tile_map, WIDTH, HEIGHT)
    rules.require_open_area(tile_map)
    rules.require_room_for_logo(tile_map, LOGO_CORNER)
