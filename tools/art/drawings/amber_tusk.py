"""Amber Tusk, the sixth opponent: a shaggy amber boar-warrior with great
curved tusks and a spiked collar, in front of a red sunset ridge."""

import math

import canvas
import house
import portrait
import shading
from canvas import Canvas, Ramp

# Amber fur lit from the upper left: yellow, brown, ▓▒ brown into the dark.
FUR = Ramp("6/0:1", "6/0:2", 6, 6, 6, 6, 6, 6, "14/6:2", 14)
TUSK = Ramp(8, 7, 15, 15)
SNOUT = Ramp("6/0:2", 6, "12/6:2", 12, 12)
IRON = Ramp(8, 8, 7, 7, 7)


def Draw():
    c = Canvas(0)
    house.Bands(c, Ramp(0, "1/0:1", "1/0:2", "5/1:1", "5/1:2", "5/1:3", 5, "13/5:1"), 16)
    # Mountains in silhouette.
    for x in range(80):
        h = 24 + 4 * math.sin(x * 0.13) + 3 * math.sin(x * 0.31 + 1)
        for y in range(int(h), 42):
            c.px[y][x] = 0 if y > h + 1 else 1
    c.Rect(0, 41, 79, 49, 0)

    # Shoulders: a shaggy hump of fur under a dark leather harness.
    c.Ellipse(40, 46, 30, 16, shading.Shaded(FUR, 38, 44, 30, 16, ambient=0.0, gain=0.7))
    for i in range(40):  # tufts along the shoulder line
        x = 12 + i * 1.4
        y = 46 - 16 * math.sqrt(max(0.0, 1 - ((x - 40) / 30.0) ** 2))
        c.Line(x, y, x - 1, y - 2, 14 if x < 36 else 6)
    c.Line(14, 40, 66, 40, 0, width=2)
    for sx in range(18, 66, 6):  # collar spikes
        c.Poly([(sx - 1.5, 40), (sx + 1.5, 40), (sx, 36.5)], lambda x, y: 7 if x < 40 else 8)
        c.Set(sx - 1, 39, 15 if sx < 40 else 7)

    # The head: a heavy boar's head, bristled brow, small fierce eyes.
    c.Ellipse(40, 22, 17, 15, shading.Shaded(FUR, 38, 20, 17, 15, ambient=0.1))
    for ex, d in ((24, -1), (56, 1)):  # ears
        c.Poly([(ex - 4 * d, 12), (ex + 6 * d, 5), (ex + 4 * d, 14)],
               lambda x, y: 6 if x < 40 else FUR[2])
        c.Poly([(ex - 2 * d, 12), (ex + 5 * d, 7), (ex + 3 * d, 13)], 4)
    # Mane of bristles down the brow.
    for i in range(12):
        x = 34 + i
        c.Line(x, 7 + abs(i - 6) * 0.4, x - 1, 3 + abs(i - 6) * 0.6, 14 if i < 6 else 6)
    # Snout: a broad disc with nostrils.
    c.Ellipse(40, 29, 8, 5, shading.Shaded(SNOUT, 39, 28, 8, 5, ambient=0.15))
    c.Ellipse(37, 29.5, 1.3, 1.5, 0)
    c.Ellipse(43, 29.5, 1.3, 1.5, 0)
    c.Line(34, 25, 46, 25, 6)
    # Tusks sweeping up from the jaw.
    for d in (-1, 1):
        for i in range(14):
            t = i / 13.0
            x = 40 + d * (7 + 9 * t - 2 * t * t)
            y = 33 - 2 * t - 12 * t * t
            w = 3.2 - 2.0 * t
            c.Line(x, y, x, y, canvas.Pick(TUSK, 0.85 - 0.4 * (d + 1) / 2 + 0.1 * t), width=w)
        c.Set(40 + d * 14, 21, 15)
    c.Line(33, 34, 47, 34, 0)
    c.Line(35, 35, 45, 35, FUR[1])
    # Eyes under a frowning brow.
    for ex, d in ((33, 1), (47, -1)):
        c.Line(ex - 3 * d, 15, ex + 3 * d, 17, 0, width=1)
        c.Rect(ex - 1, 18, ex + 1, 19, 0)
        c.Set(ex, 18, 12)
        c.Set(ex + (0 if d > 0 else 1), 18, 14)
    # Scar across the left cheek.
    c.Line(27, 20, 32, 26, 4)
    c.Line(28, 21, 31, 25, 12)

    # A bearded war axe resting on his shoulder, at the right: the head sits
    # on the haft, which runs through it; the cutting edge is bright.
    c.Poly([(69, 4), (77, 0.5), (78.5, 2), (78.5, 15), (76, 18), (70, 12)],
           lambda x, y: canvas.Pick(IRON, 0.95 - (x - 69) / 18.0 - (y - 2) / 30.0))
    c.Line(78, 1.5, 78, 15, 15)
    c.Line(70, 12, 76, 18, 8)
    c.Line(58, 40, 72.3, 2, 6, width=2)
    c.Line(57.5, 39, 71.8, 1, 14)

    portrait.Nameplate(c, "Amber Tusk", [15, 14, 6], 0)
    return c


def Make():
    portrait.Finish(Draw(), "amber-tusk", 19, "Amber Tusk", 9,
                    ["Sixth of the ten: an amber boar-warrior with tusks."])

