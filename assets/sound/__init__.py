"""The sound of the games: tunes in ABC, and effects as recipes for a small synthesiser."""

from . import effects, music
from .effects import arcade, climbing, creatures, flying, interface, maker, mishaps, movement, rewards, swipe

SHEEP_FOLDER = "_audYRBlia"
SHEEP_EFFECTS = (arcade, creatures, interface, mishaps, movement, rewards)


def jobs():
    return [
        *music.jobs("sheep", f"{SHEEP_FOLDER}/bgm_"),
        *(job for group in SHEEP_EFFECTS for job in effects.jobs(group, f"{SHEEP_FOLDER}/sfx_")),
        *effects.jobs(maker, "sfx_"),
        *effects.jobs(climbing, "_audKfar/sfx_"),
        *effects.jobs(swipe, "_audKbis/"),
        *effects.jobs(flying, "_audKY/sfx_"),
    ]
