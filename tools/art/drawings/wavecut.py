"""Wavecut, the fifth opponent: a sea-swordsman with a cutlass raised, riding
in front of a curling wave under an evening sky."""

import math

import canvas
import house
import portrait
import shading
from canvas import Canvas, Ramp

SKIN = portrait.SKIN
LIFT = 4  # pixels the figure stands higher than drawn, above the name's band
HAIR = Ramp(6, 14, 14, 15)
STEEL = Ramp(8, 7, 7, 15)
WATER = Ramp(1, 1, 1, 3, 3, 11)
SUIT = Ramp(0, 0, 8, 8, 7)


def Draw():
    c = Canvas(0)
    # An evening sky in one calm ramp, black above to red at the horizon.
    house.Bands(c, Ramp(0, 0, "5/0:1", "5/0:1", "5/0:2", "4/5:2", 4), 12)
    house.Bands(c, Ramp(1, 1), 13, 12)
    # A low sun sitting on the horizon: yellow, light red at its foot.
    c.Ellipse(14, 24, 5.5, 4.5, lambda x, y: (14 if y < 22 else 12) if y < 24 else None)

    # The wave: a wall of water rising to the right, its lip curling over.
    def Top(x):
        if x < 30:
            return 24.0  # the open sea, flat to the horizon
        return max(4.0, 24.0 - 20.0 * ((x - 30) / 42.0) ** 0.85)

    def Face(x, y):
        top = Top(x)
        if y < top:
            return None
        depth = (y - top) / 22.0
        if x < 30:
            return 3 if y == 24 else 1
        return canvas.Pick(WATER, 0.9 - depth * 0.9 + 0.15 * (x - 40) / 40.0)
    c.Rect(0, 0, 79, 41, Face)
    # The lip: a thick arc of water thrown forward from the crest.
    for a in range(0, 200, 2):
        t = math.radians(a)
        x, y = 62 + 11 * math.cos(t), 12 - 9 * math.sin(t)
        w = 3.2 - 1.8 * a / 200.0
        c.Line(x, y, x, y, canvas.Pick(WATER, 0.9 - 0.3 * a / 200.0), width=w)
        c.Set(x, y - w / 2, 15 if a < 150 else 11)
    for x in range(30, 80):  # the crest: one clean line of foam
        c.Set(x, Top(x), 15)
        c.Set(x, Top(x) + 1, 3)
    for x in range(40, 80, 8):  # a few long streaks down the wave face
        y = Top(x) + 5 + (x * 7) % 7
        c.Line(x, y, x + 4, y + 2, 3)
    for x in range(80):  # the trough he rides in
        for y in range(37, 50):
            c.Set(x, y, 1)

    sea = c
    f = Canvas(None)  # the figure, drawn apart and set up onto the wave
    # One board under him, yellow with a brown rail.
    c.Poly([(20, 36), (58, 32), (64, 33), (58, 35.5), (24, 38.5)],
           lambda x, y: 14 if y < 37.5 - 0.1 * (x - 20) else 6)
    c.Line(22, 38, 60, 34.5, 6)
    c = f

    # Body: wet-suit torso, a sash, legs bent to the board.
    c.Poly([(33, 24), (47, 24), (49, 31), (45, 33), (35, 33), (31, 31)],
           shading.Shaded(SUIT, 40, 28, 9, 8))
    c.Poly([(35, 33), (45, 33), (50, 40), (44, 40), (40, 35), (36, 40), (30, 40)],
           shading.Shaded(SUIT, 40, 35, 10, 6))
    c.Line(33, 31, 47, 29, 4)
    # Left arm down for balance, right arm raising the cutlass.
    c.Line(33, 25, 29, 28, 8, width=5)
    c.Line(32.5, 23.5, 29, 26, 7, width=2)
    c.Line(29, 28, 25, 31, 6, width=4)
    c.Line(28.5, 27, 24.5, 30, SKIN[5], width=1.5)
    c.Ellipse(24, 32, 2, 2, shading.Shaded(SKIN, 24, 32, 2, 2))
    c.Line(46, 25, 50, 22, 8, width=5)
    c.Line(46, 23.5, 49.5, 20.5, 7, width=2)
    c.Line(50, 22, 53, 19, 6, width=4)
    c.Line(49.5, 21, 52.5, 18, SKIN[5], width=1.5)
    c.Ellipse(54, 17, 2.2, 2.2, shading.Shaded(SKIN, 54, 17, 2.2, 2.2))
    # The cutlass: a curved blade sweeping up to the left, a brass guard.
    pts = []
    for i in range(16):
        t = i / 15.0
        pts.append((54 - 4 * t + 6 * t * t, 16 - 12 * t))
    for i, (x, y) in enumerate(pts):
        c.Line(x, y, x + 1, y + 0.5, 7, width=2)
        c.Set(x - 0.5, y, 15)
    c.Rect(52, 16, 56, 16, 14)
    c.Set(56, 18, 6)

    # Head: sun-bleached hair streaming back, a sea-green bandana.
    c.Rect(38, 21, 42, 24, lambda x, y: SKIN[3] if x > 40 else 6)
    c.Ellipse(40, 15, 6, 7, lambda x, y: SKIN[5] if x < 37 else SKIN[3] if x > 44 else 6)
    for i, (tx, ty) in enumerate(((23, 9), (21, 14), (24, 18), (28, 21))):  # swept strands in the wind
        c.Line(35, 10 + 2 * i, tx, ty, 14, width=2.4)
        c.Line(35, 11 + 2 * i, tx + 1, ty + 1, 6)
    c.Ellipse(40, 10, 6.5, 3.2, lambda x, y: shading.Shaded(HAIR, 40, 11, 7, 4)(x, y) if y < 11 else None)
    c.Rect(34, 11, 46, 12, lambda x, y: 10 if x < 40 else 2)
    c.Line(34, 12, 30, 14, 2, width=2)
    # Eyes narrowed into the spray, a grin.
    c.Line(37, 15, 38, 15, 0)
    c.Line(42, 15, 43, 15, 0)
    c.Set(40, 17, 4)
    c.Line(38, 19, 42, 19, 15)
    c.Line(38, 20, 42, 20, 4)

    c = sea
    for y in range(50):
        for x in range(80):
            if f.px[y][x] is not None:
                c.Set(x, y - LIFT, f.px[y][x])
    portrait.Nameplate(c, "Wavecut", [15, 11, 3], 0)
    return c


def Make():
    portrait.Finish(Draw(), "wavecut", 16, "Wavecut", 9,
                    ["Fifth of the ten: a sea-swordsman in front of a wave."])

