#!/usr/bin/env python3
"""Halbertine, the third opponent: a stern castle guard in a morion helmet and
breastplate, her halberd upright beside her, battlements at dusk behind."""

import math

import common
import pixels
import scene
from pixels import Canvas, Mix, Ramp

STEEL = Ramp(0, 8, 8, 7, 7, 7, 15)
SKIN = Ramp(4, 6, 6, 6, 12, 12)
HAIR = Ramp(0, 4, 4, 12, 12)
WOOD = Ramp(0, 6, 6, 14)
TABARD = Ramp(4, 4, 4, 12, 12)


def FaceWidth(y):
    """Half width of her face from the brow (y 12) to the chin (y 32)."""
    if y < 12 or y > 32:
        return 0
    if y < 21:
        return 10
    return 10 * math.sqrt(max(0.0, 1 - ((y - 21) / 11.5) ** 2)) + 1.5


def Draw():
    c = Canvas(0)
    scene.Bands(c, Ramp(0, 0, "4/0:1", "4/0:1", "4/0:2", "4/0:2", "12/4:1"), 17)
    # Battlements against the dusk.
    for x in range(80):
        top = 27 if (x // 6) % 2 == 0 else 30
        for y in range(top, 50):
            c.px[y][x] = 0
        if top == 30 and x % 6 == 3:
            pass
    for x in range(80):
        if (x // 6) % 2 == 0:
            c.Set(x, 27, 8 if x % 6 == 0 else 0)
    scene.Stars(c, [(6, 2), (22, 3), (57, 2), (74, 5), (13, 6), (70, 1)], 7)

    # Halberd: shaft, axe blade, spike and back hook.
    c.Rect(61, 4, 62, 49, lambda x, y: 14 if x == 61 else 6)
    c.Line(61.5, 0, 61.5, 4, 7, width=2)
    c.Poly([(63, 5), (70, 2), (74, 8), (73, 15), (70, 18), (63, 12)],
           lambda x, y: pixels.PickD(STEEL, 0.85 - 0.05 * (x - 63) - 0.03 * (y - 2), x, y))
    c.Line(70, 2, 73, 15, 15)
    c.Poly([(60, 7), (55, 10), (60, 10)], 8)
    c.Rect(60, 4, 63, 5, 7)

    # Shoulders: breastplate, pauldrons and a red tabard.
    body = [(14, 50), (17, 39), (27, 33), (49, 33), (59, 39), (62, 50)]
    c.Poly(body, scene.Shaded(STEEL, 38, 46, 24, 16))
    c.Poly([(30, 50), (31, 37), (45, 37), (46, 50)], scene.Shaded(TABARD, 38, 44, 10, 12))
    c.Line(30.5, 37, 30.5, 49, 6)
    c.Line(45.5, 37, 45.5, 49, 14)
    for ex, ey in ((38, 41),):  # a yellow tower on the tabard
        c.Rect(35, 41, 41, 46, 6)
        c.Rect(35, 39, 36, 41, 6)
        c.Rect(38, 39, 38, 41, 6)
        c.Rect(40, 39, 41, 41, 6)
        c.Rect(37, 44, 39, 46, 4)
    for px, py in ((20, 38), (56, 38)):
        c.Ellipse(px, py, 7, 5, scene.Shaded(STEEL, px, py, 7, 5))
        c.Line(px - 6, py + 2, px + 6, py + 2, 8)

    # Her gauntlet round the shaft.
    c.Ellipse(61.5, 36, 3, 3, scene.Shaded(Ramp(0, 8, 7, 7, 15), 61.5, 36, 3, 3))
    c.Line(59, 35, 64, 35, 8)

    # Neck and gorget.
    c.Rect(34, 27, 42, 33, pixels.CylinderShade(38, 5, SKIN))
    c.Ellipse(38, 33.5, 10, 2.5, scene.Shaded(STEEL, 38, 33, 10, 3, ambient=0.3))

    # A red braid falling over her right shoulder (our left).
    for i in range(14):
        y = 22 + i * 1.6
        x = 28 - 2.5 * math.sin(i * 0.35)
        c.Ellipse(x, y, 2.2, 1.0, scene.Shaded(HAIR, x, y, 2.2, 1.2))
    c.Ellipse(27, 45, 1.5, 1, 14)  # the tie

    # Face.
    c.Rect(26, 12, 50, 33, pixels.Revolved(38, 12, 33, FaceWidth, SKIN, ambient=0.2, gain=0.75))
    c.Rect(27, 12, 49, 14, lambda x, y: 4 if abs(x - 38) <= 10 else None)
    # Brows drawn down in a frown.
    c.Line(30, 16, 36, 18, 0)
    c.Line(46, 16, 40, 18, 0)
    c.Line(30, 17, 35, 18.5, 4)
    c.Line(46, 17, 41, 18.5, 4)
    for ex in (33, 43):
        c.Rect(ex - 2, 20, ex + 2, 21, 15)
        c.Rect(ex - 1 if ex < 38 else ex, 20, ex if ex < 38 else ex + 1, 21, 9)
        c.Set(ex if ex < 38 else ex, 20, 1)
        c.Line(ex - 2, 19, ex + 2, 19, 4)
        c.Line(ex - 2, 22, ex + 2, 22, 6)
    # Nose and its shadow, the set mouth, the chin's shadow.
    c.Line(38, 19, 38, 25, 12)
    c.Line(39, 20, 40, 26, 4)
    c.Rect(36, 26, 39, 26, 4)
    c.Line(34, 29, 42, 29, 4)
    c.Line(35, 30, 41, 30, 6)
    c.Line(46, 24, 44, 30, 4)

    # Morion helmet: a dome with a comb and a wide brim curving up at the ends.
    c.Ellipse(38, 11, 12.5, 7.5, scene.Shaded(STEEL, 35, 9, 13, 8))
    c.Poly([(35, 0), (40, 0), (43, 4), (34, 4)], scene.Shaded(STEEL, 38, 2, 4, 4))
    c.Line(35, 0, 34, 4, 15)
    for x in range(17, 60):
        u = (x - 38) / 21.0
        y = 15 - 5 * u * u
        c.Rect(x, int(y), x, int(y) + 1, pixels.Pick(STEEL, 0.75 - 0.6 * (x - 17) / 43.0))
        c.Set(x, int(y) + 2, 0)
    for rx in (30, 34, 42, 46):
        c.Set(rx, 14, 15 if rx < 38 else 7)

    common.Nameplate(c, "Halbertine", [15, 12, 4], 0)
    c.Text(11, 25, "opponent  3 of 10", 8, 0)
    return c


def Finish():
    common.Finish(Draw(), "halbertine", 14, "Halbertine", 8,
                  ["Third of the ten: a stern guard with a halberd."])


if __name__ == "__main__":
    Finish()
