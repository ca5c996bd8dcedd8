"""The palettes that buttons and panels are drawn from, one for each family of apps."""

from typing import NamedTuple

from ..kit.palette import BLUE, GREEN, ORANGE, PINK, RED, TEAL, VIOLET, WOOD, WOOL, Tone


class Theme(NamedTuple):
    """A button's colour tells what kind of thing it does, so the tones are named by role."""

    code: str
    go: Tone  # Starts or continues a game.
    back: Tone  # Leaves.
    plain: Tone  # Opens a panel.
    again: Tone
    chance: Tone
    treat: Tone  # Rewards and favours.
    stop: Tone
    label: Tone  # Dark enough to carry pale text.
    pictogram: Tone
    rim: Tone  # The border of a panel.
    board: Tone  # The inside of a panel, under white and yellow text.
    well: Tone  # Darker still: red amounts must read on it too.
    second: str = "token"  # The second currency of its games, of `treasure`.
    # Whether all that its price tags show is paid in coins; where a price may be in either currency, its own icon
    # stands beside the tag.
    prices_in_coins: bool = True

    def sheet(self, suffix):
        return f"_imgTheme{self.code}/thmsh{self.code}{suffix}"


PASTURE = Theme(
    code="YRB", go=GREEN, back=ORANGE, plain=BLUE, again=TEAL, chance=VIOLET, treat=PINK, stop=RED,
    label=Tone("#58a6ee", "#4482d8", "#3b57a8"), pictogram=WOOL, rim=WOOD,
    board=Tone("#37787c", "#2b5f70", "#234860"), well=Tone("#33305c", "#29254b", "#1e1a39"))

# The monkey games: a jungle at dusk.
JUNGLE = Theme(
    code="KDR", go=GREEN, back=ORANGE, plain=TEAL, again=BLUE, chance=VIOLET, treat=PINK, stop=RED,
    label=Tone("#4fc3a1", "#2f9c86", "#237166"), pictogram=WOOL, rim=WOOD,
    board=Tone("#3f6b5a", "#2f5548", "#233f38"), well=Tone("#2b3a3a", "#202c2d", "#161f21"), second="gem",
    prices_in_coins=False)

# The rabbit's garden: a carrot starts a game, under a sky of dusky plum.
GARDEN = Theme(
    code="TVN", go=ORANGE, back=TEAL, plain=VIOLET, again=GREEN, chance=BLUE, treat=PINK, stop=RED,
    label=Tone("#c58ee8", "#9a63cf", "#6e44a8"), pictogram=WOOL, rim=WOOD,
    board=Tone("#7a5a8f", "#5f4477", "#48325e"), well=Tone("#3a2a4c", "#2d203d", "#20162d"))

THEMES = (PASTURE, JUNGLE, GARDEN)
