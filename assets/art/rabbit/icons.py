"""The rabbit apps' icons, for their desktop entries: the rabbit cheering over the garden, or with a carrot."""

from dataclasses import replace

from ..interface.apps import LAND
from ..interface.icons import SIZE, icon
from ..kit.palette import GREEN, ORANGE
from ..kit.sheet import Picture
from ..kit.svg import at
from . import harvester
from .menus import mascot

# The icon draws a mascot larger than a title does, and the rabbit's ears reach high.
GARDEN = replace(LAND, code="TVNxor", family="Tilvane", name="Garden", tone=GREEN, backdrop=ORANGE,
                 mascot=lambda: at(0, 3, mascot(), scale=0.84))
HARVEST = replace(GARDEN, code="Tbak", name="Harvest", tone=ORANGE, backdrop=GREEN,
                  mascot=lambda: at(0, 3, mascot(pose=harvester.EAT[0]), scale=0.84))


def _picture(app):
    return Picture(f"icons/{app.code}", lambda: at(SIZE / 2, SIZE / 2, icon(app)), SIZE, SIZE)


PICTURES = [_picture(app) for app in (GARDEN, HARVEST)]
