"""The sound of the games: tunes in ABC, and effects as recipes for a small synthesiser."""

from . import effects, music


def jobs():
    return [*music.jobs("sheep", "_audYRBlia/bgm_"), *effects.jobs()]
