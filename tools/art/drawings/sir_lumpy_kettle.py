"""Sir Lumpy Kettle, the first and weakest opponent: a dented old kettle in a
tin helmet, steam puffing from his spout, a soup ladle raised for a sword."""

import math

import portrait
import shading
from canvas import Canvas, Mix, Pick, Ramp

STEEL = Ramp(0, "8/0:2", 8, "8/7:3", "8/7:2", 7, "15/7:1", "15/7:2", 15)
# One shiny red volume: ▒ red into the dark, red, a lit band of light red.
KETTLE = Ramp("4/0:2", "4/0:3", 4, 4, 4, 4, 4, 4, 4, "12/4:2", 12, 12)
HANDLE = Ramp(0, "8/0:1", "8/0:2", 8)
TIN = Ramp(8, 8, 7, 7, 7, 15)
LADLE = Ramp(8, 7, 7, 15)
PLUME = Ramp(0, 4, 4, 12)

HELMET_DENTS = [(35, 7, 2.5, -0.8), (46, 13, 2.0, -0.7)]


def KettleWidth(y):
    """Half width of the kettle's body: sloping shoulders, a round belly."""
    if y < 18.5 or y > 38.5:
        return 0
    if y < 31:
        return 11 + 8.5 * math.sin(math.pi / 2 * (y - 18.5) / 12.5)
    return 19.5 - 0.06 * (y - 31) ** 2 - (2.5 if y > 37.5 else 0)


def Backdrop(c, ramp, lastRow):
    """Night-blue wall getting lighter towards the floor, one shade per band of rows."""
    for row in range(lastRow):
        v = Pick(ramp, row / float(lastRow))
        for x in range(80):
            c.px[2 * row][x] = c.px[2 * row + 1][x] = v


def Draw():
    c = Canvas(0)
    Backdrop(c, Ramp(0, 0, "1/0:1", "1/0:1", "1/0:2", "1/0:2", "1/0:3"), 20)
    for x in range(80):  # the skirting board and floor
        c.px[40][x] = 1
        c.px[41][x] = 0
    for x, row in ((6, 3), (20, 6), (58, 4), (73, 10), (4, 12), (63, 2), (28, 2)):
        c.Cell(x, row, "\u00b7", 9, c.px[2 * row - 2][x - 1].bg if isinstance(c.px[2 * row - 2][x - 1], Mix) else 0)
    c.Ellipse(41, 40.5, 21, 1.5, 0)  # his shadow

    # Ebony handle at his back (left), behind the body.
    for a in range(0, 181, 3):
        t = math.radians(a)
        x, y = 24 - 8 * math.sin(t), 29 - 8.5 * math.cos(t)
        c.Line(x, y, x, y, Pick(HANDLE, 0.2 + 0.8 * max(0.0, math.cos(t + 0.6))), width=3)

    # Stubby tin legs.
    for lx in (34, 46):
        c.Rect(lx - 2, 36, lx + 2, 39, shading.CylinderShade(lx, 2.5, TIN))
        c.Rect(lx - 3, 40, lx + 3, 40, 8)
        c.Set(lx - 3, 40, 7)

    # Spout, tapering up to the right, then the body over its root. It is
    # short and the steam rises straight up, so both show in the gallery.
    for i in range(0, 25):
        t = i / 24.0
        x, y = 53 + 11 * t, 32 - 13 * t - 2 * math.sin(t * 3.1)
        w = 6.5 - 3.5 * t
        c.Line(x, y, x, y, 4, width=w)
        c.Line(x - 0.5, y - w / 2 + 0.8, x - 0.5, y - w / 2 + 0.8, 12, width=1)
    c.Ellipse(64.5, 18.5, 1.7, 1.2, 0)  # the spout's mouth

    c.Rect(18, 18, 62, 39, shading.Revolved(40, 18, 39, KettleWidth, KETTLE, ambient=0.12, gain=0.7))
    for y in range(19, 39):  # a red rim keeps his shadow side off the dark wall
        xr = int(40 + KettleWidth(y))
        c.Set(xr, y, 4)
    # Lid with its rim and knob.
    c.Ellipse(40, 18.5, 11, 2.0, 4)
    c.Ellipse(40, 18, 9.5, 1.4, lambda x, y: 12 if x < 38 else 4)

    # A soup ladle raised like a sword, in a stubby tin arm: a steel handle
    # and the bowl at the top, its hollow facing up, a glint on its lit side.
    c.Line(23, 31, 16, 11, 8, width=2)
    c.Line(22.5, 31, 15.5, 11, 7, width=1)
    c.Line(15.5, 11, 14.5, 9, 7)
    c.Ellipse(10, 10, 4.5, 3.2, lambda x, y: (15 if x < 8 else (7 if x < 12 else 8)) if y >= 10 else None)
    c.Line(6, 9, 14, 9, 7)
    c.Line(7, 10, 13, 10, 0)
    c.Ellipse(23, 32, 3.5, 3, shading.Shaded(TIN, 23, 32, 3.5, 3, ambient=0.05))

    # The tin helmet: a bucket helm with a visor band, eye slit, rivets, a plume.
    helm = [(31.5, 5), (33, 2.5), (40, 1.5), (47, 2.5), (48.5, 5), (49.5, 17), (30.5, 17)]
    c.Poly(helm, shading.Shaded(TIN, 37, 7, 14, 14, HELMET_DENTS, 0.04, 0.9))
    c.Rect(31, 16, 49, 17, Pick(TIN, 0.25))
    c.Rect(31, 9, 49, 12, lambda x, y: Pick(TIN, 0.35 - 0.012 * (x - 31)))
    c.Rect(32, 10, 48, 11, 0)
    c.Set(37, 11, 14)  # eyes glinting in the slit
    c.Set(43, 11, 14)
    for by in (13, 14, 15):  # the visor's ridge
        c.Set(40, by, 8)
    c.Line(31, 18, 49, 18, 0)
    # Plume drooping over to the right.
    for i in range(16):
        t = i / 15.0
        x, y = 40 + 13 * t, 1.5 - 3 * math.sin(t * 2.6) + 4 * t * t
        c.Line(x, y, x, y, Pick(PLUME, 0.9 - 0.55 * t), width=3.2 - 1.6 * t)

    # Steam puffing from the spout: three rounds rising, growing, fading.
    for x, y, r, lit, shade in ((66, 15.5, 2.2, 15, 7), (66.5, 10.5, 2.7, 15, 7), (65.5, 5.5, 3.4, 7, 8)):
        c.Ellipse(x, y, r * 1.2, r, lambda px, py, x=x, y=y, lit=lit, shade=shade:
                  lit if (px - x) + (py - y) < 0.5 else shade)

    # One column left of the others: his long name keeps a gap before the gallery's panel.
    portrait.Nameplate(c, "Sir Lumpy Kettle", [15, 11, 3], 1, x=portrait.NAME_X - 1)
    return c


def Make():
    portrait.Finish(Draw(), "sir-lumpy-kettle", 17, "Sir Lumpy Kettle", 8,
                    ["The weakest of the ten: a dented kettle in a tin helmet."])

