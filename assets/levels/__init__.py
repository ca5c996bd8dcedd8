"""The levels of the games."""


def jobs():
    return []
