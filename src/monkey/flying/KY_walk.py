"""How a player walks the flying game's screens: the menu, the shop and a flight."""

from screen_walk import NAMES, Screens, settings_and_credits, wave_away


FLIGHT_LIMIT_FRAMES = 60 * 90


def menu_screens(drive, app):
    drive.do("wait 1500")
    drive.shot("welcome advertisement")
    drive.do("wait 4500")
    wave_away(drive)
    drive.shot("menu")
    drive.do("tap name", "frames 20")
    drive.shot("name field")
    drive.do(f"type {NAMES[drive.language]}", "tap difficulty", "wait 300")
    drive.shot("name typed, second difficulty")
    drive.do("tap difficulty", "tap daily", "wait 1500")
    drive.shot("daily reward")
    drive.do("tap ok", "wait 1200")
    drive.shot("reminder question")
    drive.do("tap message.3", "wait 1000")
    settings_and_credits(drive)
    drive.do("tap ccl", "tap video", "wait 800")
    drive.shot("video offer")
    drive.do("tap message.1", "wait 6500")
    drive.shot("video watched")
    drive.do("tap message.1", "wait 1000")
    drive.shot("cards")
    drive.do("tap card.1", "wait 3500", "tap leaderboard", "wait 1500")
    drive.shot("leaderboard")
    drive.do("tap back", "wait 1500")
    drive.shot("advertisement on return")
    wave_away(drive)


def shop_screens(drive, app):
    drive.do("tap play", "wait 1500")
    drive.shot("shop")
    row = next(seen["box"] for seen in drive.send("state")["buttons"] if seen["name"] == "row.1")
    middle, left = (row[1] + row[3]) / 2, (row[0] + row[2]) / 2
    drive.do(f"down {left:.0f} {middle:.0f}", *(f"move {left - step * 16:.0f} {middle:.0f}" for step in range(1, 9)),
             f"up {left - 128:.0f} {middle:.0f}", "wait 600")
    drive.shot("shop, a part for sale")
    drive.do("tap buy.1", "wait 300")
    drive.shot("shop, bought")
    drive.do("tap world.next", "wait 300")
    drive.shot("shop, a world for sale")
    drive.do("tap world.previous", "wait 300")


def flight_screens(drive, app):
    drive.do("tap play", "wait 1500")
    drive.shot("get ready")
    drive.do("tap 160 300")
    fly(drive, 150)
    drive.shot("flight")
    drive.do("tap pas", "wait 600")
    drive.shot("pause")
    drive.do("tap rsm", "wait 1500")
    drive.shot("countdown")
    for _ in range(60):  # until the play goes on
        if drive.can_tap("pas"):
            break
        drive.send("frames 3")
    fly(drive, FLIGHT_LIMIT_FRAMES)
    drive.shot("crash")
    drive.do("wait 1500")
    drive.shot("result, advertisement")
    if drive.can_tap("alert.1"):
        drive.do("tap alert.1", "wait 300")  # later
    drive.shot("result, counting")
    for _ in range(40):  # the buttons come when the count is done
        if drive.can_tap("retry"):
            break
        drive.do("wait 500")
    drive.shot("result")
    drive.do("tap share", "wait 700")
    drive.shot("share")
    drive.do("tap share.close", "wait 500", "tap bonus.1", "wait 1500")
    drive.shot("bonus")
    for offer in ("ok", "message.1", "alert.1"):
        if drive.can_tap(offer):
            drive.do(f"tap {offer}", "wait 500")
    drive.do("tap menu", "wait 2500")
    wave_away(drive)
    drive.shot("menu after a flight")


def fly(drive, frames):
    """Flaps whenever the monkey sinks toward the lower column ahead, until it crashes or the frames run out."""
    for _ in range(frames // 2):
        state = drive.send("state")
        monkey = drive.objects("monkey", state)
        if not monkey or any(seen["name"] == "bonus.1" for seen in state["buttons"]):
            return
        left, top, _, bottom = monkey[0]
        ahead = sorted((box for box in drive.objects("column.lower", state) if box[2] > left), key=lambda box: box[0])
        if (top + bottom) / 2 > (ahead[0][1] - 35 if ahead else 260):
            drive.send("tap 160 300")
        drive.send("frames 2")


SCREENS = Screens((menu_screens, shop_screens, flight_screens))
