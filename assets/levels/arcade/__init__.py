"""The rooms of the four prize games: a stall at a fair, seen from the front."""
