"""Patterns in the ground. A lawn tells for a cell whether it is mown, or None where the ground grows wild."""


def wild(_x, _y):
    return None


def checks(x, y):
    return (x + y) % 2 == 0


def large_checks(x, y):
    return (x // 2 + y // 2) % 2 == 0


def rows(_x, y):
    return y % 2 == 1


def columns(x, _y):
    return x // 2 % 2 == 0


def slants(x, y):
    return (x + y) // 2 % 2 == 0


def within(lawn, top, bottom):
    """`lawn` in the rows from `top` to `bottom`, and wild ground elsewhere."""
    return lambda x, y: lawn(x, y) if top <= y <= bottom else None
