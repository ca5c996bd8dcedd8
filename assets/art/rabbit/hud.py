"""The rabbit's read-out: the sheep's plate, with the crop sign for the crops that are left to eat."""

from ..interface import readouts
from .sheets import play_sheet

PICTURES = [play_sheet("_hud", lambda: readouts.sheet({readouts.sign_frame(readouts.crops): readouts.crops}))]
