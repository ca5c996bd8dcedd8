"""The rabbit family's pictures: the harvesting rabbit, its pests, stars and crops, the tiles of its four themes and
its menus."""
