"""The apps of the studio, and how each one presents itself."""

from dataclasses import dataclass, replace
from functools import partial
from typing import Callable

from ..characters.monkey import FARMER, GUARD, RINGER, SAPPER
from ..characters.sheep import BLUE_BREED, PINK_BREED
from ..kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, RED, TEAL, VIOLET, Tone
from . import mascots, vignettes
from .scenery import DESERT, JUNGLE, MEADOW, NIGHT, SNOW, SWEETS, Land

_MIDNIGHT = Tone("#6468c8", "#414296", "#302c70")


@dataclass(frozen=True)
class App:
    code: str
    family: str
    name: str
    tone: Tone  # Of its name.
    backdrop: Tone  # Of its icon and banner.
    land: Land
    vignette: Callable
    mascot: Callable
    edition: str = ""
    slant: float = 0  # The names of fast games lean forward.
    frame: int = 0  # Of its title and card in the sheep menus: its icon in the family's table of modes.


LAND = App("YRBlia", "Yorbel", "Land", GOLD, BLUE, MEADOW, vignettes.flock, mascots.lamb)
LAND_PINK = replace(LAND, code="YRBliaP", backdrop=PINK, mascot=partial(mascots.lamb, PINK_BREED), edition="PINK")
LAND_BLUE = replace(LAND, code="YRBliaB", backdrop=BLUE, mascot=partial(mascots.lamb, BLUE_BREED), edition="BLUE")

GRAZE = App("Ypol", "Yorbel", "Graze", GREEN, GOLD, MEADOW, vignettes.grazing, mascots.grazer, frame=1)
SAVE = App("Yket", "Yorbel", "Save", PINK, TEAL, SNOW, vignettes.saving, mascots.rescued, frame=2)
DADOR = App("Ydov", "Yorbel", "Dador", GOLD, GREEN, MEADOW, vignettes.chain, mascots.leader, frame=3)
HUNT = App("Yzam", "Yorbel", "Hunt", VIOLET, VIOLET, NIGHT, vignettes.hunting, mascots.hunter, frame=4)
RUN = App("Ytiv", "Yorbel", "Run", TEAL, ORANGE, DESERT, vignettes.running, mascots.runner, slant=10, frame=5)
RACE = App("Ywob", "Yorbel", "Race", BLUE, RED, SWEETS, vignettes.racing, mascots.racer, slant=10, frame=6)
CHARGE = App("Ynuf", "Yorbel", "Charge", ORANGE, _MIDNIGHT, SNOW, vignettes.charging, mascots.rocketeer, slant=10, frame=7)
PUNCH = App("Ylaq", "Yorbel", "Punch", RED, GOLD, DESERT, vignettes.punching, mascots.boxer, frame=8)
MODES = (GRAZE, SAVE, DADOR, HUNT, RUN, RACE, CHARGE, PUNCH)
# Played only in Yorbel Land, after the others.
HARVEST = App("Ysol", "Yorbel", "Harvest", ORANGE, GREEN, MEADOW, vignettes.harvesting, mascots.harvester, frame=15)
# Announced, and not yet to be played: their menus need a title and no more.
ANNOUNCED = tuple(replace(LAND, code=code, name=name, tone=tone, frame=frame) for code, name, tone, frame in (
    ("Yjod", "Shear", PINK, 10), ("Yuct", "Defend", RED, 11), ("Yvaz", "Marathon", TEAL, 12),
    ("Yrin", "Flee", ORANGE, 13), ("Ycep", "Branch", GREEN, 14)))

LURRAK = App("KV", "Kadrip", "Lurrak", RED, ORANGE, DESERT, vignettes.duelling, partial(mascots.ape, GUARD))
DREVNO = App("KY", "Kadrip", "Drevno", GOLD, BLUE, JUNGLE, vignettes.flying, partial(mascots.ape, FARMER))
PASCET = App("Kfar", "Kadrip", "Pascet", ORANGE, GREEN, JUNGLE, vignettes.climbing, partial(mascots.ape, RINGER))
QUEST = App("Kmur2", "Kadrip", "Quest", TEAL, BLUE, JUNGLE, vignettes.climbing, partial(mascots.ape, RINGER))
VEMMO = App("Kbis", "Kadrip", "Vemmo", RED, TEAL, JUNGLE, vignettes.duelling, mascots.swordsman)
DREVNO_PLUS = replace(DREVNO, code="KYP", backdrop=GOLD, edition="PLUS")

# The remaining monkey games are advertised by icon alone.
OTHER_MONKEYS = tuple(
    replace(LURRAK, code=code, backdrop=tone, mascot=partial(mascots.ape, who))
    for code, tone, who in (("Kmu", GREEN, FARMER), ("KmuVex", VIOLET, SAPPER), ("Kzup", TEAL, RINGER)))
