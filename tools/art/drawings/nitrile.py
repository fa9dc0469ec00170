"""Nitrile, the seventh opponent: the half-steel chemist, in a white lab coat
and blue nitrile gloves, holding up a flask of something green.

Flat cel art in one light from the upper left, against a plain tiled-cyan
wall. The face and the gloved hand are drawn pixel by pixel: brown skin lit
flat, its shadows clean black shapes under the brow, beside and under the
nose, under the cheekbone and along the jaw; a steel plate over the far half
of the face with a red eye; safety goggles pushed up on his hair. His hand
grips the flask with the thumb across the glass and the fingertips showing
round its far side, the wrist narrowing into the glove's cuff and the cuff
into the white sleeve of his coat."""

import portrait
from canvas import Canvas, CellOf

WALL = 3
COAT_LIT, COAT, COAT_DARK = 15, 7, 8
GLASS, GLASS_LIT = 7, 15
BREW, BREW_DARK = 10, 2

# What a pixel turns into when it shares a cell with a brighter neighbour it
# cannot sit beside: each colour steps back to its own dark.
STEP_BACK = {8: 0, 15: 7, 12: 4, 14: 6, 10: 2, 9: 1, 11: 3, 13: 5}

# One letter per pixel; '.' leaves what lies beneath.
LEGEND = {
    "K": 0, "b": 1, "e": 2, "c": 3, "r": 4, "S": 6, "w": 7,
    "g": 8, "B": 9, "E": 10, "C": 11, "R": 12, "W": 15,
}

# The head from pixel (32, 4): hair, goggles, the human half on the left, the
# seam, the steel plate on the right, the neck below.
HEAD = (35, 4, [
    "........................",
    ".......KKKKKKKKKK.......",
    ".....KKggggKKKKKKKK.....",
    "...KKwwwwwwwKwwwwwwwK...",
    "..KgwWCCCCCwKwWCCCCwgK..",
    "..KgwcccccwwKwwccccwgK..",
    "..KKwwwwwwwKKKwwwwwwKK..",
    "..KKSSSSSSSSSSKwwwwwwK..",
    "..KSSSSSSSSSSSKwggggwK..",
    "..KSKKKKKKKSSSKwgggggK..",
    "..KSSSSKKKKKSSKwKKKKgK..",
    ".KKSKKKKKKKSSSKwKRRKgK..",
    ".KSSKWWbbWKSSSKwKrrKgK..",
    ".KSSSSSSSSSSSSKwgKKggK..",
    ".KSSSSSSSSSSKSKwgggggK..",
    "..KSSSSSSSSSKSKwgggggK..",
    "..KSSSSSSSSSKKKwgwggKK..",
    "..KSSSSSSSSSKKKwgggggK..",
    "..KSSSSSSKKKKKKwgggggK..",
    "...KSSSSSSSSSKKwgggggK..",
    "...KSSKKKKKKSKKwKgKgK...",
    "...KSSSrrrrSSKKwKgKgK...",
    "....KSSSSSKKKKKwgggK....",
    ".....KSSSSSKKKKwggK.....",
    "......KKKKKKKKKKKK......",
    ".......KKKKKKKKKK.......",
    ".......KSSSSSKKKK.......",
    ".......KSSSSSSKKK.......",
    ".......KSSSSSSSKK.......",
])

# The gloved hand, in pieces painted in this order: the fingertips showing
# round the far side of the glass (the flask's outline is drawn over them),
# then the back of the hand with its knuckles, the thumb across the glass, the
# wrist and the cuff, and the sleeve coming up out of the coat.
TIPS = [(x, y, ["KBBbb", "Kbbbb"]) for x, y in ((11, 16), (10, 18), (9, 20))]
PALM = (23, 14, [
    "....KKKK.",
    "...KBBBBK",
    ".KBBBBBbK",
    "KbbBbbbbK",
    ".KBBbbbbK",
    "KbbbBbbbK",
    ".KBBbbbbK",
    ".KbbbbbbK",
    "..KbbbbbK",
    "...KbbbK.",
    "...KbbbK.",
    "...KbbbK.",
    "..KBBBBBK",
    "..KbbbbbK",
    "..KbbbbbK",
    "..KKKKKKK",
])
THUMB = (18, 17, [
    ".KK.....",
    "KBBKK...",
    "KBBBBKK.",
    "KbbbBBBK",
    ".KKKbbbb",
])
SLEEVE = (21, 30, [
    "...KWWWWwwK...",
    "..KWWWWWwwwK..",
    "..KWWWWWwwwgK.",
    ".KWWWWWWwwwgK.",
    ".KWWWWWWwwwgK.",
    ".KWWWWWWWwwggK",
    "KWWWWWWWWwwggK",
    "KWWWWWWWWwwggK",
    "KWWWWWWWWWwggK",
    "KWWWWWWWWWwggK",
])


def Paint(c, art):
    x0, y0, rows = art
    width = len(rows[0])
    for dy, row in enumerate(rows):
        assert len(row) == width, (dy, row)
        for dx, ch in enumerate(row):
            if ch != ".":
                c.Set(x0 + dx, y0 + dy, LEGEND[ch])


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
    """A conical flask held up beside his face: lip, neck and cone, the brew
    in its lower half, the clear glass showing the wall above it. x is the
    left of its neck."""
    top = 6
    cone = [(x, top + 7), (x + 4, top + 7), (x + 10, top + 17), (x + 9, top + 18), (x - 5, top + 18),
            (x - 6, top + 17)]
    c.Poly(cone, lambda px, py: (BREW if px < x + 3 else BREW_DARK) if py >= top + 11 else WALL)
    c.Rect(x, top + 1, x + 4, top + 7, WALL)
    c.Rect(x - 1, top, x + 5, top, GLASS_LIT)
    c.Line(x, top + 1, x, top + 7, GLASS_LIT)
    c.Line(x + 4, top + 1, x + 4, top + 7, GLASS)
    c.Line(x - 1, top + 8, x - 5, top + 16, GLASS_LIT)  # the light along the cone's left side
    c.Line(x + 5, top + 8, x + 9, top + 16, GLASS)
    c.Line(x - 4, top + 11, x + 8, top + 11, BREW)  # the brew's surface
    for bx, by in ((x - 2, 20), (x, 22)):  # bubbles in the brew, a whole cell each
        c.Set(bx, by, 15)
        c.Set(bx, by + 1, 15)
    c.Set(x + 2, 14, 15)  # one rising in the neck
    c.Set(x + 2, 15, 15)
    Outline(c, [(x - 1, top - 1), (x + 5, top - 1), (x + 5, top + 7), (x + 11, top + 17), (x + 10, top + 19),
                (x - 6, top + 19), (x - 7, top + 17), (x - 1, top + 7)])


def Resolve(c):
    """Where a cell would need two bright colours, the dimmer pixel steps
    back to its own dark."""
    from cells import LUMA
    for row in range(25):
        for x in range(80):
            t, b = c.px[2 * row][x], c.px[2 * row + 1][x]
            if CellOf(t, b) is not None:
                continue
            print("nitrile: resolved %d,%d" % (x, row))
            if LUMA[t] >= LUMA[b]:
                c.px[2 * row + 1][x] = STEP_BACK[b]
            else:
                c.px[2 * row][x] = STEP_BACK[t]


def Draw():
    c = Canvas(0)
    c.Rect(0, 4, 79, 39, WALL)
    Coat(c)
    Paint(c, HEAD)
    for tip in TIPS:
        Paint(c, tip)
    for x in range(12, 15):
        c.Set(x, 15, 0)
    for x in range(10, 13):
        c.Set(x, 22, 0)
    Flask(c)
    for part in (PALM, THUMB, SLEEVE):
        Paint(c, part)
    Resolve(c)
    portrait.Nameplate(c, "Nitrile", [15, 11, 9], 1)
    return c


def Make():
    portrait.Finish(Draw(), "nitrile", 13, "Nitrile", 6,
                    ["Seventh of the ten: a half-machine chemist in blue gloves."])
