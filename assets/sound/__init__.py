"""The sound of the games."""


def jobs():
    return []
