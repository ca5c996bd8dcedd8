"""The rabbit, a friend of the sheep: it peeps out among the moles, rides in the races and flies the balloon."""

from ..kit.palette import THIN, WHITE, Tone
from ..kit.shapes import blush, cord, mass, oval
from ..kit.svg import at, ellipse, path
from .face import FINE, button_nose, eyes, mouth

SNOW = Tone("#ffffff", "#fbf3f4", "#dccfe8")
COATS = (SNOW, Tone("#ffe9f1", "#ffcfe0", "#eba5c8"), Tone("#fff9dc", "#ffecb0", "#efc795"),
         Tone("#f0f6ff", "#d6e4fa", "#b0b6e4"))

_SKULL = "M0-10C7-10 11-6 12.5 1C14 8 8 10.5 0 10.5S-14 8-12.5 1C-11-6-7-10 0-10Z"
_EAR = "M-2.6 2C-6-6-5-16 0-17C5-16 6-6 2.6 2Z"


def _ear(coat, x, turn):
    return at(x, -7.5, mass(_EAR, coat, ellipse(0, -8, 1.7, 5.6, "#ffa9bd"), depth=0), turn=turn)


def head(coat=SNOW, look="open", voice="smile", ears=(-10, 10), turned=0.0):
    """Centred on the face. `ears` are their angles from upright; `turned` shifts the features to the right."""
    teeth = path("M-1.3 6.5V9H1.3V6.5", WHITE, **FINE) if voice == "smile" else ""
    return (_ear(coat, -5, ears[0]) + _ear(coat, 5, ears[1]) + mass(_SKULL, coat, depth=1.6)
            + blush(turned - 8.3, 4.8) + blush(0.5 * turned + 8.3, 4.8) + eyes(look, turned, 0.5, 11)
            + at(turned, 0, teeth) + button_nose(turned, 3.2, "#f27d98") + mouth(voice, turned, 5.5))


def arm(coat, outline):
    return cord(outline, coat.base, 3.6)


def bunny(coat=SNOW, scarf=None, hurt=False, waving=False):
    """Sitting up on y = 26, with the tips of its ears at y = -26."""
    feet = "".join(mass(oval(5, 3, x, 23), coat, depth=1.2, line=THIN) for x in (-7.5, 7.5))
    body = mass("M0 3C9 3 12.5 12 12 19Q11 25 0 25T-12 19C-12.5 12-9 3 0 3Z", coat, depth=2.5)
    if hurt:
        tears = "".join(at(x, 3.5, path("M0 0Q2.4 4 0 5.5Q-2.4 4 0 0Z", "#9bdcff", **FINE)) for x in (-8.5, 8.5))
        skull = at(0, 2, head(coat, "squeezed", "wail", (-62, 48)), tears, turn=-7, scale=1.08)
        arms = arm(coat, "M-9 15L-16 11") + arm(coat, "M9 15L16 11")
    else:
        skull = at(0, 0.5, head(coat, "happy" if waving else "open", "laugh" if waving else "smile",
                                (-12, 30 if waving else 10)), scale=1.08)
        arms = arm(coat, "M-9 14L-4.5 17.5") + arm(coat, "M9 15L17 10" if waving else "M9 14L4.5 17.5")
    return body + feet + (cord("M-8 11.5Q0 15.5 8 11.5", scarf, 2.6) if scarf else "") + arms + skull
