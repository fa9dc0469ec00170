#!/usr/bin/env python3
"""Nitrile, the seventh opponent: a lab chemist turned half machine, in a
white coat and blue nitrile gloves, holding up a glowing flask."""

import math

import common
import pixels
import scene
from pixels import Canvas, Mix, Ramp

COAT = Ramp(8, 7, 7, 7, 15)
GLOVE = Ramp(1, 1, 9, 9, 11)
SKIN = Ramp(4, 6, 6, 12, 12)
METAL = Ramp(0, 8, 8, 7, 15)
BREW = Ramp(2, 2, 10, 10, 15)


def Draw():
    c = Canvas(0)
    scene.Bands(c, Ramp(0, "3/0:1", "3/0:1", "3/0:2", "3/0:2", "3/0:3"), 20)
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
    c.Poly([(12, 50), (16, 36), (28, 31), (52, 31), (64, 36), (68, 50)], scene.Shaded(COAT, 38, 44, 28, 16))
    c.Poly([(33, 31), (47, 31), (44, 42), (40, 46), (36, 42)], 1)  # blue shirt
    c.Poly([(30, 31), (36, 31), (40, 46), (33, 38)], lambda x, y: 15 if x < 35 else 7)
    c.Poly([(44, 31), (50, 31), (47, 38), (40, 46)], 8)
    c.Line(40, 34, 40, 44, 0)
    c.Rect(49, 37, 54, 38, 9)  # pens in the pocket
    c.Rect(50, 35, 50, 37, 12)
    c.Rect(52, 35, 52, 37, 14)

    # Head: short dark hair, one goggle glass and, on the machine half, a red eye.
    c.Rect(35, 26, 45, 32, pixels.CylinderShade(40, 5, SKIN))
    c.Ellipse(40, 18, 10, 11.5, scene.Shaded(SKIN, 38, 16, 10, 11.5, ambient=0.2))
    c.Ellipse(40, 10.5, 10.5, 5.5, lambda x, y: (8 if x < 37 else 0) if y < 11 else None)
    c.Poly([(40, 8), (51, 10), (51, 26), (45, 29), (41, 21)], scene.Shaded(METAL, 47, 16, 8, 12))
    for ry in (12, 21, 25):
        c.Set(48, ry, 15)
    c.Line(40, 8, 41, 21, 15)
    c.Line(41, 21, 45, 29, 0)
    c.Rect(29, 16, 41, 16, 0)  # goggle strap
    c.Ellipse(35, 18, 4.5, 3.4, scene.Shaded(METAL, 35, 18, 4.5, 3.4))
    c.Ellipse(35, 18, 3, 2.3, scene.Shaded(Ramp(1, 3, 3, 11), 34, 17, 3, 2.4))
    c.Set(34, 17, 15)
    c.Set(35, 18, 0)
    c.Ellipse(46, 18, 3.4, 3, 0)
    c.Ellipse(46, 18, 2, 1.7, 4)
    c.Set(46, 18, 12)
    c.Set(45, 17, 15)
    c.Line(32, 13, 38, 14, 0)  # brow
    c.Line(38, 20, 39, 23, 4)  # nose
    c.Line(34, 26, 40, 26, 4)  # a thin smile
    c.Set(33, 25, 4)

    # A gloved hand holding up the flask, bubbling green.
    c.Line(22, 40, 24, 33, 7, width=4)
    c.Line(21, 40, 23, 33, 15)
    c.Rect(14, 12, 17, 18, lambda x, y: 7 if x < 16 else 8)  # the flask's neck
    c.Rect(13, 11, 18, 11, 7)
    c.Ellipse(15.5, 23.5, 7, 6, scene.Shaded(Ramp(8, 7, 7, 15), 14, 22, 7, 6))
    c.Ellipse(15.5, 24, 5.8, 4.8, lambda x, y: scene.Shaded(BREW, 14, 22, 6, 5)(x, y) if y >= 22 else 0)
    for bx, by in ((14, 24), (17, 26), (15, 27), (12, 25)):
        c.Set(bx, by, 15)
    for x, y, r in ((15, 7, 2.2), (18, 3, 2.6), (14, 0, 2.0)):
        c.Veil(x, y, r * 1.3, r, 10, 2)
    c.Ellipse(23, 31, 4, 3.5, scene.Shaded(GLOVE, 22, 30, 4, 3.5))
    for fy in (27, 29):
        c.Line(19, fy, 23, fy, 9, width=2)
    c.Set(20, 28, 11)

    # The lab bench in front of him.
    c.Rect(0, 39, 79, 40, lambda x, y: 7 if y == 39 else 8)
    c.Rect(0, 41, 79, 49, 0)
    for tx, col in ((58, 2), (64, 5), (70, 6)):  # test tubes in a rack
        c.Rect(tx, 31, tx + 1, 38, 7)
        c.Rect(tx, 34, tx + 1, 38, col)
        c.Set(tx, 31, 15)
    c.Rect(56, 36, 73, 37, 6)

    common.Nameplate(c, "Nitrile", [15, 11, 9], 1)
    c.Text(11, 25, "opponent  7 of 10", 8, 0)
    return c


def Finish():
    common.Finish(Draw(), "nitrile", 13, "Nitrile", 8,
                  ["Seventh of the ten: a half-machine chemist in blue gloves."])


if __name__ == "__main__":
    Finish()
