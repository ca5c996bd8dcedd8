"""SVG elements as strings. A drawing is a string, and drawings are joined with `+` or `group`.

Keyword arguments become attributes, with `_` for `-`. Lengths are points; y points down; degrees turn clockwise.
"""

import hashlib
import re

_DEFINITION = re.compile(r"<!--def-->(.*?)<!--/def-->", re.DOTALL)


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    written = "".join(f' {name.replace("_", "-")}="{number(value)}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{''.join(children)}</{tag}>" if children else f"<{tag}{written}/>"


def path(outline, fill="none", **style):
    return element("path", d=outline, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill="none", **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def circle(x, y, radius, fill="none", **style):
    return ellipse(x, y, radius, radius, fill, **style)


def rect(x, y, width, height, fill="none", corner=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=corner or None, fill=fill, **style)


def group(*drawings, **style):
    return element("g", *drawings, **style)


def at(x, y, *drawings, turn=0, scale=1, skew=0, **style):
    """`drawings` with their origin moved to (x, y). `scale` is a number or a pair; a negative one mirrors."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({number(x)} {number(y)})"
    if turn:
        transform += f" rotate({number(turn)})"
    if skew:
        transform += f" skewX({number(skew)})"
    if (across, down) != (1, 1):
        transform += f" scale({across:.4g} {down:.4g})"
    return group(*drawings, transform=transform, **style)


def stroke(colour, width):
    """The attributes of a line with round ends, for use as `**stroke(...)`."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def clipped(outline, *drawings):
    """`drawings`, shown only inside the path `outline`."""
    return group(*drawings, clip_path=define("clipPath", element("path", d=outline)))


def linear(*colours, across=False):
    """A fill that runs through `colours` from top to bottom, or from left to right."""
    stops = (element("stop", offset=index / (len(colours) - 1), stop_color=colour)
             for index, colour in enumerate(colours))
    return define("linearGradient", *stops, x2=int(across), y2=int(not across))


def glow(colour, opacity=1.0, core=0.0):
    """A round fill that is even up to `core` (0 to 1) and fades to nothing at the rim."""
    return define("radialGradient", element("stop", offset=core, stop_color=colour, stop_opacity=opacity),
                  element("stop", offset=1, stop_color=colour, stop_opacity=0))


def define(tag, *children, **attributes):
    """A reference to a gradient, clip, mask or filter. It carries the definition, which `document` lifts out.

    The id comes from the content, so a drawing is the same text whatever was drawn before it.
    """
    name = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    text = element(tag, *children, id=name, **attributes)
    inner = "".join(found.group(0) for found in _DEFINITION.finditer(text))
    return f"url(#{name}){inner}<!--def-->{_DEFINITION.sub('', text)}<!--/def-->"


def document(width, height, drawing):
    definitions = "".join(dict.fromkeys(_DEFINITION.findall(drawing)))
    return element("svg", element("defs", definitions), _DEFINITION.sub("", drawing),
                   xmlns="http://www.w3.org/2000/svg", width=width, height=height)
