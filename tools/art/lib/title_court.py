"""The court under the title and the main menu's logo: solid rails for the
walls (no shade glyphs, which gap at nine dots a cell) and the ball's trail
as one tapering comet of horizontal lines."""

def Rails(c, x0, x1, top, bottom):
    """The court's two walls, lit from above: the top wall a light edge on a
    blue rail two pixels deep ending on pixel row `top`, the bottom wall a
    light edge on pixel row `bottom` over a blue rail two pixels deep."""
    c.Rect(x0, top - 2, x1, top - 2, 9)
    c.Rect(x0, top - 1, x1, top, 1)
    c.Rect(x0, bottom, x1, bottom, 9)
    c.Rect(x0, bottom + 1, x1, bottom + 2, 1)


# The streak's pixel rows, from the ball's top row down: how far each reaches
# back from the ball. The middle rows reach furthest, so the streak tapers to
# a point behind the ball like a comet's tail.
COMET = (0, 0, 12, 22, 0, 0)


def Comet(c, head, y, lengths=COMET, near=0.2):
    """The ball's trail behind a ball flying to the right: horizontal lines
    ending at pixel column `head` (just behind the ball), one per pixel row
    from row y, each as long as `lengths` says; yellow near the ball, brown
    further back. Horizontal runs keep every edge a clean half cell."""
    longest = float(max(lengths))
    for k, n in enumerate(lengths):
        for i in range(n):
            c.Set(head - i, y + k, 14 if i < near * longest else 6)


# The ball at the title's size, six pixels round, lit from the upper left:
# its glint a whole cell of white (white and yellow never share a cell),
# brown on the shadow side.
BIG_BALL = [".YWYY.",
            "YYWYYY",
            "YYYYYY",
            "YYYYYB",
            "YYYYBB",
            ".BBBB."]
