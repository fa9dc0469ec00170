"""Basalt Fern, the eighth opponent: a golem of faceted basalt with ferns
unrolling from his crown and shoulders, embers for eyes, standing before a
night sky over a lava field.

Drawn as flat cel art in one light from the upper left: every rock facet
takes one tone of the stone ramp by the way it faces (top and left lit, front
mid, right in shadow), a black outline where rock meets sky, and the fronds
are a stem with paired leaflets that shorten to a curled tip."""

import math

import canvas
import portrait
from canvas import Canvas

SKY, EMBER, GLOW = 1, 4, 12
LIT, MID, DARK, EDGE = 7, 7, 8, 15  # the stone: lit and front planes, the shadow side, a lit edge
CRACK = 8  # the seams between basalt columns, a line of the shadow tone
LEAF, LEAF_SHADE = 10, 2
SHIFT, DROP = -3, 3  # where the figure stands

# What a pixel turns into when it shares a cell with a brighter neighbour it
# cannot sit beside: the rock steps back to its own dark, the glow to its ember.


def Facet(c, pts, tone):
    c.Poly(pts, tone)


def Outline(c, pts, colour=0):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        c.Line(x0, y0, x1, y1, colour)


def Checker(x, y, a, b):
    """A pixel checker of two tones: the soft step where a plane turns."""
    return a if (x + y) % 2 else b


def Head(c):
    """A boulder head cut in facets that turn away from the light: a white
    rim where the crown and the left cheek catch it, a lit front plane, a
    checkered band where the face turns, the far side in dark grey and the
    jaw's underside turning down into it; black only in the crevices (the
    sockets, under the brow and the nose, the mouth, the seams on the dark
    side). Basalt columns stand across the crown, a moss patch on its lit
    shoulder, a heavy brow over ember eyes, a stern mouth."""
    rim = [(25, 12), (31, 7), (40, 5), (50, 6), (56, 11), (58, 21), (56, 29), (49, 33), (36, 33), (27, 30), (23, 21)]

    def jaw(x):  # where the underside of the jaw begins, lowest under the chin
        return 30 if 31 <= x <= 47 else 29

    def plane(x, y):
        turn = 46 + int(round(3 * math.sin(math.pi * (y - 5) / 28.0)))  # the terminator bows out at the cheek
        if y >= jaw(x) + 1:
            return DARK
        if x < turn:
            return Checker(x, y, DARK, LIT) if y == jaw(x) else LIT
        if x < turn + 2:
            return Checker(x, y, DARK, LIT)
        return DARK

    Facet(c, rim, plane)
    # Where the rim catches the light: the crown and the left cheek.
    mask = Canvas(None)
    mask.Poly(rim, 1)
    Outline(mask, rim, 2)
    for y in range(50):
        for x in range(80):
            if mask.px[y][x] == 1 and x < 44 and y < 25 and \
                    (mask.Get(x - 1, y) == 2 or mask.Get(x, y - 1) == 2):
                c.Set(x, y, EDGE)
    # Columns of basalt across the crown: a few straight seams, the tops of
    # the columns standing at different heights.
    c.Line(34, 9, 34, 12, CRACK)
    c.Line(35, 9, 38, 9, CRACK)
    c.Line(42, 7, 42, 11, CRACK)
    c.Line(51, 9, 51, 13, 0)
    # A patch of moss on the lit shoulder of the crown.
    for x, y, v in ((28, 11, 10), (29, 11, 10), (30, 11, 10), (29, 10, 10), (30, 10, 2), (31, 11, 2),
                    (28, 12, 2), (29, 12, 2)):
        c.Set(x, y, v)
    # The brow: a ledge whose top catches the light on the near side and
    # turns through the checker into the shadow, a black crevice under it.
    for x in range(32, 50):
        c.Set(x, 14, EDGE if x < 42 else (Checker(x, 14, DARK, LIT) if x < 46 else DARK))
        c.Set(x, 15, 0)
    # Ember eyes deep in their sockets.
    for ex in (36, 44):
        c.Rect(ex - 2, 16, ex + 2, 18, 0)
        c.Rect(ex - 1, 17, ex + 1, 17, GLOW)
        c.Set(ex, 17, 14)
    # The nose: a wedge, its lit ridge white, its far face dark, a black
    # shadow beneath.
    Facet(c, [(40, 16), (43, 23), (40, 23)], DARK)
    c.Line(40, 16, 38, 22, EDGE)
    c.Line(39, 19, 39, 22, LIT)
    c.Line(38, 24, 43, 24, 0)
    # The mouth: a hard crack turned down at both ends, the lower lip's
    # shadow under it.
    c.Rect(35, 26, 45, 27, 0)
    c.Set(34, 28, 0)
    c.Set(46, 28, 0)
    c.Set(33, 29, 0)
    c.Set(47, 29, 0)
    c.Line(37, 28, 43, 28, DARK)
    # Seams where the rock once split: dark on the lit cheek, black on the dark one.
    c.Line(25, 24, 29, 25, CRACK)
    c.Line(52, 19, 55, 21, 0)
    Outline(c, rim)


def Shoulders(c):
    """Two boulders for shoulders, the neck between them black: the tops lit
    with a white rim, a checkered turn into the dark fronts, the outlines in
    even steps."""
    Facet(c, [(36, 30), (46, 30), (48, 40), (34, 40)], 0)
    left = [(2, 40), (10, 32), (18, 28), (32, 28), (38, 33), (38, 40)]
    right = [(42, 40), (42, 33), (48, 28), (62, 28), (70, 32), (78, 40)]

    mask = Canvas(None)
    for pts in (left, right):
        mask.Poly(pts, 1)
        Outline(mask, pts, 2)
    tops = {x: min([y for y in range(50) if mask.px[y][x] == 1] or [50]) for x in range(80)}

    def shoulder(x, y):
        # A lit band along each top, one checkered row where it turns, the dark front.
        depth = y - tops[x]
        if depth < 3:
            return (EDGE if depth == 0 and x < 40 else LIT)
        if depth == 3:
            return Checker(x, y, DARK, LIT)
        return DARK

    Facet(c, left, shoulder)
    Facet(c, right, shoulder)
    c.Line(28, 33, 26, 40, 0)
    c.Line(12, 34, 14, 40, 0)
    c.Line(64, 33, 66, 40, 0)
    Outline(c, left)
    Outline(c, right)


def Sky(c):
    """A calm night: a thin moon high on the left, on the side of the
    light, and a few stars."""
    moon = ["..YY",
            ".YY.",
            "YY..",
            "YY..",
            "YY..",
            ".YY.",
            "..YY"]
    for dy, line in enumerate(moon):
        for dx, ch in enumerate(line):
            if ch == "Y":
                c.Set(9 + dx, 5 + dy, 14)
    for col, row in ((4, 14), (24, 3), (22, 9), (3, 9), (54, 3), (67, 12), (78, 14), (61, 4)):
        if any(c.px[y][col - 1] != SKY for y in range(2 * row - 4, 2 * row + 2)):
            continue  # only open sky, clear of the figure
        c.Cell(col, row, "\u00b7", 15 if (col + row) % 3 else 7, SKY)


def Frond(c, x, y, height, bend, leaflet, stalk=3):
    """A frond standing up from (x, y): the stem bends sideways by `bend`
    pixels towards its tip; a leaflet on every row, left and right in turn,
    each a short level stroke with its end turned up, longest a third of the
    way up and shortening to the tip, which coils over into a fiddlehead.
    The leaflets are light green, the stem and the shaded underside dark."""
    way = 1 if bend >= 0 else -1
    for k in range(height + 1):
        t = k / float(height)
        sx = int(round(x + bend * t * t))
        sy = y - k
        c.Set(sx, sy, LEAF_SHADE)
        if k < stalk or k >= height - 1:
            continue
        u = (k - stalk) / float(max(1, height - 1 - stalk))
        length = int(round(leaflet * min(1.0, 0.55 + 1.6 * u) * (1.0 - 0.8 * u)))
        if length < 1:
            continue
        if (k - stalk) % 2:
            continue  # a row of air between pairs, so each leaflet reads
        for side in (-1, 1):
            lit = side != way  # the outer side of the arch takes the light
            for j in range(1, length + 1):
                c.Set(sx + side * j, sy - (1 if j == length and length > 1 else 0), LEAF if lit or j > 1 else LEAF_SHADE)
            if not lit and length > 1:
                c.Set(sx + side * length, sy - 1, LEAF_SHADE)
    # The fiddlehead coils over to the side the frond bends to.
    tx, ty = int(round(x + bend)), y - height
    for ox, oy in ((0, -1), (way, -2), (2 * way, -2), (3 * way, -1), (3 * way, 0), (2 * way, 0)):
        c.Set(tx + ox, ty + oy, LEAF)
    c.Set(tx + 2 * way, ty - 1, LEAF_SHADE)


def Draw():
    c = Canvas(0)
    # A flat night sky: nothing behind him competes with the figure.
    c.Rect(0, 4, 79, 39, SKY)

    f = Canvas(None)
    Shoulders(f)
    Head(f)

    # Ferns: a big arching frond from each shoulder, a young one unrolling
    # from the crown.
    Frond(f, 16, 29, 20, 4, 6)
    Frond(f, 64, 29, 20, -4, 6)
    Frond(f, 37, 6, 6, -2, 3, 1)

    # The figure stands a little left of the middle, so the gallery, which
    # shows drawing columns 7-68, keeps both of his fronds whole.
    for y in range(50):
        for x in range(80):
            if f.px[y][x] is not None and 0 <= x + SHIFT < 80 and y + DROP < 40:
                c.px[y + DROP][x + SHIFT] = f.px[y][x]
    canvas.StepBackDimmer(c)
    Sky(c)
    portrait.Nameplate(c, "Basalt Fern", [15, 10, 2], 0)
    return c


def Make():
    portrait.Finish(Draw(), "basalt-fern", 12, "Basalt Fern", 6,
                    ["Eighth of the ten: a basalt golem overgrown with ferns."])
