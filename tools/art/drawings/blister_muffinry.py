"""Blister Muffinry, the second opponent: a puffed-up, blistered muffin in his
paper cup and baker's hat, waving a rolling pin in a cloud of flour."""

import math

import canvas
import portrait
import shading
from canvas import Canvas, Mix, Pick, Ramp

CRUST = Ramp(4, 4, 4, 6, 6, 6, 14)
HAT = Ramp(8, 7, 7, 15, 15)
WOOD = Ramp(0, 6, 6, 14)
DOUGH = Ramp(4, 6, 12, 14)

# Blisters on the crust: x, y, radius.
BLISTERS = [(27, 17, 2.6), (36, 13, 2.2), (51, 15, 2.8), (56, 21, 2.0), (23, 23, 2.0),
            (44, 11, 1.8), (31, 24, 1.6), (49, 24, 1.8)]


def Backdrop(c, ramp, rows):
    for row in range(rows):
        v = Pick(ramp, row / float(rows))
        for x in range(80):
            c.px[2 * row][x] = c.px[2 * row + 1][x] = v


def Draw():
    c = Canvas(0)
    # A tiled bakery wall in dim cyan, a shelf edge, the floor.
    Backdrop(c, Ramp(0, "3/0:1", "3/0:1", "3/0:2", "3/0:2", "3/0:3"), 21)
    for row in range(2, 21, 4):
        for x in range(80):
            v = c.px[2 * row][x]
            if isinstance(v, Mix):
                c.Cell(x + 1, row + 1, "\u2500", 0 if v.level > 1 else 8, v.bg) if False else None
    for x in range(80):
        c.px[40][x] = 3
        c.px[41][x] = 0
    c.Ellipse(40, 41, 22, 1.5, 0)

    # Paper cup with pleats, narrowing to its foot.
    cup = [(22, 25), (58, 25), (53, 40), (27, 40)]
    def Cup(x, y):
        w = 18 - (y - 25) * 5 / 15.0
        u = (x - 40) / w
        pleat = int((u + 1.0) * 7) % 2
        lam = shading.Lambert(u, 0.0, math.sqrt(max(0.0, 1 - u * u)))
        t = shading.Lit(lam) - 0.18 * pleat
        return canvas.PickD(Ramp(5, 5, 5, 13, 13, 15), t, x, y)
    c.Poly(cup, Cup)
    c.Rect(27, 40, 53, 40, 5)

    # Stubby dough arms; the right one waves a rolling pin.
    c.Line(57, 30, 66, 22, 6, width=3)
    c.Line(56, 29, 65, 21, 12, width=1)
    c.Ellipse(67, 21, 2.5, 2.2, shading.SphereShade(67, 21, 2.5, 2.2, DOUGH))
    for i in range(25):
        t = i / 24.0
        x, y = 61 + 12 * t, 13 + 16 * t
        c.Line(x, y, x, y, canvas.PickD(WOOD, 0.75 - 0.3 * t, int(x), int(y)), width=3)
    for ex, ey in ((60.5, 12), (73.5, 30)):
        c.Line(ex, ey, ex, ey, 6, width=2)
    c.Line(23, 30, 17, 36, 6, width=3)
    c.Ellipse(16, 37, 2.5, 2.2, shading.SphereShade(16, 37, 2.5, 2.2, DOUGH))

    # The muffin top, overhanging the cup, puffed and blistered.
    def Crust(x, y):
        dx, dy = (x - 40) / 21.0, (y - 22) / 12.0
        nz = math.sqrt(max(0.02, 1 - dx * dx - dy * dy))
        nx, ny = dx, dy
        for bx, by, r in BLISTERS:
            d2 = ((x - bx) ** 2 + (y - by) ** 2) / (r * r)
            if d2 < 1.0:
                nx += 1.6 * (x - bx) / r
                ny += 1.6 * (y - by) / r
                nz += 0.3
        n = math.sqrt(nx * nx + ny * ny + nz * nz)
        return canvas.PickD(CRUST, shading.Lit(shading.Lambert(nx / n, ny / n, nz / n), 0.1, 0.85), x, y)
    c.Ellipse(40, 22, 21, 12, lambda x, y: Crust(x, y) if y <= 27 else None)
    c.Ellipse(40, 27, 20, 1.6, lambda x, y: 4 if y >= 27 else None)
    for bx, by, r in BLISTERS:  # the glossy top of each blister
        c.Set(bx - 1, by - 1, 14)
    # Chocolate chips.
    for x, y in ((30, 20), (46, 19), (53, 23), (37, 25), (25, 19)):
        c.Set(x, y, 0)
        c.Set(x + 1, y, 4)

    # Face: big worried eyes and a lopsided grin.
    for ex in (33, 46):
        c.Ellipse(ex, 18, 3.2, 2.6, 15)
        c.Ellipse(ex + 0.7, 18.5, 1.4, 1.5, 0)
        c.Set(ex - 1, 17, 15)
        c.Line(ex - 3, 14.5, ex + 2, 14 + (1 if ex > 40 else -0), 4)
    c.Line(34, 23, 40, 25, 0)
    c.Line(40, 25, 46, 22, 0)
    c.Set(42, 25, 12)
    c.Set(43, 25, 12)

    # Baker's hat: a puffed toque with a band.
    c.Rect(30, 6, 50, 10, shading.CylinderShade(40, 10, HAT))
    for hx, hy, r in ((32, 4, 4.5), (48, 4, 4.5), (40, 2.5, 5.5)):
        c.Ellipse(hx, hy, r, 3.6, shading.SphereShade(hx, hy, r, 3.6, HAT))
    c.Rect(30, 9, 50, 10, lambda x, y: 7 if x < 44 else 8)
    c.Line(30, 11, 50, 11, 4)

    # Flour in the air.
    for x, y, r, lvl in ((69, 7, 3.0, 2), (12, 24, 3.0, 2), (64, 36, 2.5, 1)):
        c.Veil(x, y, r * 1.3, r, 15, lvl)
    for x, row in ((8, 8), (15, 4), (22, 10), (70, 3), (75, 10), (58, 5), (12, 16), (76, 18)):
        c.Cell(x, row, "\u00b7", 15, 3 if row > 7 else 0)

    portrait.Nameplate(c, "Blister Muffinry", [15, 14, 6], 4)
    c.Text(11, 25, "opponent  2 of 10", 8, 0)
    return c


def Make():
    portrait.Finish(Draw(), "blister-muffinry", 18, "Blister Muffinry", 9,
                    ["Second of the ten: a blistered muffin baker in a paper cup."])

