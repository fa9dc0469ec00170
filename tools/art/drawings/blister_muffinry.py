"""Blister Muffinry, the second opponent: a puffed-up, blistered muffin in his
paper cup and baker's hat, a rolling pin in one fist and a whisk in the other."""

import math

import canvas
import portrait
import shading
from canvas import Canvas, Mix, Pick, Ramp

# Baked brown, lit from the upper left: yellow crust, brown, then ▓▒ brown into the dark.
CRUST = Ramp("6/0:2", "6/0:3", 6, 6, 6, 6, 6, 6, 6, "14/6:2", 14)
HAT = Ramp(8, 7, 7, 15, 15)
WOOD = Ramp(0, 6, 6, 14)
DOUGH = Ramp("6/0:2", 6, 6, 14)

# Three blisters on the crust, upper right: x, y of the dome's left end.
BLISTERS = [(44, 13), (50, 15), (55, 19)]


def Backdrop(c, ramp, rows):
    for row in range(rows):
        v = Pick(ramp, row / float(rows))
        for x in range(80):
            c.px[2 * row][x] = c.px[2 * row + 1][x] = v


def Draw():
    c = Canvas(0)
    # A calm bakery wall in dim cyan, one tiled dado line, the floor.
    Backdrop(c, Ramp("3/0:1"), 21)
    for x in range(80):
        c.px[29][x] = 3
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
        return canvas.Pick(Ramp(5, 5, 5, 13, 13, 13), t)
    c.Poly(cup, Cup)
    c.Rect(27, 40, 53, 40, 5)

    # Stubby dough arms; the right one waves a rolling pin.
    c.Line(57, 30, 66, 22, 6, width=3)
    c.Line(56, 29, 65, 21, 14, width=1)
    c.Ellipse(67, 21, 2.5, 2.2, shading.SphereShade(67, 21, 2.5, 2.2, DOUGH))
    c.Line(61, 13, 73, 29, 0, width=5)  # the pin's outline against the wall
    for ex, ey in ((60.5, 12), (73.5, 30)):
        c.Line(ex, ey, ex, ey, 0, width=4)
    for i in range(25):
        t = i / 24.0
        x, y = 61 + 12 * t, 13 + 16 * t
        c.Line(x, y, x, y, 6, width=3)
        c.Set(x - 1, y - 1, 14)
    for ex, ey in ((60.5, 12), (73.5, 30)):
        c.Line(ex, ey, ex, ey, 6, width=2)
    c.Ellipse(67, 21, 2.5, 2.2, shading.SphereShade(67, 21, 2.5, 2.2, DOUGH))
    # A whisk in the left fist: a grey handle and three white loops.
    c.Line(16, 37, 12, 31, 0, width=3)
    c.Line(16, 37, 12, 31, 7, width=1)
    for mid in (6, 9.5, 13):
        for a, b in (((12, 31), (mid, 26)), ((mid, 26), (9.5, 20))):
            c.Line(a[0], a[1], b[0], b[1], 15 if mid < 13 else 7)
    c.Line(23, 30, 17, 36, 6, width=3)
    c.Ellipse(16, 37, 2.5, 2.2, shading.SphereShade(16, 37, 2.5, 2.2, DOUGH))

    # The muffin top, overhanging the cup, puffed and blistered.
    def Crust(x, y):
        dx, dy = (x - 40) / 21.0, (y - 22) / 12.0
        nz = math.sqrt(max(0.02, 1 - dx * dx - dy * dy))
        return canvas.Pick(CRUST, shading.Lit(shading.Lambert(dx, dy, nz), 0.1, 0.72))
    c.Ellipse(40, 22, 21, 12, lambda x, y: Crust(x, y) if y <= 27 else None)
    c.Ellipse(40, 27, 20, 1.6, lambda x, y: 0 if y >= 27 else None)  # the crust's overhang
    for bx, by in BLISTERS:  # a light red dome with a white glint
        c.Rect(bx, by, bx + 3, by, lambda x, y: 15 if x == bx + 1 else 12)
        c.Rect(bx, by + 1, bx + 3, by + 1, 12)
        c.Rect(bx, by + 2, bx + 3, by + 2, CRUST[0])
    # Chocolate chips.
    for x, y in ((30, 21), (53, 24), (37, 25), (25, 19)):
        c.Set(x, y, 0)
        c.Set(x + 1, y, 0)

    # Face: big worried eyes and a lopsided grin.
    for ex in (33, 46):
        c.Ellipse(ex, 18, 3.2, 2.6, 15)
        c.Ellipse(ex + 0.7, 18.5, 1.4, 1.5, 0)
        c.Set(ex - 1, 17, 15)
        c.Line(ex - 3, 14.5, ex + 2, 14 + (1 if ex > 40 else -0), 0)
    c.Line(34, 23, 40, 25, 0)
    c.Line(40, 25, 46, 22, 0)
    c.Set(42, 25, 12)
    c.Set(43, 25, 12)

    # Baker's hat: a puffed toque with a band.
    c.Rect(30, 6, 50, 10, shading.CylinderShade(40, 10, HAT))
    for hx, hy, r in ((32, 4, 4.5), (48, 4, 4.5), (40, 2.5, 5.5)):
        c.Ellipse(hx, hy, r, 3.6, shading.SphereShade(hx, hy, r, 3.6, HAT))
    c.Rect(30, 9, 50, 10, lambda x, y: 7 if x < 44 else 8)
    c.Line(30, 11, 50, 11, 8)


    portrait.Nameplate(c, "Blister Muffinry", [15, 14, 6], 4)
    return c


def Make():
    portrait.Finish(Draw(), "blister-muffinry", 18, "Blister Muffinry", 9,
                    ["Second of the ten: a blistered muffin baker in a paper cup."])

