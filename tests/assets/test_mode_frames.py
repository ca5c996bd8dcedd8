"""The sheep menus number each mode's title and card as the family's table of modes numbers the mode."""

import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "assets"))

from art.interface import apps

# A row of the table: "{Ypol,  1, ..." and, for a mode that is not offered, "planned" further on.
ROW = re.compile(r"^\s*\{(\w+),\s*(\d+),(.*)$", re.MULTILINE)


def table():
    """Each mode's icon, and whether it is offered."""
    text = (ROOT / "src" / "core" / "sheep_modes.hpp").read_text(encoding="utf-8")
    return {code: (int(icon), "planned" not in rest) for code, icon, rest in ROW.findall(text)}


class ModeFrames(unittest.TestCase):
    def test_each_drawn_mode_has_the_number_of_its_row(self):
        rows = table()
        self.assertIn("Ydov", rows)
        for app in (*apps.MODES, apps.HARVEST, *apps.ANNOUNCED):
            with self.subTest(app.code):
                self.assertEqual(app.frame, rows[app.code][0])

    def test_each_offered_mode_has_a_card(self):
        with_cards = {app.code for app in (*apps.MODES, apps.HARVEST)}
        for code, (_, is_offered) in table().items():
            with self.subTest(code):
                self.assertEqual(code in with_cards, is_offered)


if __name__ == "__main__":
    unittest.main()
