"""The tile sheets of the four themes. `levels.tiles` says which tile is what."""
