"""The climbing game: its wall of tiles, its four climbers, its backdrop and its titles."""
