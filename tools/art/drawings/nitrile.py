"""Nitrile, the seventh opponent: the half-steel chemist, in a white lab coat
and blue nitrile gloves, holding up a flask of something green.

Flat cel art in one light from the upper left, against a plain tiled-cyan
wall: the coat white, grey and dark grey in three planes; the flask a clear
glass cone with the brew in it, standing on the flat of his gloved hand, so
glass, glove and sleeve read one above the other; a steel plate over the
shadow half of his face with a red eye."""

import portrait
from canvas import Canvas, Mix, CellOf

WALL = 3
COAT_LIT, COAT, COAT_DARK = 15, 7, 8
GLOVE, GLOVE_DARK = 9, 1
GLASS, GLASS_LIT = 7, 15
BREW, BREW_DARK = 10, 2
SKIN_LIT, SKIN, SKIN_DARK = 12, 6, Mix(6, 0, 3)
STEEL_LIT, STEEL = 7, 8

# What a pixel turns into when it shares a cell with a brighter neighbour it
# cannot sit beside: each colour steps back to its own dark.
STEP_BACK = {8: 0, 15: 7, 12: 4, 14: 6, 10: 2, 9: 1, 11: 3, 13: 5}


def Outline(c, pts, colour=0):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        c.Line(x0, y0, x1, y1, colour)


def Shape(c, pts, fill, line=0):
    c.Poly(pts, fill)
    Outline(c, pts, line)


def Coat(c):
    """Shoulders in the white coat, lapels open on a dark shirt, pens in the
    breast pocket."""
    body = [(4, 40), (8, 34), (22, 29), (36, 28), (50, 28), (64, 29), (74, 33), (78, 40)]
    def top(x):
        for (x0, y0), (x1, y1) in zip(body[1:], body[2:]):
            if x0 <= x <= x1:
                return y0 + (y1 - y0) * (x - x0) / float(x1 - x0)
        return 40

    def plane(x, y):
        # The tops of the shoulders face the light; the far flank turns away.
        if y < top(x) + 4 - 0.08 * x and x < 48:
            return COAT_LIT
        return COAT_DARK if x > 62 and y > top(x) + 2 else COAT

    c.Poly(body, plane)
    Outline(c, body)
    # The neck and the shirt in the V of the lapels.
    Shape(c, [(38, 28), (48, 28), (48, 32), (38, 32)], SKIN_DARK)
    Shape(c, [(38, 31), (48, 31), (43, 39)], GLOVE_DARK)
    c.Line(43, 33, 43, 39, 0)
    # Lapels: the left lit, the right in the coat's shade.
    Shape(c, [(34, 29), (38, 31), (43, 39), (39, 39), (33, 33)], COAT_LIT)
    Shape(c, [(52, 29), (48, 31), (43, 39), (47, 39), (53, 33)], COAT)
    # The breast pocket with two pens.
    c.Line(55, 35, 62, 35, 0)
    c.Rect(57, 32, 57, 34, 12)
    c.Rect(59, 31, 59, 34, 14)


def Head(c):
    """A long face, the human half lit, a steel plate over the far half, a
    dark slicked cap of hair."""
    cx, cy, rx, ry = 43, 18, 8.5, 11

    def seam(y):
        return 45 + max(0, y - 20) // 4

    def face(x, y):
        if x >= seam(y):
            return STEEL_LIT if x <= seam(y) + 1 else STEEL
        return SKIN if x > 36 or y > 25 else SKIN

    c.Ellipse(cx, cy, rx, ry, face)
    # The lit planes of the human half: the cheekbone and the brow.
    # The jaw's shadow under the cheek, the shadow under the chin.
    c.Line(38, 29, 44, 29, SKIN_DARK)
    c.Line(seam(20), 8, seam(20), 20, 0)
    for y in range(20, 30):
        c.Set(seam(y), y, 0)
    # Hair: a dark slicked cap, lit along its left crown.
    c.Ellipse(cx, 11.5, 9.2, 5, lambda x, y: (COAT_DARK if x + y < 45 and y < 10 else 0) if y <= 11 else None)
    c.Rect(34, 11, 35, 16, 0)
    c.Line(36, 12, 44, 12, SKIN_DARK)  # the hair's shadow on his brow
    c.Set(50, 12, 0)
    c.Set(51, 13, 0)
    # His eye: brow, lid, white and a dark iris.
    c.Rect(37, 15, 42, 15, 0)
    c.Rect(37, 17, 42, 17, 0)
    c.Rect(37, 18, 42, 18, 15)
    c.Rect(39, 18, 40, 18, 1)
    c.Rect(37, 19, 42, 19, SKIN_DARK)
    # The machine eye: a red lens in a dark socket.
    c.Rect(46, 16, 50, 19, 0)
    c.Rect(47, 17, 49, 17, 12)
    c.Rect(47, 18, 49, 18, 4)
    c.Set(47, 17, 15)
    # Nose: lit ridge, its shadow to the right and below.
    c.Rect(43, 19, 43, 23, SKIN_DARK)
    c.Rect(41, 24, 43, 24, 0)
    # A thin, unamused mouth running on into the plate's grille.
    c.Rect(38, 26, 44, 26, 0)
    c.Rect(39, 27, 43, 27, SKIN_DARK)
    for gx in (47, 49):
        c.Rect(gx, 25, gx, 27, 0)
    Outline(c, [(int(cx + rx * 0.99 * __import__("math").cos(a / 20.0 * 6.2832)),
                 int(cy + ry * 0.99 * __import__("math").sin(a / 20.0 * 6.2832))) for a in range(20)])


def Flask(c):
    """A conical flask held up in his gloved hand, the arm in its white
    sleeve beneath."""
    # The sleeve rising from the shoulder, outlined against the coat.
    sleeve = [(10, 40), (12, 33), (14, 31), (28, 31), (29, 33), (28, 40)]
    Shape(c, sleeve, lambda x, y: COAT_LIT if x < 18 else COAT)
    Shape(c, [(13, 30), (29, 30), (29, 32), (13, 32)], lambda x, y: COAT_LIT if x < 22 else COAT)  # the cuff
    # The glass: lip, neck and cone, the brew in its lower half; the glass
    # is clear, so the wall shows through it above the brew.
    top = 6
    cone = [(19, top + 7), (23, top + 7), (29, top + 17), (28, top + 18), (14, top + 18), (13, top + 17)]
    c.Poly(cone, lambda x, y: (BREW if x < 22 else BREW_DARK) if y >= top + 11 else WALL)
    c.Rect(19, top + 1, 23, top + 7, WALL)
    c.Rect(18, top, 24, top, GLASS_LIT)
    c.Line(19, top + 1, 19, top + 7, GLASS_LIT)
    c.Line(23, top + 1, 23, top + 7, GLASS)
    c.Line(18, top + 8, 14, top + 16, GLASS_LIT)  # the light along the cone's left side
    c.Line(24, top + 8, 28, top + 16, GLASS)
    c.Line(15, top + 11, 27, top + 11, BREW)  # the brew's surface
    for x, y in ((18, 18), (21, 20), (19, 22)):  # bubbles, a whole cell each
        c.Set(x, y, 15)
        c.Set(x, y + 1, 15)
    Outline(c, [(18, top - 1), (24, top - 1), (24, top + 7), (30, top + 17), (29, top + 19), (13, top + 19),
                (12, top + 17), (18, top + 7)])
    # The glove cups the flask's base: the thumb over its left corner, three
    # fingertips curled up over its right, the palm beneath.
    Shape(c, [(10, 21), (13, 21), (14, 26), (10, 26)], lambda x, y: GLOVE if x < 12 else GLOVE_DARK)
    for k, (x0, y0) in enumerate(((26, 22), (28, 21), (30, 22))):
        c.Rect(x0, y0, x0 + 1, 26, lambda x, y: GLOVE if x == x0 else GLOVE_DARK)
        c.Line(x0, y0 - 1, x0 + 1, y0 - 1, 0)
        c.Line(x0 + 2, y0, x0 + 2, 26, 0)
    c.Line(25, 22, 25, 26, 0)
    Shape(c, [(10, 26), (33, 26), (32, 29), (11, 29)], lambda x, y: GLOVE if y < 28 else GLOVE_DARK)  # the palm


def Resolve(c):
    """Where a cell would need two bright colours, the dimmer pixel steps
    back to its own dark."""
    from cells import LUMA
    for row in range(25):
        for x in range(80):
            t, b = c.px[2 * row][x], c.px[2 * row + 1][x]
            if CellOf(t, b) is not None:
                continue
            if LUMA[t] >= LUMA[b]:
                c.px[2 * row + 1][x] = STEP_BACK[b]
            else:
                c.px[2 * row][x] = STEP_BACK[t]


def Draw():
    c = Canvas(0)
    c.Rect(0, 4, 79, 39, WALL)
    Coat(c)
    Head(c)
    Flask(c)
    Resolve(c)
    portrait.Nameplate(c, "Nitrile", [15, 11, 9], 1)
    return c


def Make():
    portrait.Finish(Draw(), "nitrile", 13, "Nitrile", 6,
                    ["Seventh of the ten: a half-machine chemist in blue gloves."])
