"""How a player walks the sword-swipe game's screens: the menu and a game."""

from screen_walk import Screens, monkey_game_over, monkey_menu_screens


def swipe_game_screens(drive, app):
    drive.do("tap play", "wait 1500")
    drive.shot("start")
    drive.do("down 160 300")
    for step in range(1, 11):  # the sword follows the finger frame by frame, so the stroke takes some
        drive.do(f"move {160 + 8 * step} {300 - 10 * step}", "frames 2")
    drive.do("up 240 200", "frames 10")
    drive.shot("swing")
    for _ in range(40):  # the foe comes on until it strikes
        if drive.can_tap("retry"):
            break
        drive.do("wait 500")
    drive.do("wait 1000")
    drive.shot("game over")
    monkey_game_over(drive)


SCREENS = Screens((monkey_menu_screens, swipe_game_screens))
