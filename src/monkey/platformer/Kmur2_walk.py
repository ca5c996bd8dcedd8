"""How a player walks the platformer's screens, which begin with its play."""

from screen_walk import GAME_LIMIT_MS, Screens, monkey_game_over, wave_away


def platformer_screens(drive, app):
    drive.do("wait 1500")
    drive.shot("advertisement")
    drive.do("wait 4500")
    wave_away(drive)
    drive.shot("start")
    pad = next((seen["box"] for seen in drive.send("state")["buttons"] if seen["name"] == "pad"), None)
    if pad:
        right = (pad[2] - 6, (pad[1] + pad[3]) / 2)
        drive.do(f"down {right[0]:.0f} {right[1]:.0f} 1", "frames 40", "tap jump", "frames 20")
        drive.shot("running")
        drive.do("frames 600", f"up {right[0]:.0f} {right[1]:.0f} 1")
    drive.send(f"until enter_menuGameOver {GAME_LIMIT_MS // 4}")
    drive.do("wait 2500")
    drive.shot("game over")
    monkey_game_over(drive)


SCREENS = Screens((platformer_screens,))
