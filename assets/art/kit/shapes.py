"""The house style: outlines to fill, and the way a mass, an eye and a shadow are painted."""

import math

from .palette import BLUSH, GROUND_SHADOW, INK, LINE, PUPIL, WHITE
from .svg import at, clipped, ellipse, glow, linear, path, rect, stroke


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def oval(radius_x, radius_y, x=0, y=0):
    arc = f"a{radius_x:.2f} {radius_y:.2f} 0 1 0"
    return f"M{x - radius_x:.2f} {y:.2f}{arc} {2 * radius_x:.2f} 0{arc} {-2 * radius_x:.2f} 0Z"


def rounded(width, height, corner, x=0, y=0):
    """A box with round corners, centred on (x, y)."""
    across, down, arc = width - 2 * corner, height - 2 * corner, f"a{corner} {corner} 0 0 1"
    return (f"M{x - across / 2:.2f} {y - height / 2:.2f}h{across:.2f}{arc} {corner} {corner}v{down:.2f}"
            f"{arc} {-corner} {corner}h{-across:.2f}{arc} {-corner} {-corner}v{-down:.2f}{arc} {corner} {-corner}Z")


def star(outer, inner, tips=5):
    angles = (math.pi * index / tips for index in range(2 * tips))
    radii = (outer, inner) * tips
    return polygon((radius * math.sin(angle), -radius * math.cos(angle)) for angle, radius in zip(angles, radii))


def cloud(radius_x, radius_y, puffs, turn=0.0):
    """One silhouette of slightly uneven puffs around an ellipse. `turn` is in radians."""
    angles = [turn + math.tau * (index + 0.13 * math.sin(index * 2.4)) / puffs for index in range(puffs)]
    points = [(radius_x * math.cos(angle), radius_y * math.sin(angle)) for angle in angles]
    outline = "M{:.2f} {:.2f}".format(*points[0])
    for start, end in zip(points, points[1:] + points[:1]):
        radius = math.dist(start, end) * 0.58
        outline += f"A{radius:.2f} {radius:.2f} 0 0 1 {end[0]:.2f} {end[1]:.2f}"
    return outline + "Z"


def mass(outline, tone, *markings, depth=3.0, line=LINE):
    """A solid body: `tone` with a hard shadow `depth` deep along its underside, `markings` inside, and a line."""
    lit = at(-0.2 * depth, -depth, path(outline, linear(tone.light, tone.base)))
    return path(outline, tone.shadow) + clipped(outline, lit, *markings) + (path(outline, **line) if line else "")


def eye(x, y, size=1.0):
    return at(x, y, ellipse(0, 0, 2.2, 2.9, PUPIL), ellipse(-0.7, -1.1, 0.9, 1, WHITE),
              ellipse(0.8, 1.3, 0.45, 0.45, WHITE), scale=size)


def blush(x, y, radius_x=3.2, radius_y=2.3):
    return ellipse(x, y, radius_x, radius_y, glow(BLUSH, 0.8, core=0.4))


def ground_shadow(x, y, radius_x, radius_y):
    return ellipse(x, y, radius_x, radius_y, GROUND_SHADOW, opacity=0.25)


def cord(outline, colour, width, line=1.1):
    """A thick line with an ink edge: an arm, a tail, a rope."""
    return path(outline, **stroke(INK, width + 2 * line)) + path(outline, **stroke(colour, width))


def sparkle(x, y, size=4.0, colour=WHITE):
    return at(x, y, path("M0-1Q.15-.15 1 0Q.15.15 0 1Q-.15.15-1 0Q-.15-.15 0-1Z", colour), scale=size)


def flood(colour, **style):
    """Fills a whole tile."""
    return rect(-22, -22, 44, 44, colour, **style)
