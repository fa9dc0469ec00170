"""Basalt Fern, the eighth opponent: a golem of basalt columns with ferns
growing from his crown and shoulders, lit by a volcanic glow."""

import math

import canvas
import house
import portrait
from canvas import Canvas, Ramp

STONE = Ramp(8, 8, 8, 8, 7, 7)  # the shadow side stays stone, never a hole
FERN = Ramp(0, 2, 2, 10)


def Columns(c, x0, x1, y0, y1, light, seed):
    """Faceted basalt: vertical columns, each face a flat tone, the top of
    each column a lighter cap."""
    x = x0
    k = seed
    while x <= x1:
        w = 3 + (k * 7) % 3
        top = y0 + (k * 5) % 4
        u = (x + w / 2.0 - (x0 + x1) / 2.0) / max(1.0, (x1 - x0) / 2.0)
        t = light - 0.45 * u + ((k * 3) % 3 - 1) * 0.08
        tone = canvas.Pick(STONE, t)
        c.Rect(int(x), top + 1, int(x + w - 1), y1, tone)
        c.Rect(int(x), top, int(x + w - 1), top, canvas.Pick(STONE, t + 0.25))
        c.Rect(int(x + w - 1), top + 1, int(x + w - 1), y1, canvas.Pick(STONE, t - 0.2))
        x += w
        k += 1


def Frond(c, x, y, angle, length):
    """A fern frond: a gently bending stem with leaflets on both sides that
    shorten towards the tip, and a curled fiddlehead at the end."""
    a = math.radians(angle)
    bend = 0.7 if math.cos(a) > 0 else -0.7
    steps = int(length * 2)
    for i in range(steps):
        t = i / float(steps)
        a2 = a - bend * t
        x += 0.5 * math.cos(a2)
        y -= 0.5 * math.sin(a2)
        c.Set(x, y, 2)
        if i % 3 == 0 and t < 0.9:
            ll = 2.6 * (1 - t) + 0.6
            for side in (1, -1):
                d = a2 + side * 1.0
                bx, by = x + ll * math.cos(d), y - ll * math.sin(d)
                c.Line(x, y, bx, by, 10 if by <= y else 2)
    c.Set(x + math.cos(a2 - bend * 2), y - math.sin(a2 - bend * 2), 10)


def Draw():
    c = Canvas(0)
    # A calm night over a lava field: one dark-red tone, the glowing ground low.
    house.Bands(c, Ramp(0, 0, 0, "4/0:1"), 17)
    house.Bands(c, Ramp(4), 3, 17)
    for x in range(80):
        y = 35 + 1.5 * math.sin(x * 0.15)
        c.Set(x, y, 12)
        c.Set(x, y + 1, 14 if 20 < (x * 7) % 40 < 24 else 12)
    c.Rect(0, 40, 79, 49, 0)

    # Shoulders and chest: a broad slab of columns.
    Columns(c, 10, 70, 30, 41, 0.55, 3)
    c.Poly([(10, 30), (18, 26), (62, 26), (70, 30)], lambda x, y: canvas.Pick(STONE, 0.75 - (x - 10) / 110.0))
    # Head: a block of columns with a heavy brow.
    Columns(c, 26, 54, 6, 29, 0.7, 1)
    c.Rect(26, 14, 54, 15, lambda x, y: canvas.Pick(STONE, 0.3 if y == 15 else 0.7 - (x - 26) / 60.0))
    # Eyes glowing like embers under the brow, a seam of a mouth.
    for ex in (34, 46):
        c.Rect(ex - 3, 17, ex + 2, 19, 0)
        c.Rect(ex - 2, 18, ex + 1, 18, 12)
        c.Set(ex - 1, 18, 14)
        c.Set(ex, 18, 14)
    c.Line(33, 25, 47, 24.5, 0)
    c.Line(34, 26, 46, 25.5, 4)
    # Cracks with the glow inside.
    # Three glowing cracks that branch: a yellow core in a light-red rim.
    for path in (((30, 8), (32, 12), (31, 15)), ((51, 20), (52, 24), (50, 28)), ((24, 31), (27, 35), (26, 38))):
        for (x0, y0), (x1, y1) in zip(path, path[1:]):
            c.Line(x0 + 1, y0, x1 + 1, y1, 12)
            c.Line(x0, y0, x1, y1, 14)
    c.Line(52, 24, 55, 26, 12)
    # Moss along the tops.
    for x in list(range(12, 26)) + list(range(55, 69)):
        if (x * 3) % 7 < 3:
            c.Set(x, 26 + (1 if x % 4 == 0 else 0), 2)
    for x in range(27, 54):
        if (x * 5) % 7 < 3:
            c.Set(x, 6 + (x * 5) % 4, 2)

    # Ferns unrolling from his crown and shoulders.
    for x, y, a, l in ((34, 7, 110, 10), (41, 6, 82, 11), (48, 7, 60, 10), (28, 9, 150, 8),
                       (53, 9, 25, 8), (14, 27, 125, 9), (60, 27, 60, 8), (21, 27, 95, 7)):
        Frond(c, x, y, a, l)

    portrait.Nameplate(c, "Basalt Fern", [15, 10, 2], 0)
    return c


def Make():
    portrait.Finish(Draw(), "basalt-fern", 12, "Basalt Fern", 6,
                    ["Eighth of the ten: a basalt golem overgrown with ferns."])

