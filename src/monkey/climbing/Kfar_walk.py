"""How a player walks the climbing game's screens: the menu and a climb."""

from screen_walk import Screens, monkey_game_over, monkey_menu_screens


def climbing_screens(drive, app):
    drive.do("tap mode.Classic", "wait 1500")
    drive.shot("how to play")
    drive.do("tap play", "wait 1500")
    drive.shot("start")
    # The row to climb is the lowest that has a climbable tile, above the yellow start rows, and the wall brings
    # the next one down to the same place within six frames of a climb.
    climbable = [seen for seen in drive.send("state")["buttons"] if seen["name"].startswith("climbable.")]
    row = max(seen["box"][1] for seen in climbable) if climbable else 0
    for _ in range(12):
        column = climbable_column(drive, row)
        if column is None:
            break
        drive.do(f"key {column}", "frames 6")
    drive.shot("climbing")
    drive.do("tap pas", "wait 600")
    drive.shot("pause")
    drive.do("tap rsm", "wait 4500")
    drive.do(f"key {climbable_column(drive, row) % 4 + 1 if climbable else 1}", "wait 3000")
    drive.shot("game over")
    monkey_game_over(drive)


def climbable_column(drive, row):
    """The column of the climbable tile in the row whose top lies at `row`, if the wall shows one."""
    tiles = [seen for seen in drive.send("state")["buttons"] if seen["name"].startswith("climbable.")]
    if not tiles:
        return None
    return int(min(tiles, key=lambda seen: abs(seen["box"][1] - row))["name"].split(".")[1])


SCREENS = Screens((monkey_menu_screens, climbing_screens))
