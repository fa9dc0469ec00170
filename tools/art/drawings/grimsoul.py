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


def Draw():
    c = Canvas(0)
    house.Bands(c, Ramp(0, 0, "2/0:1", "2/0:1", "2/0:1", "2/0:1", "2/0:1"), 21)  # the night, then one calm tone of hillside
    # The moon, low on the left, and its glow.
    c.Ellipse(14, 9, 5, 5, shading.Shaded(Ramp(7, 7, 15, 15), 14, 9, 5, 5, ambient=0.4))
    c.Ellipse(16, 8, 1.2, 1.2, 7)
    c.Ellipse(11.5, 11, 1.5, 1, 7)
    # Gravestones and the ground.
    for gx, gy, w, h in ((6, 32, 4, 9), (70, 30, 5, 11), (76, 34, 3, 7), (58, 35, 3, 6)):
        c.Rect(gx - w, gy, gx + w, 41, shading.Shaded(Ramp(0, 8, 8, 7), gx, gy + 3, w + 1, h))
        c.Ellipse(gx, gy, w, 2.5, shading.Shaded(Ramp(0, 8, 8, 7), gx, gy + 3, w + 1, h))
        c.Rect(gx - 1, gy + 2, gx + 1, gy + 2, 0)
        c.Rect(gx, gy + 1, gx, gy + 5, 0)
    for x in range(80):
        c.px[41][x] = 2
        for y in range(42, 50):
            c.px[y][x] = 0

    # Robe and hood: a tall cowl, falling folds.
    robe = [(22, 50), (27, 30), (31, 20), (34, 11), (40, 6), (46, 11), (50, 20), (54, 30), (59, 50)]
    c.Poly(robe, shading.Shaded(CLOTH, 40, 30, 20, 26))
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

    # Scythe: a long snath across him, the blade sweeping over his head.
    c.Line(26.5, 41, 58, 4, 6, width=2)
    c.Line(26, 40, 57.5, 3, 6)  # the snath is wood: brown, lit by the moon only along its edge
    # The blade: a crescent of steel from a collar on the snath's head, its
    # cutting edge white along the inside curve, its back dark.
    outer = [(58 - 30 * t, 2 + 12 * t ** 1.6) for t in [i / 16.0 for i in range(17)]]
    inner = [(58 - 27 * t, 6 + 8 * t ** 1.3) for t in [i / 16.0 for i in range(17)]]
    c.Poly(outer + inner[::-1], lambda x, y: 7)
    for (x0, y0), (x1, y1) in zip(outer, outer[1:]):
        c.Line(x0, y0, x1, y1, 8)
    for (x0, y0), (x1, y1) in zip(inner, inner[1:]):
        c.Line(x0, y0, x1, y1, 15)
    c.Rect(55, 2, 60, 5, lambda x, y: 8 if x > 57 else 7)  # the collar
    c.Set(55, 2, 15)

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

