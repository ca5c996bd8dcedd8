"""How a player walks the climbing game's screens: the menu and a climb."""

from screen_walk import Screens, monkey_game_over, monkey_menu_screens


def climbing_screens(drive, app):
    drive.do("tap mode.Classic", "wait 1500")
    drive.shot("how to play")
    drive.do("tap play", "wait 1500")
    drive.shot("start")
    # The row to climb is the lowest that has a climbable tile, above the yellow start rows, and the wall brings
    # the next one down to the same place within six frames of a climb.
    tiles = climbable_tiles(drive)
    row = max(seen["box"][1] for seen in tiles) if tiles else 0
    for _ in range(12):
        column = climbable_column(drive, row)
        if column is None:
            break
        drive.do(f"key {column}", "frames 6")
    drive.shot("climbing")
    drive.do("tap pas", "wait 600")
    drive.shot("pause")
    drive.do("tap rsm", "wait 4500")
    column = climbable_column(drive, row)
    drive.do(f"key {column % 4 + 1 if column else 1}", "wait 3000")  # a wrong tile ends the climb
    drive.shot("game over")
    monkey_game_over(drive)


def climbable_tiles(drive):
    """The tiles with holds that the wall shows."""
    return [seen for seen in drive.send("state")["buttons"] if seen["name"].startswith("climbable.")]


def climbable_column(drive, row):
    """The column of the climbable tile in the row whose top lies at `row`, if the wall shows one."""
    tiles = climbable_tiles(drive)
    if not tiles:
        return None
    return int(min(tiles, key=lambda seen: abs(seen["box"][1] - row))["name"].split(".")[1])


SCREENS = Screens((monkey_menu_screens, climbing_screens))
