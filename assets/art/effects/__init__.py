"""Particles, marks and the small pictures that fly about during play."""
