"""Nitrile, the seventh opponent: a lab chemist turned half machine, in a
white coat and blue nitrile gloves, holding up a glowing flask."""

import portrait
import shading
from canvas import Canvas, Ramp

COAT = Ramp(8, 7, 7, 7, 15)
GLOVE = Ramp(1, 1, 9, 9, 11)
SKIN = portrait.SKIN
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
    c.Rect(0, 4, 79, 39, 3)  # a plain tiled wall, so his outline reads
    # Shelves of jars behind him.
    for sy in (13, 27):
        c.Rect(0, sy, 79, sy, 8)
        c.Rect(0, sy + 1, 79, sy + 1, 0)
        for jx in range(3, 80, 7):
            if 4 <= jx <= 26:  # the flask stands there
                continue
            h = 3 + (jx * 5) % 4
            col = (5, 2, 6, 1, 4)[(jx // 7) % 5]
            c.Rect(jx, sy - h, jx + 3, sy - 1, col)
            c.Rect(jx + 1, sy - h - 1, jx + 2, sy - h - 1, 8)
            c.Set(jx, sy - h + 1, 7)

    # Shoulders in a white lab coat with wide lapels, lit from the upper left,
    # a dark outline where the coat meets the wall.
    coat = [(8, 40), (12, 35), (27, 30), (53, 30), (68, 35), (72, 40)]
    c.Poly(coat, lambda x, y: 15 if x < 24 and y < 35 else (7 if x < 62 else 8))
    for i in range(len(coat) - 1):
        (x0, y0), (x1, y1) = coat[i], coat[i + 1]
        c.Line(x0, y0, x1, y1, 0)
    c.Poly([(33, 31), (47, 31), (44, 39), (40, 40), (36, 39)], 1)  # blue shirt
    c.Poly([(29, 31), (36, 31), (40, 40), (32, 38)], 15)  # lapels
    c.Poly([(44, 31), (51, 31), (48, 38), (40, 40)], 8)
    c.Line(29, 31, 40, 40, 8)
    c.Line(40, 33, 40, 39, 0)
    c.Rect(51, 35, 56, 36, 9)  # pens in the pocket
    c.Rect(52, 33, 52, 35, 12)
    c.Rect(54, 33, 54, 35, 14)

    # Head, lit from the upper left: the human half on our left, a steel
    # plate with one red eye on our right, short dark hair on top.
    c.Rect(36, 27, 44, 31, shading.CylinderShade(39, 5, SKIN))
    c.Rect(36, 30, 44, 30, Ramp("6/0:2")[0])  # the collar's shadow on his neck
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
    c.Rect(38, 19, 38, 22, 12)
    c.Rect(39, 20, 39, 23, 6)
    c.Set(39, 24, 0)
    # A thin, unamused mouth, half of it a steel grille.
    c.Rect(35, 26, 40, 26, 0)
    c.Rect(35, 27, 40, 27, 6)
    for gx in (43, 45, 47):
        c.Rect(gx, 25, gx, 27, 0)

    # His arm raised in its white sleeve, the blue glove holding up the flask.
    c.Poly([(6, 40), (10, 31), (14, 28), (23, 28), (18, 34), (16, 40)],
           lambda x, y: 15 if x - 0.6 * y < 0 else 7)  # the sleeve
    c.Line(16, 40, 18, 34, 0)
    c.Line(18, 34, 23, 29, 0)
    c.Rect(19, 6, 22, 12, lambda x, y: 15 if x == 19 else 7)  # the flask's neck
    c.Rect(18, 5, 23, 5, 7)
    c.Ellipse(20.5, 18, 6.5, 5.5, lambda x, y: 0)
    c.Ellipse(20.5, 18, 5.8, 4.8, lambda x, y: shading.Shaded(BREW, 19, 17, 6, 5)(x, y) if y >= 16 else 7)
    c.Set(17, 15, 15)
    c.Set(18, 14, 15)
    for bx, by in ((19, 19), (22, 20), (17, 20)):
        c.Set(bx, by, 15)
    for x, y, r in ((22, 3, 1.8), (25, 1, 2.2)):
        c.Veil(x, y, r * 1.3, r, 10, 2)
    # The glove: a palm under the flask, the thumb up its left side, four
    # fingers curled round its right.
    c.Ellipse(20, 24.5, 6.5, 2.2, lambda x, y: 9 if y < 24.5 else 1)
    c.Rect(13, 18, 14, 24, lambda x, y: 9 if x == 13 else 1)  # thumb
    for k, fy in enumerate((16, 18, 20, 22)):  # fingers
        c.Rect(25, fy, 27 - (k == 0), fy, 9)
        c.Rect(25, fy + 1, 26, fy + 1, 1)
    c.Rect(15, 26, 24, 27, 1)  # the wrist
    c.Rect(14, 28, 23, 29, 15)  # the coat cuff

    portrait.Nameplate(c, "Nitrile", [15, 11, 9], 1)
    return c


def Make():
    portrait.Finish(Draw(), "nitrile", 13, "Nitrile", 6,
                    ["Seventh of the ten: a half-machine chemist in blue gloves."])

