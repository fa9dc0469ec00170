"""Nitrile, the seventh opponent: the half-steel chemist, in a white lab coat
and blue nitrile gloves, holding up a flask of something green.

Flat cel art in one light from the upper left, against a plain tiled-cyan
wall. The face and the gloved hand are drawn pixel by pixel: brown skin
lit on the forehead and near cheekbone, its shadows clean black shapes under
the brow, down the far side of the nose and along the jaw; a steel plate over the far half
of the face with a red eye; safety goggles pushed up on his hair. His hand
grips the flask with the thumb across the glass and the fingertips showing
round its far side, the wrist narrowing into the glove's cuff and the cuff
into the white sleeve of his coat."""

import canvas
import house
import portrait
from canvas import Canvas, CellOf

WALL = 3
COAT_LIT, COAT, COAT_DARK = 15, 7, 8
GLASS, GLASS_LIT = 7, 15
BREW, BREW_DARK = 10, 2

# What a pixel turns into when it shares a cell with a brighter neighbour it
# cannot sit beside: each colour steps back to its own dark.

# One letter per pixel; '.' leaves what lies beneath.
LEGEND = {
    "K": 0, "b": 1, "e": 2, "c": 3, "r": 4, "S": 6, "w": 7,
    "g": 8, "B": 9, "E": 10, "C": 11, "R": 12, "W": 15,
}

# The head from pixel (35, 4): hair, goggles with light cyan lenses and a
# glint, the human half on the left, the seam, the steel plate on the right,
# the neck below. The skin is one brown face lit from the upper left: small
# light red touches on the forehead by the hairline, the near cheekbone and
# the nose ridge, each stepping into the brown through a checker
# (SoftenLight); black under the stern brow, down the far side of the nose to
# its nostril, and red along the far cheek and the jaw. The near eye has its
# white, a dark iris and the lid's line; the mouth a dark upper lip over a
# lighter lower one.
# A black seam parts the skin from the steel.
HEAD = (35, 4, [
    "........................",
    ".......KKKKKKKKKK.......",
    ".....KKKggKKKKKKKKK.....",
    "...KKgggggggKgggggggK...",
    "..KgCWCCCCCgKgCWCCCCgK..",
    "..KgCWCCCCCgKgCWCCCCgK..",
    "..KKKKKKKKKKKKKKKKKKKK..",
    "..KKSRRSSSSSSSKwwwwwwK..",
    "..KSRRRSSSSSSSKwggggwK..",
    "..KSSSKKKKKSSSKwgggggK..",
    "..KSKKKKKKKKSSKwKKKKgK..",
    ".KKSKWbKWKSKSSKwKRRKgK..",
    ".KRSSSSSSSSKSSKwKrrKgK..",
    ".KRRSSSSSSRKSSKwgKKggK..",
    ".KSSSSSSSSRRKSKwgggggK..",
    "..KSSSSSSSSSKSKwgggggK..",
    "..KSSSSSSSKrKSKwgwggKK..",
    "..KSSSSSSSSKKrKwgggggK..",
    "..KSSSSSSSSSSrKwgggggK..",
    "...KSSSrrrrSSrKwgggggK..",
    "...KSKKKKKKKSrKwKgKgK...",
    "...KSKSSRRSKSrKwKgKgK...",
    "....KSSrrrrSKKKwgggK....",
    ".....KKKKKKKKKKwggK.....",
    "......KKKKKKKKKKKK......",
    ".......KKKKKKKKKK.......",
    ".......KKKKKKKKKK.......",
    ".......KSSSSSKKKK.......",
    ".......KSSSSSSKKK.......",
])

# The gloved hand grips the flask from its right: the thumb pressed up the
# neck, four fingers across the glass with black between them, each lit light
# blue along its top and at its knuckle, the back of the hand in shade. The
# wrist narrows into the glove's cuff, and the forearm runs down and to the
# right in the white sleeve into the coat.
HAND = (19, 5, [
    "...KKK..........",
    "..KBBbK.........",
    "..KBBbK.........",
    "..KBBbbbKKKK....",
    "..KKKBBbbBBBBK..",
    "..KBBBBBBBBbbbbK",
    "..KbbbbbbBbbbbbK",
    "...KKKKKKbbbbbbK",
    "..KBBBBBBBbbbbbK",
    "..KbbbbbbBbbbbbK",
    "...KKKKKKbbbbbbK",
    "...KBBBBBBbbbbbK",
    "...KbbbbbBbbbbbK",
    "....KKKKKbbbbbbK",
    ".....KBBBBBbbbbK",
    ".....KbbbbBbbbbK",
    "......KKKKbbbbK.",
    ".........KbbbbK.",
    ".........KbbbK..",
    "........KBBBBBK.",
    "........KBBBBBBK",
    "........KbbbbbbK",
    "........KKKKKKKK",
])
SLEEVE = (27, 27, [
    ".KWWWWwwwgK...",
    ".KWWWWwwwgK...",
    ".KWWWWwwwggK..",
    "..KWWWWwwwgK..",
    "..KWWWWwwwggK.",
    "..KWWWWwwwwgK.",
    "...KWWWWwwwgK.",
    "...KWWWWwwwggK",
    "...KWWWWwwwwgK",
    "....KWWWWwwwgK",
    "....KWWWWwwwgK",
    "....KWWWWwwwgK",
    "....KWWWWwwwgK",
    "....KWWWWwwwgK",
])


def Outline(c, pts, colour=0):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        c.Line(x0, y0, x1, y1, colour)


def Shape(c, pts, fill, line=0):
    c.Poly(pts, fill)
    Outline(c, pts, line)


def Coat(c):
    """Shoulders in the white coat, lapels open on a dark shirt, pens in the
    breast pocket."""
    body = [(4, 40), (8, 34), (22, 30), (36, 29), (50, 29), (64, 30), (74, 33), (78, 40)]

    def top(x):
        for (x0, y0), (x1, y1) in zip(body[1:], body[2:]):
            if x0 <= x <= x1:
                return y0 + (y1 - y0) * (x - x0) / float(x1 - x0)
        return 40

    def plane(x, y):
        # The tops of the shoulders face the light; a fold curves down the
        # near shoulder, the far flank turns away into shadow.
        if x < 36 and y < top(x) + 3 + (x - 8) * 0.05:
            return COAT_LIT
        if x > 64 and y > top(x) + 1 + (78 - x) * 0.3:
            return COAT_DARK
        return COAT

    c.Poly(body, plane)
    Outline(c, body)
    c.Line(9, 39, 14, 36, COAT_DARK)  # the fold where the shoulder turns under the raised arm
    c.Line(14, 36, 19, 35, COAT_DARK)
    c.Line(66, 35, 70, 39, COAT)
    # The shirt in the V of the lapels, and a dark tie.
    Shape(c, [(40, 31), (52, 31), (46, 39)], 1)
    c.Rect(45, 33, 47, 39, 0)
    c.Rect(46, 34, 46, 38, 4)
    # Lapels: the near one lit, the far one in the coat's shade, each with one
    # shadow line where it lies on the coat.
    Shape(c, [(37, 29), (41, 31), (46, 39), (42, 39), (36, 33)], COAT_LIT)
    c.Line(36, 34, 41, 39, COAT_DARK)
    Shape(c, [(55, 29), (51, 31), (46, 39), (50, 39), (56, 33)], COAT)
    c.Line(56, 34, 51, 39, COAT_DARK)
    # The breast pocket with two pens.
    c.Line(58, 35, 65, 35, 0)
    c.Rect(60, 32, 60, 34, 12)
    c.Rect(62, 31, 62, 34, 14)


def Flask(c, x=17):
    """A conical flask held up beside his face: lip, neck and cone drawn in
    glass lines only (white on the lit left, light grey on the right and the
    base), the wall showing through the clear glass, the brew in its lower
    half lit on the left. x is the left of its neck."""
    top = 5
    cone = [(x + 1, top + 8), (x + 4, top + 8), (x + 10, top + 17), (x - 6, top + 17)]

    def brew(px, py):
        if py < top + 12:
            return WALL
        edge = x + 1 + (py - top - 12) // 2
        if px < edge:
            return BREW
        return (BREW if (px + py) % 2 else BREW_DARK) if px == edge else BREW_DARK

    c.Rect(x + 1, top + 1, x + 3, top + 8, WALL)
    c.Poly(cone, brew)
    c.Rect(x - 1, top, x + 5, top, GLASS_LIT)  # the lip
    c.Line(x, top + 1, x, top + 7, GLASS_LIT)
    c.Line(x + 4, top + 1, x + 4, top + 7, GLASS)
    c.Line(x, top + 8, x - 6, top + 17, GLASS_LIT)  # the light along the cone's left side
    c.Line(x + 4, top + 8, x + 10, top + 17, GLASS)
    c.Rect(x - 7, top + 17, x + 10, top + 17, WALL)  # the base stands in the glove's grip, below the fingers
    c.Line(x - 3, top + 12, x + 6, top + 12, BREW)  # the brew's surface
    for bx, by in ((x - 1, 20), (x + 2, 18)):  # bubbles in the brew, a whole cell each
        c.Set(bx, by, 15)
        c.Set(bx, by + 1, 15)
    c.Set(x + 2, 12, 15)  # one rising in the neck
    c.Set(x + 2, 13, 15)
    c.Set(x + 2, 8, 15)


def SoftenLight(c):
    """The lit plane of the face turns into the brown through a one-pixel
    checker along its edge, so the cheek rounds instead of breaking."""
    x0, y0, rows = HEAD
    lit = {(x0 + dx, y0 + dy) for dy, row in enumerate(rows) for dx, ch in enumerate(row) if ch == "R"}
    for dy, row in enumerate(rows):
        for dx, ch in enumerate(row):
            x, y = x0 + dx, y0 + dy
            if ch != "S" or (x + y) % 2:
                continue
            if not any(n in lit for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))):
                continue
            partner = c.px[y ^ 1][x]
            top, bottom = (12, partner) if y % 2 == 0 else (partner, 12)
            if CellOf(top, bottom) is not None:
                c.Set(x, y, 12)


def Draw():
    c = Canvas(0)
    c.Rect(0, 4, 79, 39, WALL)
    Coat(c)
    house.PixelMap(c, HEAD, LEGEND)
    SoftenLight(c)
    Flask(c)
    for part in (SLEEVE, HAND):
        house.PixelMap(c, part, LEGEND)
    canvas.StepBackDimmer(c)
    portrait.Nameplate(c, "Nitrile", [15, 11, 9], 1)
    return c


def Make():
    portrait.Finish(Draw(), "nitrile", 13, "Nitrile", 6,
                    ["Seventh of the ten: a half-machine chemist in blue gloves."])
