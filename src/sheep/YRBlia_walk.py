"""How a player walks the sheep apps' screens: the menu, the way to a level, a game and the arcade."""

import random

from screen_walk import GAME_LIMIT_MS, Screens, pause_screens, side_menu_screens


ARCADE_LIMIT_MS = 120_000


def menu_screens(drive, app):
    drive.do("wait 1500")
    drive.shot("language")
    drive.do(f"tap language.{drive.language}", "wait 2500")
    drive.shot("menu")
    drive.do("tap name", "frames 20")
    drive.shot("name field")
    drive.do("tap 240 300", "tap daily", "wait 1500")
    drive.shot("daily reward")
    drive.do("tap ok", "wait 1200")
    drive.shot("reminder question")
    drive.do("tap message.3", "wait 1000")
    drive.shot("menu, reward taken")
    side_menu_screens(drive)
    drive.do("tap card.1", "wait 1000")
    drive.shot("card picked")
    drive.do("wait 2500", "tap leaderboard", "wait 1000")
    drive.shot("leaderboard")
    drive.do("tap back", "wait 1000")


def selection_screens(drive, app):
    drive.do("tap play", "wait 700")
    if app.chooses_mode:
        drive.shot("modes")
        drive.do("tap mode.Ypol", "wait 200", "tap mode.Ydov", "wait 200", "tap mode.Ydov", "wait 700")
    drive.shot("themes")
    drive.do("tap theme.5", "wait 400")
    drive.shot("theme locked")
    drive.do("tap theme.1", "wait 700")
    drive.shot("levels")
    drive.do(*(f"tap level.{number}" for number in range(2, 9)), "wait 300")  # until the purse runs short
    drive.shot("level too dear")
    drive.do("tap level.1", "wait 2500")


def play_screens(drive, app):
    drive.shot("how to play")
    drive.do("tap ok", "wait 1500")
    drive.shot("start")
    drive.do("swipe r", "wait 700")  # Early, before a snake that goes its own way meets a wall.
    drive.shot("play")
    pause_screens(drive)
    whim = random.Random(1)
    for _ in range(GAME_LIMIT_MS // 5000):
        if drive.send("until enter_menuGameOver 5000")["ok"]:
            break
        drive.send("swipe " + whim.choice("udlr"))
    drive.do("wait 4000")
    drive.shot("game over")
    drive.do("tap share", "wait 700")
    drive.shot("share")
    drive.do("tap share.close", "wait 500", "tap menu", "wait 1500")


def arcade_screens(drive, app):
    drive.do("tap arcade", "wait 1500")
    drive.shot("arcade, how to play")
    drive.do("tap ok", "wait 1000")
    drive.shot("arcade, start")
    drive.do("tap 240 160", "wait 1500")
    drive.shot("arcade")
    whim = random.Random(2)
    for _ in range(ARCADE_LIMIT_MS // 100):
        state = drive.send("state")
        if any(seen["name"] == "ok" for seen in state["buttons"]):
            break
        gadgets = [sprite["box"] for sprite in state["sprites"] if sprite["name"] == "gadget"]
        if gadgets:
            left, top, right, bottom = whim.choice(gadgets)
            drive.send(f"tap {(left + right) / 2:.0f} {(top + bottom) / 2:.0f}")
        drive.send("frames 4")
    drive.do("wait 500")
    drive.shot("arcade, result")
    drive.do("tap ok", "wait 1200")
    drive.shot("arcade, leaving")
    drive.do("wait 3000")
    drive.shot("menu after the arcade")


SCREENS = Screens((menu_screens, selection_screens, play_screens, arcade_screens))
