"""Grimsoul, the fourth opponent: a tall hooded shape with pale eyes, a scythe
over the shoulder, a green mist and a low moon behind."""

import math

import canvas
import house
import portrait
import shading
from canvas import Canvas, Mix, Ramp

CLOTH = Ramp(0, 0, 8, 8, 8, 7)
BONE = Ramp(8, 7, 7, 15)
WOOD = Ramp(0, 6, 6)
BLADE = Ramp(8, 7, 15, 15)


MOON = [
    "....kkkkk....",
    "..kkwwwwgkk..",
    ".kwwwwwgggGk.",
    ".kwwwgggGggk.",
    "kwwwggggGggGk",
    "kwwgggggggGGk",
    "kwwgGggggggGk",
    "kwggGggggGGGk",
    ".kgggggggGGk.",
    ".kggggggGGGk.",
    "..kkgggGGkk..",
    "....kkkkk....",
]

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


def Backdrop(c):
    """The night one flat black; a dark green hill rounding over behind him;
    the moon, the light of the picture, high on the left; graves on the hill."""
    for y in range(50):
        for x in range(80):
            crest = 27 + 10.0 * ((x - 40) / 40.0) ** 2
            c.px[y][x] = 2 if crest <= y < 40 else 0
    house.Sprite(c, 9, 5, MOON, INK)
    for gx, gy in ((7, 27), (16, 30), (59, 29)):
        house.Sprite(c, gx, gy, STONE, INK)


# The robe's outline, hood peak to hem, and the hood's black opening.
ROBE = [(40, 7), (44, 8), (47, 11), (49, 15), (51, 19), (54, 22), (56, 28), (57, 34), (58, 39),
        (20, 39), (22, 33), (24, 27), (27, 22), (31, 19), (32, 14), (34, 10), (37, 8)]
OPENING = [(40, 10), (43, 11), (45, 14), (46, 18), (45, 22), (42, 25), (39, 25), (36, 22), (35, 18),
           (36, 14), (38, 11)]
# Folds as clean lines: lit ones from the moon's side, dark creases away from it.
LIT_FOLDS = [((38, 8), (33, 12), (31, 19)),              # the hood's lit shoulder
             ((38, 11), (36, 15), (36, 22), (38, 25)),   # the rim of the opening
             ((29, 21), (25, 30), (22, 38)),
             ((34, 25), (31, 32), (29, 38)),
             ((39, 27), (38, 33), (37, 38))]
DARK_FOLDS = [((46, 25), (48, 32), (49, 38)),
              ((51, 24), (53, 31), (55, 38))]

SNATH_TOP, SNATH_FOOT = (62, 3), (33, 41)


def OnSnath(t):
    return (SNATH_TOP[0] + (SNATH_FOOT[0] - SNATH_TOP[0]) * t,
            SNATH_TOP[1] + (SNATH_FOOT[1] - SNATH_TOP[1]) * t)


def Polyline(c, pts, colour):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.Line(x0, y0, x1, y1, colour)


def Robe(c):
    c.Poly(ROBE, 8)
    for x, y in ROBE[9:]:   # the lit left edge of the cloth
        pass
    Polyline(c, ROBE[9:] + [ROBE[0]], 7)
    for pts in LIT_FOLDS:
        Polyline(c, pts, 7)
    for pts in DARK_FOLDS:
        Polyline(c, pts, 0)
    c.Poly(OPENING, 0)
    for ex in (38, 43):   # pale eyes in the dark
        c.Set(ex, 17, 15)
        c.Set(ex + (-1 if ex < 40 else 1), 17, 11)


def Blade(c):
    """A thin steel crescent from the collar over the hood to a point on the
    left: dark back edge, grey body, white edge along its inner curve."""
    band = {}
    for x in range(25, 63):
        u = (62 - x) / 37.0
        back = int(round(1.0 + 8.0 * u ** 2.2))
        th = 4 if u < 0.3 else 3 if u < 0.65 else 2 if u < 0.9 else 1
        for k in range(th):
            band[(x, back + k)] = 15 if k == th - 1 else 8 if k == 0 and th > 2 else 7
    for (x, y) in band:
        for nx, ny in ((x, y - 1), (x, y + 1), (x - 1, y), (x + 1, y)):
            if (nx, ny) not in band:
                c.Set(nx, ny, 0)
    for (x, y), col in band.items():
        c.Set(x, y, col)


HAND = [
    ".kkkkk..",
    "kwwwwgk.",   # the back of the bony hand, lit
    "kgkgkgGk",   # finger bones curled round the snath
    ".kgkgkGk",
    "..k.k.k.",
]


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
        hx, hy = OnSnath(t)
        house.Sprite(c, int(round(hx)) - 4, int(round(hy)) - 2, HAND, INK)
    portrait.Nameplate(c, "Grimsoul", [15, 10, 2], 0)
    return c


def Make():
    portrait.Finish(Draw(), "grimsoul", 15, "Grimsoul", 6,
                    ["Fourth of the ten: a hooded shape with pale eyes."])

