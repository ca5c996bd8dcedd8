"""The flying game: the monkey that dresses in the shop, its eight worlds, and its screens."""
