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
    house.Bands(c, Ramp(0, 0, "2/0:1", "2/0:1", "2/0:2", "2/0:2", "2/0:3"), 21)
    # The moon, low on the left, and its glow.
    c.Veil(14, 9, 8.5, 6.5, 2, 3)
    c.Ellipse(14, 9, 5, 5, shading.Shaded(Ramp(7, 7, 15, 15), 14, 9, 5, 5, ambient=0.4))
    c.Ellipse(16, 8, 1.2, 1.2, 7)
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

    # Scythe: a long snath across him, the blade sweeping over his head.
    c.Line(26.5, 41, 58, 4, 6, width=2)
    c.Line(26, 40, 57.5, 3, 14)
    blade = []
    for i in range(20):
        t = i / 19.0
        blade.append((58 - 30 * t, 3 + 2 * math.sin(t * math.pi) - 1 - 4 * t * t + 6 * t))
    for i in range(20):
        t = 1 - i / 19.0
        blade.append((58 - 30 * t, 3 + 2 * math.sin(t * math.pi) - 1 - 4 * t * t + 6 * t + 3.5 * (1 - t) + 0.5))
    c.Poly(blade, lambda x, y: canvas.Pick(BLADE, 0.2 + (60 - x) / 40.0))
    c.Line(28, 6, 58, 3, 15)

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

    # Bony hands on the snath.
    for hx, hy in ((46, 20), (31, 38)):
        c.Ellipse(hx, hy, 3, 2, shading.Shaded(BONE, hx, hy, 3, 2))
        for k in range(3):
            c.Set(hx - 1 + k, hy + 1, 8)

    portrait.Nameplate(c, "Grimsoul", [15, 10, 2], 0)
    c.Text(11, 25, "opponent  4 of 10", 8, 0)
    return c


def Make():
    portrait.Finish(Draw(), "grimsoul", 15, "Grimsoul", 6,
                    ["Fourth of the ten: a hooded shape with pale eyes."])

