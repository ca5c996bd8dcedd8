"""The twelve pests of the harvest mode. Each module has `TONES`, one a level, and `draw(tone, moment)`."""
