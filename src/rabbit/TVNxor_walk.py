"""How a player walks the rabbit apps' screens: the menu, the way to a level, a cleared level and a lost one."""

import random

from screen_walk import GAME_LIMIT_MS, NAMES, RECORDINGS, Screens, pause_screens, side_menu_screens


def menu_screens(drive, app):
    drive.do("wait 2500")
    drive.shot("menu")
    drive.do("tap name", "frames 20")
    drive.shot("name field")
    drive.do(f"type {NAMES[drive.language]}", "wait 300")
    drive.shot("name typed")
    drive.do("tap daily", "wait 1500")
    drive.shot("daily reward")
    drive.do("tap ok", "wait 1200")
    drive.shot("reminder question")
    drive.do("tap message.3", "wait 1000")
    side_menu_screens(drive)
    drive.do("tap card.1", "wait 3500", "tap leaderboard", "wait 1200")
    drive.shot("leaderboard")
    drive.do("tap back", "wait 1200")


def selection_screens(drive, app):
    drive.do("tap play", "wait 700")
    if app.chooses_mode:
        drive.shot("modes")
        drive.do("tap mode.Tbak", "wait 700")
    drive.shot("themes")
    drive.do("tap theme.1", "wait 700")
    drive.shot("levels")
    drive.do("tap level.1")


def play_screens(drive, app):
    """Level 1 as the recording clears it, then a lost level 2."""
    drive.do("wait 2500")
    drive.shot("how to play")
    drive.do("tap ok", "wait 700")
    drive.shot("start")
    lines = [line for line in (RECORDINGS / "Tbak.txt").read_text().splitlines() if line and line[0] != "#"]
    play = lines[lines.index("tap ok") + 1:]
    drive.do(*play[:len(play) // 2])
    drive.shot("play")
    drive.do(*play[len(play) // 2:], "wait 500")
    drive.shot("cleared")
    drive.do("tap share", "wait 700")
    drive.shot("share")
    drive.do("tap share.close", "wait 500", "tap next", "wait 2500", "tap ok", "wait 500", "tap 160 240", "frames 2",
             "swipe r", "wait 400")
    pause_screens(drive)
    whim = random.Random(1)
    for _ in range(GAME_LIMIT_MS // 700):
        if drive.can_tap("next"):
            break
        drive.do("swipe " + whim.choice("udlr"), "wait 700")
    drive.do("wait 500")
    drive.shot("level over")
    drive.do("tap menu", "wait 1500")
    drive.shot("menu after a level")


SCREENS = Screens((menu_screens, selection_screens, play_screens), seed=1)
