"""What makes a theme: the colours and shapes that the shared tile drawings are given, and its own props."""

from dataclasses import dataclass
from typing import Callable

from ..kit.palette import Tone


@dataclass(frozen=True)
class Ground:
    """Colours lie close together, so that actors stand out."""

    plain: str
    mown: str
    lush: str
    sunlight: str
    shade: str  # What things that stand on it cast.
    mark: Callable[[str], str]  # A speck of texture in the given colour.
    path: Tone
    paving: Tone
    earth: Tone  # Banks, holes and beds.
    water: Tone  # Foam, shallows and depths.
    ripple: str


@dataclass(frozen=True)
class Hedge:
    """A thick wall: a cap on a body whose front shows below it. Outlines are made from a list of corners."""

    cap: Tone
    body: Tone
    cap_outline: Callable
    body_outline: Callable
    cap_marks: tuple  # Variants.
    body_marks: str


@dataclass(frozen=True)
class Fence:
    post: str
    rails: str  # From one post to the next on its right.


@dataclass(frozen=True)
class Theme:
    ground: Ground
    hedge: Hedge
    fence: Fence
    grass: Tone
    tuft: Callable[[Tone], str]  # A clump of what sheep eat, about 20 points each way, rooted at the origin.
    decorations: tuple  # Flat and faint: nobody must take one for an obstacle.
    flowers: tuple
    obstacles: tuple  # Inked, one cell each, standing at y = 15.
    tree: str  # Two cells each way, standing at y = 35.
    house: str
