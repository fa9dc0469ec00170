"""The court under the title, the credits and the main menu's logo: solid
rails for the walls (no shade glyphs, which gap at nine dots a cell) and the
ball as a comet, a round head with a tail that tapers to a point."""

import house


def Rails(c, x0, x1, top, bottom):
    """The court's two walls, lit from above: the top wall a light edge on a
    blue rail two pixels deep ending on pixel row `top`, the bottom wall a
    light edge on pixel row `bottom` over a blue rail two pixels deep."""
    c.Rect(x0, top - 2, x1, top - 2, 9)
    c.Rect(x0, top - 1, x1, top, 1)
    c.Rect(x0, bottom, x1, bottom, 9)
    c.Rect(x0, bottom + 1, x1, bottom + 2, 1)


# The ball, eight pixels round, cel-shaded from the upper left: yellow, a
# brown crescent on its lower right and a white glint that fills a whole
# cell (white and yellow never share one), so its top row must be even.
BALL8 = ["..YYYY..",
         ".YYYYYY.",
         "YYWWYYYY",
         "YYWWYYYB",
         "YYYYYYYB",
         "YYYYYYBB",
         ".YYYYBB.",
         "..BBBB.."]

# The same ball six pixels round, for smaller courts; its glint fills a
# whole cell when its top row is odd.
BALL6 = [".YYYY.",
         "YWWYYY",
         "YWWYYB",
         "YYYYBB",
         ".YBBB.",
         "..BB.."]

BALL_COLOURS = {"W": 15, "Y": 14, "B": 6}

# The tail's colours from the ball back: hot yellow, then brown, cooling to
# red at the point. Each is a share of the tail's length.
TAIL = ((14, 0.34), (6, 0.36), (4, 0.30))


def _Colour(t, tail=TAIL):
    edge = 0.0
    for colour, share in tail:
        edge += share
        if t < edge:
            return colour
    return tail[-1][0]


def Tail(c, x, top, bottom, fall, climb, tail=TAIL, edge=0.45):
    """A tail streaming left from pixel column x, pixel rows top..bottom
    deep there. Its top edge drops a pixel every `fall` columns and its
    bottom edge climbs one every `climb` columns, so both edges step evenly
    and meet in a point; unequal steps tilt it (a ball on a rising path
    leaves its tail lower behind it). The colours cool with the distance
    from the ball and from the tail's middle line, so they nest like
    flames: the hot core reaches furthest back."""
    spans = []
    while top + len(spans) // fall <= bottom - len(spans) // climb:
        i = len(spans)
        spans.append((top + i // fall, bottom - i // climb))
    length = float(len(spans))
    for i, (y0, y1) in enumerate(spans):
        middle, half = (y0 + y1) / 2.0, (y1 - y0) / 2.0 + 0.5
        for y in range(y0, y1 + 1):
            off = abs(y - middle) / half
            c.Set(x - i, y, _Colour(i / length + edge * off * off, tail))
    return len(spans)


def Ball(c, x, y, sprite=BALL8):
    """The ball with its top-left pixel at (x, y); y even keeps the glint whole."""
    house.Sprite(c, x, y, sprite, BALL_COLOURS)


def Comet(c, x, y, fall, climb, sprite=BALL8, inset=2, edge=0.45):
    """The ball at (x, y) with its tail behind it: the tail starts under the
    ball's middle, `inset` pixels inside its top and bottom (the ball's round
    outline shows above and below it), and tapers to the left; `edge` is how much sooner its edges cool than its core."""
    n = len(sprite)
    Tail(c, x + n // 2, y + inset, y + n - 1 - inset, fall, climb, edge=edge)
    Ball(c, x, y, sprite)
