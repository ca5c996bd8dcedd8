"""The actors of the sheep games: one module a character, each a rig that is drawn in poses."""
