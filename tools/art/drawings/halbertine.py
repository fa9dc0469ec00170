"""Halbertine, the third opponent: a stern castle guard in a morion helmet and
breastplate, her halberd upright beside her, battlements at dusk behind."""

import math

import canvas
import house
import portrait
import shading
from canvas import Canvas, Ramp

STEEL = Ramp(0, 8, 8, 7, 7, 7, 15)
SKIN = portrait.SKIN
HAIR = Ramp(0, 4, 4, 4, 12, 12)
WOOD = Ramp(0, 6, 6, 14)
TABARD = Ramp(4, 4, 4, 12, 12)


def FaceWidth(y):
    """Half width of her face from the brow (y 12) to the chin (y 32)."""
    if y < 12 or y > 32:
        return 0
    if y < 20:
        return 9.5
    # A narrow chin: the jaw tapers from the cheekbones to a rounded point.
    return 9.5 * math.sqrt(max(0.0, 1 - ((y - 20) / 12.5) ** 2.2)) * (1 - 0.3 * (y - 20) / 12) + 1.0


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


def Face(x, y):
    """Her face in planes, not a gradient: brown, a bridge of light red on the
    lit temple and cheekbone, and the far cheek turning into shadow."""
    w = FaceWidth(y)
    if w <= 0 or abs(x - 38) > w:
        return None
    u = (x - 38) / w
    if u < -0.45 and 18 <= y <= 25:
        return SKIN[5]  # the cheekbone catching the light
    if u > 0.7:
        return SKIN[2]
    if u > 0.45 and y > 22:
        return SKIN[3]
    return 6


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

    # Halberd: shaft, axe blade, spike and back hook. It stands close at her
    # side so that the blade still shows beside the gallery's panel.
    hx = -4
    c.Rect(61 + hx, 4, 62 + hx, 49, lambda x, y: 14 if x == 61 + hx else 6)
    c.Line(61.5 + hx, 0, 61.5 + hx, 4, 7, width=2)
    c.Poly([(63 + hx, 5), (70 + hx, 2), (74 + hx, 8), (73 + hx, 15), (70 + hx, 18), (63 + hx, 12)],
           lambda x, y: canvas.PickD(STEEL, 0.85 - 0.05 * (x - 63 - hx) - 0.03 * (y - 2), x - hx, y))
    c.Line(70 + hx, 2, 73 + hx, 15, 15)
    c.Poly([(60 + hx, 7), (55 + hx, 10), (60 + hx, 10)], 8)
    c.Rect(60 + hx, 4, 63 + hx, 5, 7)

    # Shoulders: a breastplate with a raised middle ridge, lit from the upper
    # left, layered pauldrons, a red sash across, her arm down to the shaft.
    body = [(12, 50), (15, 39), (29, 31), (47, 31), (61, 39), (64, 50)]
    c.Poly(body, Breastplate)
    c.Poly([(25, 33), (29, 33), (39.5, 41.5), (34.5, 41.5)], lambda x, y: 9 if (x - 25) - (y - 33) * 1.17 < 1.5 else 1)  # the sash
    c.Line(29.5, 33, 39.5, 41.5, 0)
    # Her right arm (our right) down to the shaft.
    c.Poly([(53 + hx, 40), (60 + hx, 39), (63 + hx, 45), (58 + hx, 47)],
           lambda x, y: 8 if x - hx - 0.4 * y < 41 else 0)
    c.Ellipse(20, 38, 8.5, 6.5, lambda x, y: Pauldron(x, y, 20, 38, 8.5, 6.5))
    c.Ellipse(56, 38, 8.5, 6.5, lambda x, y: Pauldron(x, y, 56, 38, 8.5, 6.5))

    # Her gauntlet round the shaft.
    c.Rect(61 + hx, 34, 62 + hx, 49, lambda x, y: 14 if x == 61 + hx else 6)  # the shaft, over the arm
    c.Rect(59 + hx, 42, 64 + hx, 46, lambda x, y: 7 if y < 44 else 8)
    c.Rect(59 + hx, 42, 59 + hx, 46, 0)
    for fy in (44, 46):
        c.Rect(60 + hx, fy, 64 + hx, fy, 0)
    c.Set(60 + hx, 42, 15)

    # Neck and gorget.
    c.Rect(34, 27, 42, 33, shading.CylinderShade(38, 5, SKIN))
    c.Ellipse(38, 33.5, 10, 2.5, shading.Shaded(STEEL, 38, 33, 10, 3, ambient=0.3))

    # Face.
    c.Rect(26, 12, 50, 33, Face)
    # Auburn hair parted under the brim, falling past her cheeks to the jaw.
    c.Poly([(27, 14), (33, 14), (30, 18), (29, 24), (30, 29), (27, 30), (26, 24), (26, 17)],
           lambda x, y: 12 if (x < 29 and y < 22) else 4)
    c.Poly([(43, 14), (49, 14), (50, 18), (50, 25), (49, 30), (46, 29), (47, 24), (47, 18)],
           lambda x, y: 4 if x < 48 else Ramp(0, 4)[1] if y < 22 else 0)
    c.Line(26, 17, 27, 29, 4)
    # Arched brows, lashes over the eyes.
    c.Line(31, 17, 33, 16, 4)
    c.Line(34, 16, 36, 17, 4)
    c.Line(40, 17, 42, 16, 4)
    c.Line(43, 16, 45, 17, 4)
    for ex in (33, 43):
        c.Rect(ex - 2, 20, ex + 2, 21, 15)
        c.Rect(ex - 1 if ex < 38 else ex, 20, ex if ex < 38 else ex + 1, 21, 9)
        c.Set(ex if ex < 38 else ex, 20, 1)
        c.Line(ex - 2, 19, ex + 2, 19, 0)
        c.Set(ex - 3 if ex < 38 else ex + 3, 19, 0)
    # Nose: its lit ridge and the shadow it casts to the lower right.
    c.Line(38, 20, 38, 23, portrait.SKIN[-2])
    c.Set(39, 25, 6)
    # Lips: a short light-red mouth, fuller below.
    c.Rect(36, 28, 40, 28, 4)
    c.Rect(37, 29, 39, 29, 12)

    # The braid, plaited in lozenges that lean in turn, over her right
    # shoulder (our left): lit tops, red undersides, dark between them.
    for i in range(8):
        y = 28 + 2 * i
        x = 26 + (i % 2)
        c.Rect(x, y, x + 2, y, 12)
        c.Rect(x, y + 1, x + 2, y + 1, 4)
        c.Set(x + 3, y + 1, 0)
        c.Set(x - 1, y, 0)
    c.Rect(26, 44, 28, 44, 14)  # the tie
    c.Rect(26, 45, 28, 47, 4)
    c.Rect(27, 48, 27, 48, 4)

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

