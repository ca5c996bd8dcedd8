"""The rabbit family's maps: the harvest levels, and the backdrops of its menus and boards."""
