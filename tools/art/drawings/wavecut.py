"""Wavecut, the fifth opponent: a sea-swordsman with a cutlass raised, riding
in front of a curling wave under an evening sky."""

import math

import canvas
import house
import portrait
import shading
from canvas import Canvas, Ramp

SKIN = Ramp(4, 6, 6, 12, 12)
HAIR = Ramp(6, 14, 14, 15)
STEEL = Ramp(8, 7, 7, 15)
WATER = Ramp(1, 1, 1, 3, 3, 11)
SUIT = Ramp(0, 0, 8, 8, 7)


def Draw():
    c = Canvas(0)
    house.Bands(c, Ramp(0, "5/0:1", "5/0:2", "13/5:1", "12/4:1", "12/4:2"), 12)
    house.Bands(c, Ramp(1, 1), 13, 12)
    # A low sun on the horizon.
    c.Ellipse(16, 23, 5, 4, lambda x, y: 14 if y < 22 else None)
    for y in (20, 22):
        c.Line(10, y, 22, y, 12)

    # The wave: a wall of water rising to the right, its lip curling over.
    def Top(x):
        if x < 16:
            return 29.0
        return max(4.0, 29.0 - 25.0 * ((x - 16) / 56.0) ** 0.85)

    def Face(x, y):
        top = Top(x)
        if y < top:
            return None
        depth = (y - top) / 22.0
        return canvas.Pick(WATER, 0.9 - depth * 0.9 + 0.15 * (x - 40) / 40.0)
    c.Rect(0, 0, 79, 41, Face)
    # The lip: a thick arc of water thrown forward from the crest.
    for a in range(0, 200, 2):
        t = math.radians(a)
        x, y = 62 + 11 * math.cos(t), 12 - 9 * math.sin(t)
        w = 3.2 - 1.8 * a / 200.0
        c.Line(x, y, x, y, canvas.Pick(WATER, 0.9 - 0.3 * a / 200.0), width=w)
        c.Set(x, y - w / 2, 15 if a < 150 else 11)
    for x in range(16, 80):
        c.Set(x, Top(x), 15)
        c.Set(x, Top(x) + 1, 11)
    for x, y, r in ((50, 12, 2.6), (47, 17, 2.2), (73, 3, 3.0), (56, 2, 2.5)):
        c.Veil(x, y, r * 1.3, r, 15, 3)
    for x in range(20, 80, 3):  # streaks on the wave face
        y = Top(x) + 4 + (x * 7) % 9
        c.Line(x, y, x + 2, y + 1, 11 if x % 2 else 3)
    for x in range(80):  # the trough he rides in
        for y in range(40, 50):
            c.Set(x, y, 1 if y < 42 else 0)
        c.Set(x, 40, 3 if x % 5 else 11)

    # Board under him.
    c.Poly([(22, 41), (60, 38), (62, 40), (24, 43)], lambda x, y: 14 if y < 40 else 6)
    c.Line(24, 42, 60, 39.5, 4)

    # Body: wet-suit torso, a sash, legs bent to the board.
    c.Poly([(33, 24), (47, 24), (49, 31), (45, 33), (35, 33), (31, 31)],
           shading.Shaded(SUIT, 40, 28, 9, 8))
    c.Poly([(35, 33), (45, 33), (50, 40), (44, 40), (40, 35), (36, 40), (30, 40)],
           shading.Shaded(SUIT, 40, 35, 10, 6))
    c.Line(33, 31, 47, 29, 12, width=2)
    c.Line(33, 32, 47, 30, 4)
    # Left arm down for balance, right arm raising the cutlass.
    c.Line(33, 25, 25, 31, 6, width=3)
    c.Line(32.5, 24, 24.5, 30, 12)
    c.Ellipse(24, 32, 2, 2, shading.Shaded(SKIN, 24, 32, 2, 2))
    c.Line(46, 25, 53, 19, 6, width=3)
    c.Line(46, 24, 52, 18, 12)
    c.Ellipse(54, 17, 2.2, 2.2, shading.Shaded(SKIN, 54, 17, 2.2, 2.2))
    # The cutlass: a curved blade sweeping up to the left, a brass guard.
    pts = []
    for i in range(16):
        t = i / 15.0
        pts.append((54 - 4 * t + 6 * t * t, 16 - 15 * t))
    for i, (x, y) in enumerate(pts):
        c.Line(x, y, x + 1, y + 0.5, 7, width=2)
        c.Set(x - 0.5, y, 15)
    c.Rect(52, 16, 56, 16, 14)
    c.Set(56, 18, 6)

    # Head: sun-bleached hair streaming back, a sea-green bandana.
    c.Rect(38, 21, 42, 24, shading.CylinderShade(40, 2.5, SKIN))
    c.Ellipse(40, 15, 6, 7, shading.Shaded(SKIN, 40, 15, 6, 7, ambient=0.2))
    for i in range(7):
        c.Line(34, 10 + i, 26 - i * 0.5 - (i % 2) * 2, 12 + i * 1.4, canvas.Pick(HAIR, 0.9 - i * 0.1))
    c.Ellipse(40, 10, 6.5, 3.2, lambda x, y: shading.Shaded(HAIR, 40, 11, 7, 4)(x, y) if y < 11 else None)
    c.Rect(34, 11, 46, 12, lambda x, y: 10 if x < 40 else 2)
    c.Line(34, 12, 29, 15, 2, width=1)
    c.Line(34, 13, 30, 17, 10)
    # Eyes narrowed into the spray, a grin.
    c.Line(37, 15, 38, 15, 0)
    c.Line(42, 15, 43, 15, 0)
    c.Set(40, 17, 4)
    c.Line(38, 19, 42, 19, 15)
    c.Line(38, 20, 42, 20, 4)

    portrait.Nameplate(c, "Wavecut", [15, 11, 3], 0)
    c.Text(11, 25, "opponent  5 of 10", 8, 0)
    return c


def Make():
    portrait.Finish(Draw(), "wavecut", 16, "Wavecut", 9,
                    ["Fifth of the ten: a sea-swordsman in front of a wave."])

