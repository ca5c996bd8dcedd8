"""What the walks through the families' screens share, for the files `MASTER_walk.py` beside each family's code
that `tools/contact-sheets` finds: the form of a walk, the limits of a game, the names typed, and the steps that
several families take alike."""

import dataclasses
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RECORDINGS = ROOT / "tests/play/recordings"
GAME_LIMIT_MS = 240_000
NAMES = {"en": "Captain Hazelnut", "ja": "ふわふわ", "zh-Hans": "小小兔子", "zh-Hant": "小小兔子"}  # 16 bytes or under


@dataclasses.dataclass(frozen=True)
class Screens:
    """The screens of a family's apps, in the order a player meets them, and the seed of their runs."""
    steps: tuple
    seed: int = 3


def settings_and_credits(drive):
    """The settings and the credits from a menu's side, leaving the credits open."""
    drive.do("tap stn", "wait 500")
    drive.shot("settings")
    drive.do("tap ccl", "tap crd", "wait 500")
    drive.shot("credits")


def side_menu_screens(drive):
    """The settings and credits of the menu's side, then a video watched for a reward, ending on the cards."""
    settings_and_credits(drive)
    drive.do("tap ccl", "tap video", "wait 800")
    drive.shot("video offer")
    drive.do("tap message.1", "wait 2500")
    drive.shot("video")
    drive.do("wait 4000")
    drive.shot("video watched")
    drive.do("tap message.1", "wait 1000")
    drive.shot("cards")


def pause_screens(drive):
    """The pause menu of the shared play scene, its settings and help, and the countdown back into play."""
    drive.do("tap pas", "wait 600")
    drive.shot("pause")
    drive.do("tap stn", "wait 300")
    drive.shot("pause, settings")
    drive.do("tap hlp", "wait 300")
    drive.shot("pause, help")
    drive.do("tap rsm", "wait 1500")
    drive.shot("countdown")
    drive.do("wait 3000")


def wave_away(drive):
    """Closes what a monkey game's menu offers on arrival: advertisements and the rate request."""
    for offer in ("ad.close", "alert.1", "rate.later"):
        if drive.can_tap(offer):
            drive.do(f"tap {offer}", "wait 300")


def monkey_menu_screens(drive, app):
    drive.do("wait 1500")
    drive.shot("welcome advertisement")
    drive.do("wait 4500")
    wave_away(drive)
    drive.shot("menu")
    settings_and_credits(drive)
    drive.do("tap ccl", "tap leaderboard", "wait 1500")
    drive.shot("leaderboard")
    drive.do("tap back", "wait 1500")
    wave_away(drive)


def monkey_game_over(drive):
    drive.do("tap share", "wait 700")
    drive.shot("share")
    drive.do("tap share.close", "wait 500", "tap menu", "wait 2500")
    wave_away(drive)
    drive.shot("menu after a game")
