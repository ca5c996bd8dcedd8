"""The machinery of the bake. It knows no picture, tune or level."""
