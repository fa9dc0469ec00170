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
    """The night one flat black; a dark green hill with one clean crest; the
    moon, the light of the picture, high on the left; the graves on the hill."""
    for y in range(50):
        for x in range(80):
            crest = 33 + 2.0 * ((x - 40) / 40.0) ** 2
            c.px[y][x] = 2 if crest <= y < 40 else 0
    house.Sprite(c, 9, 5, MOON, INK)
    for gx, gy in ((7, 27), (16, 30), (59, 29)):
        house.Sprite(c, gx, gy, STONE, INK)


def Draw():
    c = Canvas(0)
    Backdrop(c)

    # Robe and hood: a tall cowl, falling folds.
    robe = [(22, 50), (27, 30), (31, 20), (34, 11), (40, 6), (46, 11), (50, 20), (54, 30), (59, 50)]
    c.Poly(robe, shading.Shaded(CLOTH, 40, 30, 20, 26))
    c.Line(22, 50, 27, 30, 0)
    c.Line(59, 50, 54, 30, 0)
    for fx in (30, 36, 45, 51):  # folds
        c.Line(fx, 32, fx - (1 if fx < 40 else -1) * 2, 49, 0)
        c.Line(fx - 1, 33, fx - 1 - (1 if fx < 40 else -1) * 2, 49, 8 if fx < 40 else 0)
    # The hood's opening: a deep shadow with two pale eyes.
    c.Ellipse(40.5, 19, 6.5, 8, 0)
    for y in range(11, 28):  # the lit rim of the cowl
        for x in range(31, 40):
            if c.Get(x, y) == 0 and c.Get(x - 1, y) not in (0, None) and not isinstance(c.Get(x - 1, y), Mix):
                c.Set(x - 1, y, 7)
                break
    for ex in (37, 43):
        c.Set(ex + (1 if ex < 40 else -1), 17, 3)
    for ex in (37, 43):
        c.Set(ex, 17, 15)
        c.Set(ex - 1 if ex < 40 else ex + 1, 17, 11)
    c.Set(40, 23, 8)

    # Scythe: a long snath across him, the blade sweeping over his head from
    # a steel collar on the snath's head. The blade is steel: a grey body, a
    # white cutting edge along its inner curve, black round it.
    for x in range(27, 58):
        t = (57 - x) / 30.0
        top = int(round(3 + 11 * t ** 1.5))
        bottom = int(round(7 + 7 * t ** 1.2))
        if bottom <= top:
            bottom = top + 1
        c.Set(x, top - 1, 0)
        for y in range(top, bottom + 1):
            c.Set(x, y, 15 if y == bottom else 7)
        c.Set(x, bottom + 1, 0)
    c.Set(26, 14, 0)
    c.Line(26.5, 41, 57, 5, 6, width=2)
    collar = [
        ".kkkkk.",
        "kwggGGk",
        "kwggGGk",
        "kwggGGk",
        ".kkkkk.",
    ]
    house.Sprite(c, 54, 2, collar, INK)

    # Bony hands on the snath.
    for hx, hy in ((43, 22), (31, 35)):  # gripping the snath: lit knuckles over it
        c.Rect(hx - 2, hy - 1, hx + 2, hy + 2, lambda x, y: 15 if y == hy - 1 else 7)
        for k in (-2, 0, 2):
            c.Set(hx + k, hy + 1, 8)
        c.Rect(hx - 3, hy, hx - 3, hy + 1, 7)  # the thumb

    portrait.Nameplate(c, "Grimsoul", [15, 10, 2], 0)
    return c


def Make():
    portrait.Finish(Draw(), "grimsoul", 15, "Grimsoul", 6,
                    ["Fourth of the ten: a hooded shape with pale eyes."])

