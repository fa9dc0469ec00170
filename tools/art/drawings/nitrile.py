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
    Shape(c, [(52, 29), (48, 31), (43, 39), (47, 39), (53, 33)], COAT_DARK)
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
    # The lit planes of the human half, facing the light: the forehead and
    # the cheekbone; the jaw turns away into shadow.
    c.Line(37, 13, 39, 13, SKIN_LIT)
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
    c.Rect(37, 19, 42, 19, SKIN_DARK)  # the shadow under the brow's bone
    # The machine eye: a red lens in a dark socket.
    c.Rect(46, 16, 50, 19, 0)
    c.Rect(47, 17, 49, 17, 12)
    c.Rect(47, 18, 49, 18, 4)
    c.Set(47, 17, 15)
    # Nose: a lit ridge, its shadow to the right, clear of the plate's seam.
    c.Rect(40, 22, 40, 23, SKIN_LIT)
    c.Rect(41, 21, 41, 23, 0)
    c.Rect(39, 24, 42, 24, 0)
    # A thin, unamused mouth running on into the plate's grille.
    c.Rect(38, 26, 44, 26, 0)
    c.Rect(39, 27, 43, 27, SKIN_DARK)
    for gx in (47, 49):
        c.Rect(gx, 25, gx, 27, 0)
    # Safety goggles pushed up on his hair: a strap, two lenses catching the light.
    c.Rect(34, 9, 52, 9, STEEL)
    for lx in (37, 45):
        c.Rect(lx - 1, 6, lx + 4, 10, STEEL_LIT)
        c.Rect(lx, 7, lx + 3, 7, 11)
        c.Rect(lx, 8, lx + 3, 9, 3)
        c.Set(lx, 7, 15)
    c.Line(42, 8, 43, 8, STEEL)
    Outline(c, [(int(cx + rx * 0.99 * __import__("math").cos(a / 20.0 * 6.2832)),
                 int(cy + ry * 0.99 * __import__("math").sin(a / 20.0 * 6.2832))) for a in range(20)])


def Flask(c):
    """A conical flask held up in his gloved hand, the arm in its white
    sleeve beneath."""
    # The sleeve rising from the shoulder, outlined against the coat.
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
    Hand(c)


def Hand(c):
    """His gloved hand holds the flask up from beneath: the thumb up its left
    side, four fingers curled round its right, each lit along its top with a
    bright knuckle, the heel of the hand under the base, the wrist and the
    glove's cuff over the coat sleeve."""
    # The sleeve, narrowed to the forearm, and the fold where it meets the coat.
    Shape(c, [(11, 40), (13, 34), (28, 34), (30, 40)], lambda x, y: COAT_LIT if x < 20 else COAT)
    c.Poly([(29, 34), (33, 34), (34, 40), (30, 40)], COAT_DARK)
    # The glove's cuff, rolled over the sleeve.
    Shape(c, [(14, 31), (27, 31), (28, 34), (13, 34)], lambda x, y: GLOVE_DARK if y == 33 else GLOVE)
    # The wrist and the heel of the hand, a bowl under the flask's base.
    Shape(c, [(12, 26), (32, 26), (31, 28), (26, 30), (17, 30), (13, 28)],
          lambda x, y: GLOVE if x < 22 and y < 29 else GLOVE_DARK)
    # The thumb up the left of the cone, its tip over the glass.
    Shape(c, [(11, 26), (11, 21), (13, 19), (15, 20), (14, 23), (14, 26)], lambda x, y: GLOVE if x < 13 else GLOVE_DARK)
    c.Set(12, 21, 15)
    # Four fingers round the right of the cone, one cell each: lit tops,
    # dark undersides, the knuckles to the right.
    for y, tip in ((18, 26), (20, 27), (22, 28), (24, 28)):
        c.Rect(tip, y, 32, y, GLOVE)
        c.Rect(tip, y + 1, 32, y + 1, GLOVE_DARK)
        c.Set(tip - 1, y, 0)
        c.Set(tip - 1, y + 1, 0)
        c.Set(33, y, 0)
        c.Set(33, y + 1, 0)
        c.Set(31, y, 15)
    c.Line(26, 17, 32, 17, 0)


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
