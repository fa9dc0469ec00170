"""Nitrile, the seventh opponent: a lab chemist turned half machine, in a
white coat and blue nitrile gloves, holding up a glowing flask."""

import portrait
import shading
from canvas import Canvas, Ramp

COAT = Ramp(8, 7, 7, 7, 15)
GLOVE = Ramp(1, 1, 9, 9, 11)
SKIN = Ramp(4, 6, 6, 6, 12, 12)
METAL = Ramp(0, 8, 8, 7, 15)
BREW = Ramp(2, 2, 10, 10, 15)


def Seam(y):
    """The column where the steel plate starts on his face."""
    return 41 if y < 20 else 41 + (y - 20) // 3


def Plate(x, y):
    """Brushed steel: light along the seam, darker towards the far rim."""
    dx, dy = (x - 40) / 9.0, (y - 18) / 11.0
    if dx * dx + dy * dy > 0.72 or y > 26:
        return 8
    return 15 if x == Seam(y) + 1 and y < 16 else 7


def Draw():
    c = Canvas(0)
    c.Rect(0, 2, 79, 39, 3)  # a plain tiled wall, so his outline reads
    # Shelves of jars behind him.
    for sy in (12, 26):
        c.Rect(0, sy, 79, sy, 8)
        c.Rect(0, sy + 1, 79, sy + 1, 0)
        for jx in range(3, 80, 7):
            h = 3 + (jx * 5) % 4
            col = (5, 2, 6, 1, 4)[(jx // 7) % 5]
            c.Rect(jx, sy - h, jx + 3, sy - 1, col)
            c.Rect(jx + 1, sy - h - 1, jx + 2, sy - h - 1, 8)
            c.Set(jx, sy - h + 1, 7)
    c.Rect(0, 40, 79, 49, 0)
    c.Rect(0, 39, 79, 39, 8)  # the bench edge

    # Shoulders in a lab coat with wide lapels.
    c.Poly([(12, 50), (16, 36), (28, 31), (52, 31), (64, 36), (68, 50)], shading.Shaded(COAT, 38, 44, 28, 16))
    c.Poly([(33, 31), (47, 31), (44, 42), (40, 46), (36, 42)], 1)  # blue shirt
    c.Poly([(30, 31), (36, 31), (40, 46), (33, 38)], lambda x, y: 15 if x < 35 else 7)
    c.Poly([(44, 31), (50, 31), (47, 38), (40, 46)], 8)
    c.Line(40, 34, 40, 44, 0)
    c.Rect(49, 37, 54, 38, 9)  # pens in the pocket
    c.Rect(50, 35, 50, 37, 12)
    c.Rect(52, 35, 52, 37, 14)

    # Head, lit from the upper left: the human half on our left, a steel
    # plate with one red eye on our right, short dark hair on top.
    c.Rect(36, 27, 44, 32, shading.CylinderShade(39, 5, SKIN))
    c.Rect(36, 31, 44, 31, 6)  # the collar's shadow on his neck
    c.Ellipse(40, 18, 9, 11, shading.Shaded(SKIN, 37, 15, 9, 11, ambient=0.3, gain=0.8))
    c.Ellipse(40, 18, 9, 11, lambda x, y: Plate(x, y) if x >= Seam(y) else None)
    for y in range(8, 30):
        c.Set(Seam(y), y, 0)
    c.Line(Seam(22) + 1, 22, 49, 22, 0)  # the plate's joint
    for rx, ry in ((46, 12), (47, 26)):
        c.Set(rx, ry, 0)
    # Hair: a flat dark cap with a lit crown on the left, parted on the right.
    c.Ellipse(40, 12, 9.6, 6, lambda x, y: (8 if x + 0.8 * y < 40 and y < 10 else 0) if y < 12 else None)
    c.Rect(31, 10, 32, 15, lambda x, y: 0 if y >= 12 else None)  # sideburn
    # His eye: a dark lid over the white, a blue iris; the brow above.
    c.Rect(33, 16, 38, 16, 0)
    c.Rect(34, 18, 38, 18, 0)
    c.Rect(34, 19, 38, 19, 15)
    c.Rect(36, 19, 37, 19, 9)
    c.Set(37, 19, 1)
    c.Rect(34, 20, 38, 20, 6)  # the shadow under it
    # The machine eye glows in a dark socket.
    c.Ellipse(45.5, 18.5, 3, 2.2, 0)
    c.Rect(44, 18, 46, 18, 12)
    c.Rect(44, 19, 46, 19, 4)
    c.Set(45, 18, 15)
    # Nose: the ridge catches the light, its shadow falls to the right.
    c.Rect(39, 20, 39, 23, 6)
    c.Set(38, 24, 4)
    c.Set(39, 24, 4)
    # A thin, unamused mouth, half of it a steel grille.
    c.Rect(35, 26, 40, 26, 4)
    c.Rect(35, 27, 40, 27, 6)
    for gx in (43, 45, 47):
        c.Rect(gx, 25, gx, 27, 0)

    # A gloved hand holding up the flask, bubbling green.
    c.Poly([(11, 50), (15, 34), (23, 34), (24, 42), (22, 50)],
           shading.Shaded(COAT, 18, 38, 8, 12))  # the sleeve
    c.Rect(14, 12, 17, 18, lambda x, y: 7 if x < 16 else 8)  # the flask's neck
    c.Rect(13, 11, 18, 11, 7)
    c.Ellipse(15.5, 23.5, 7, 6, shading.Shaded(Ramp(8, 7, 7, 15), 14, 22, 7, 6))
    c.Ellipse(15.5, 24, 5.8, 4.8, lambda x, y: shading.Shaded(BREW, 14, 22, 6, 5)(x, y) if y >= 22 else 0)
    for bx, by in ((14, 24), (17, 26), (12, 25)):
        c.Set(bx, by, 15)
    for x, y, r in ((15, 7, 2.2), (18, 3, 2.6), (14, 0, 2.0)):
        c.Veil(x, y, r * 1.3, r, 10, 2)
    # The glove cups the flask from below, thumb and fingers up its sides.
    c.Ellipse(16, 31.5, 6, 1.8, shading.Shaded(GLOVE, 13, 30, 6, 2.5))
    c.Rect(9, 26, 9, 31, 9)  # thumb
    c.Rect(10, 27, 10, 31, 1)
    c.Rect(21, 25, 21, 31, 9)  # fingers
    c.Rect(22, 25, 22, 31, 1)
    c.Rect(21, 27, 22, 27, 1)
    c.Rect(16, 33, 22, 34, 15)  # the coat cuff

    # The lab bench in front of him.
    c.Rect(0, 39, 79, 40, lambda x, y: 7 if y == 39 else 8)
    c.Rect(0, 41, 79, 49, 0)
    for tx, col in ((58, 2), (64, 5), (70, 6)):  # test tubes in a rack
        c.Rect(tx, 31, tx + 1, 38, 7)
        c.Rect(tx, 34, tx + 1, 38, col)
        c.Set(tx, 31, 15)
    c.Rect(56, 36, 73, 37, 6)

    portrait.Nameplate(c, "Nitrile", [15, 11, 9], 1)
    c.Text(11, 25, "opponent  7 of 10", 8, 0)
    return c


def Make():
    portrait.Finish(Draw(), "nitrile", 13, "Nitrile", 6,
                    ["Seventh of the ten: a half-machine chemist in blue gloves."])

