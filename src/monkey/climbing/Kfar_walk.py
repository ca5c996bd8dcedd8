"""How a player walks the climbing game's screens: the menu and a climb."""

from screen_walk import Screens, monkey_game_over, monkey_menu_screens


def climbing_screens(drive, app):
    drive.do("tap mode.Classic", "wait 1500")
    drive.shot("how to play")
    drive.do("tap play", "wait 1500")
    drive.shot("start")
    for _ in range(12):
        climbable = [seen["name"] for seen in drive.send("state")["buttons"] if seen["name"].startswith("climbable.")]
        if not climbable:
            break
        drive.do(f"key {climbable[0].split('.')[1]}", "frames 6")  # the lowest row is listed first
    drive.shot("climbing")
    drive.do("tap pas", "wait 600")
    drive.shot("pause")
    drive.do("tap rsm", "wait 3500")
    plain = [seen["name"] for seen in drive.send("state")["buttons"] if seen["name"].startswith("plain.")]
    drive.do(f"key {plain[0].split('.')[1] if plain else 1}", "wait 3000")
    drive.shot("game over")
    monkey_game_over(drive)


SCREENS = Screens((monkey_menu_screens, climbing_screens))
