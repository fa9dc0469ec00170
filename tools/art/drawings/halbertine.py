"""Halbertine, the third opponent: a stern castle guard in a morion helmet and
breastplate, her halberd upright beside her, battlements at dusk behind."""

import math

import canvas
import house
import portrait
import shading
from canvas import Canvas, Ramp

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


PLATE = Ramp(0, 8, 8, 7, 7, 15)


def Breastplate(x, y):
    """Steel curving round her chest, with a ridge down the middle: the
    left of the ridge faces the light, the right falls into shadow."""
    if x == 38:
        return 15 if y < 44 else 7
    dx = (x - 38) / 20.0
    if x < 38:
        t = 0.72 - 0.5 * abs(dx) ** 2
    else:
        t = 0.45 - 0.4 * dx
    return canvas.Pick(PLATE, t - 0.008 * (y - 33))


def Pauldron(x, y, cx, cy, rx, ry):
    """A steel dome over the shoulder, lit from the upper left, banded by
    the edges of its plates: a dark gap, then a bright rim under it."""
    dx, dy = (x - cx) / rx, (y - cy) / ry
    d2 = dx * dx + dy * dy
    if d2 > 1.0:
        return None
    lam = shading.Lambert(dx, dy, math.sqrt(max(0.0, 1.0 - d2)))
    t = 0.1 + 0.85 * lam
    for off in (0.5, 2.9):  # the plate edges, arching down round the arm
        edge = cy + off + 2.6 * dx * dx
        if edge - 0.5 <= y < edge + 0.5:
            return 0
        if edge + 0.5 <= y < edge + 1.5:
            t += 0.25
    return canvas.Pick(PLATE, t)


def Draw():
    c = Canvas(0)
    house.Bands(c, Ramp(0, 0, "4/0:1", "4/0:1", "4/0:2", "4/0:2", "12/4:1"), 17)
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
    house.Dots(c, [(6, 2), (22, 3), (57, 2), (74, 5), (13, 6), (70, 1)], 7)

    # Halberd: shaft, axe blade, spike and back hook.
    c.Rect(61, 4, 62, 49, lambda x, y: 14 if x == 61 else 6)
    c.Line(61.5, 0, 61.5, 4, 7, width=2)
    c.Poly([(63, 5), (70, 2), (74, 8), (73, 15), (70, 18), (63, 12)],
           lambda x, y: canvas.PickD(STEEL, 0.85 - 0.05 * (x - 63) - 0.03 * (y - 2), x, y))
    c.Line(70, 2, 73, 15, 15)
    c.Poly([(60, 7), (55, 10), (60, 10)], 8)
    c.Rect(60, 4, 63, 5, 7)

    # Shoulders: a breastplate with a raised middle ridge, lit from the upper
    # left, layered pauldrons, a red sash across, her arm down to the shaft.
    body = [(12, 50), (15, 39), (29, 31), (47, 31), (61, 39), (64, 50)]
    c.Poly(body, Breastplate)
    c.Poly([(25, 33), (29, 33), (39.5, 41.5), (34.5, 41.5)], lambda x, y: 9 if (x - 25) - (y - 33) * 1.17 < 1.5 else 1)  # the sash
    c.Line(29.5, 33, 39.5, 41.5, 0)
    # Her right arm (our right) down to the shaft.
    c.Poly([(53, 40), (60, 39), (63, 45), (58, 47)], lambda x, y: 8 if x - 0.4 * y < 41 else 0)
    c.Ellipse(20, 38, 8.5, 6.5, lambda x, y: Pauldron(x, y, 20, 38, 8.5, 6.5))
    c.Ellipse(56, 38, 8.5, 6.5, lambda x, y: Pauldron(x, y, 56, 38, 8.5, 6.5))

    # Her gauntlet round the shaft.
    c.Rect(61, 34, 62, 49, lambda x, y: 14 if x == 61 else 6)  # the shaft, over the arm
    c.Rect(59, 42, 64, 46, lambda x, y: 7 if y < 44 else 8)
    c.Rect(59, 42, 59, 46, 0)
    for fy in (44, 46):
        c.Rect(60, fy, 64, fy, 0)
    c.Set(60, 42, 15)

    # Neck and gorget.
    c.Rect(34, 27, 42, 33, shading.CylinderShade(38, 5, SKIN))
    c.Ellipse(38, 33.5, 10, 2.5, shading.Shaded(STEEL, 38, 33, 10, 3, ambient=0.3))

    # A red braid falling over her right shoulder (our left).
    for i in range(14):
        y = 22 + i * 1.6
        x = 28 - 2.5 * math.sin(i * 0.35)
        c.Ellipse(x, y, 2.2, 1.0, shading.Shaded(HAIR, x, y, 2.2, 1.2))
    c.Ellipse(27, 45, 1.5, 1, 14)  # the tie

    # Face.
    c.Rect(26, 12, 50, 33, shading.Revolved(38, 12, 33, FaceWidth, SKIN, ambient=0.2, gain=0.75))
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
    c.Ellipse(38, 11, 12.5, 7.5, shading.Shaded(STEEL, 35, 9, 13, 8))
    c.Poly([(35, 0), (40, 0), (43, 4), (34, 4)], shading.Shaded(STEEL, 38, 2, 4, 4))
    c.Line(35, 0, 34, 4, 15)
    for x in range(17, 60):
        u = (x - 38) / 21.0
        y = 15 - 5 * u * u
        c.Rect(x, int(y), x, int(y) + 1, canvas.Pick(STEEL, 0.75 - 0.6 * (x - 17) / 43.0))
        c.Set(x, int(y) + 2, 0)
    for rx in (30, 34, 42, 46):
        c.Set(rx, 14, 15 if rx < 38 else 7)

    portrait.Nameplate(c, "Halbertine", [15, 12, 4], 0)
    return c


def Make():
    portrait.Finish(Draw(), "halbertine", 14, "Halbertine", 9,
                    ["Third of the ten: a stern guard with a halberd."])

