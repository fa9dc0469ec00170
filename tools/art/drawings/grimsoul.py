"""Grimsoul, the fourth opponent: a tall hooded shape with pale eyes, a scythe
over the shoulder, graves on a dark hill and a low moon behind."""

import house
import portrait
from canvas import Canvas


STONE = [
    "..wwgg..",
    ".wwgggG.",
    "wwggGggG",
    "wwgGGGgG",
    "wwggGggG",
    "wwggGggG",
    "wwggggGG",
    "wwggggGG",
    "wwggggGG",
    "wwggggGG",
    "wwggggGG",
]

INK = {"k": 0, "w": 15, "g": 7, "G": 8, "e": 2, "E": 10}


def Moon(c, cx=15.0, cy=10.5, r=6.3):
    """A round grey disc, its rim lit white on the side away from the hill."""
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
                continue
            lit = (x - cx - 1.6) ** 2 + (y - cy - 1.2) ** 2 > r * r
            c.Set(x, y, 15 if lit else 7)


def Crest(x):
    return 27 + 10.0 * ((x - 40) / 40.0) ** 2


def Backdrop(c):
    """The night one flat black and the hill black under it, only its crest
    drawn as a thin green line with a few tufts; the moon, the light of the
    picture, high on the left; white graves on the hill."""
    for y in range(50):
        for x in range(80):
            c.px[y][x] = 0
    for x in range(80):
        c.Set(x, int(round(Crest(x))), 2)
    Moon(c)
    for gx, gy in ((7, 27), (16, 30), (59, 29)):
        house.Sprite(c, gx, gy, STONE, INK)
        foot = gy + len(STONE)
        for x in range(gx - 2, gx + 10):   # the grass at the stone's foot
            c.Set(x, foot, 2)
        for x, h in ((gx - 2, 2), (gx - 1, 1), (gx + 8, 1), (gx + 9, 2)):
            for y in range(foot - h, foot):
                c.Set(x, y, 2)


# The hood row by row (y 7-18: its left and right pixel), then the cloak
# falling to the hem in even steps: the shoulders out one pixel a row, then
# the left side one pixel every two rows, the right one every three.
HOOD = {7: (38, 43), 8: (36, 45), 9: (35, 46), 10: (34, 47), 11: (33, 47), 12: (33, 48),
        13: (32, 48), 14: (32, 49), 15: (32, 49), 16: (31, 49), 17: (31, 50), 18: (31, 50)}
HEM = 39


def Edges(y):
    if y in HOOD:
        return HOOD[y]
    if y <= 22:
        return 31 - (y - 18), 50 + (y - 18)
    return 27 - (y - 22) // 2, 54 + (y - 22) // 3


# The hood's black opening, row by row.
OPENING = {10: (39, 41), 11: (38, 43), 12: (37, 44), 23: (37, 44), 24: (38, 43), 25: (39, 42)}
OPENING.update({y: (36, 45) for y in range(13, 23)})

# Folds from the chest to the hem, each a straight line stepping evenly
# (x at the top, its row, one pixel sideways every `every` rows, which way):
# a lit ridge with its black crease on the side away from the moon, and on
# the far side deep creases only.
FOLDS = [(33, 25, 3, -1, True), (39, 27, 6, -1, True), (45, 27, 4, 1, False), (50, 24, 3, 1, False)]


def FoldX(fold, y):
    x, top, every, way, _ = fold
    return x + way * ((y - top) // every)


SNATH_TOP, SNATH_FOOT = (62, 3), (33, 41)


def OnSnath(t):
    return (SNATH_TOP[0] + (SNATH_FOOT[0] - SNATH_TOP[0]) * t,
            SNATH_TOP[1] + (SNATH_FOOT[1] - SNATH_TOP[1]) * t)


def Polyline(c, pts, colour):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.Line(x0, y0, x1, y1, colour)


def Robe(c):
    """The cloak dark grey, lit light grey in a band where it turns to the
    moon (its left side, bridged to the dark by a one-pixel checker), white
    on the hood's rim; a black outline round it all, so it stands off the
    graves behind."""
    rows = {y: Edges(y) for y in range(7, HEM + 1)}
    for y, (x0, x1) in rows.items():
        for x in (x0 - 1, x1 + 1):
            c.Set(x, y, 0)
        for x in range(x0, x1 + 1):
            c.Set(x, y, 8)
    for x in range(38, 44):
        c.Set(x, 6, 0)
    for y, (x0, x1) in rows.items():
        band = 3 if y > 18 else 2
        for x in range(x0, x0 + band):
            c.Set(x, y, 7)
        if (x0 + band + y) % 2 == 0:
            c.Set(x0 + band, y, 7)
        if y <= 14:   # the hood's rim catches the moon
            c.Set(x0, y, 15)
    for x in range(38, 41):
        c.Set(x, 7, 15)
    for fold in FOLDS:
        top, lit = fold[1], fold[4]
        for y in range(top, HEM + 1):
            x = FoldX(fold, y)
            if lit:
                c.Set(x, y, 7)
                c.Set(x + 1, y, 0)
            else:
                c.Set(x, y, 0)
    for y, (x0, x1) in OPENING.items():
        for x in range(x0, x1 + 1):
            c.Set(x, y, 0)
    for ex in (38, 43):   # pale eyes in the dark
        c.Set(ex, 17, 15)
        c.Set(ex + (-1 if ex < 40 else 1), 17, 11)


def Blade(c):
    """A thin steel crescent from the collar over the hood to a point on the
    left: a grey body, white along its inner curve, a black rim round it. The
    back and the edge are two smooth curves, so the steps run even."""
    band = {}
    for x in range(24, 61):
        u = (60 - x) / 36.0
        back = 2.0 + 8.5 * u ** 2
        edge = 5.4 + 6.0 * u ** 1.5
        y0, y1 = int(round(back)), int(round(edge))
        for y in range(y0, max(y0, y1) + 1):
            band[(x, y)] = 15 if y == max(y0, y1) else 7
    house.Outlined(c, band)


# A bony fist round the snath, lit from the upper left: white on the top
# knuckle, light grey knuckles (three bumps along the top), the shadow side dark grey, one dark line
# between the thumb and the fingers, a black outline against the cloak.
FIST = [
    ".kk.kk.kk.",
    "kwwkwgkggk",
    "kwgggggGGk",
    "kgGGGGgGGk",
    "kggggGGGk.",
    ".kgGGGGk..",
    "..kkkkk...",
]


def Hand(c, t):
    hx, hy = OnSnath(t)
    house.Sprite(c, int(round(hx)) - 5, int(round(hy)) - 3, FIST, INK)


def Draw():
    c = Canvas(0)
    Backdrop(c)
    Robe(c)
    c.Line(SNATH_FOOT[0], SNATH_FOOT[1], SNATH_TOP[0], SNATH_TOP[1], 0, width=4)
    c.Line(SNATH_FOOT[0], SNATH_FOOT[1], SNATH_TOP[0], SNATH_TOP[1], 6, width=2)
    Blade(c)
    collar = [
        ".kkkkk.",
        "kwggGGk",
        "kwggGGk",
        "kwggGGk",
        ".kkkkk.",
    ]
    house.Sprite(c, SNATH_TOP[0] - 3, 1, collar, INK)
    for t in (0.42, 0.8):
        Hand(c, t)
    portrait.Nameplate(c, "Grimsoul", [15, 10, 2], 0)
    return c


def Make():
    portrait.Finish(Draw(), "grimsoul", 15, "Grimsoul", 6,
                    ["Fourth of the ten: a hooded shape with pale eyes."])

