"""Lantern Keeper, the ninth opponent: an old hooded keeper in the dark, his
bearded face lit from below by the lantern he holds up."""

import math

import canvas
import house
import portrait
from canvas import Canvas, Ramp

LAMP = (22, 27)  # where the light comes from
CLOAK = Ramp(1, 1, 1, 6, 6, 14)
SKIN = Ramp(0, 4, 6, 6, 12, 14)
BEARD = Ramp(8, 8, 7, 7, 15)


def LampLit(ramp, ambient=0.05, gain=0.95):
    """Shading by the lantern: brighter towards it and where a surface faces it."""
    def f(x, y):
        d = math.sqrt((x - LAMP[0]) ** 2 + (y - LAMP[1]) ** 2)
        return canvas.Pick(ramp, ambient + gain * max(0.0, 1.0 - d / 34.0))
    return f


def Draw():
    c = Canvas(0)
    house.Bands(c, Ramp(0, 0, "1/0:1", "1/0:1", "1/0:2"), 21)
    house.Dots(c, [(5, 2), (60, 3), (72, 7), (48, 1), (14, 9), (77, 14)], 8)
    c.Rect(0, 41, 79, 49, 0)
    # The lantern's glow on the night air.
    c.Veil(LAMP[0], LAMP[1], 20, 13, 6, 1)
    c.Veil(LAMP[0], LAMP[1], 12, 8, 6, 2)

    # Cloak: a heavy hooded shape, its left edge catching the light.
    cloak = [(24, 50), (30, 28), (34, 12), (42, 4), (50, 10), (56, 26), (64, 50)]
    c.Poly(cloak, LampLit(CLOAK, 0.1, 0.9))
    for y in range(5, 50):  # moonlight along his far edge
        for x in range(79, 40, -1):
            if c.Get(x, y) == 1:
                c.Set(x, y, 9)
                break
    for fx in (44, 52, 58):
        c.Line(fx, 30, fx + 2, 49, 0)
    # The hood's deep opening and the old face inside.
    c.Ellipse(43, 19, 8, 10, 0)
    c.Ellipse(43, 20, 6.5, 8.5, LampLit(SKIN, 0.2, 0.9))
    c.Rect(37, 11, 49, 15, lambda x, y: 0 if y < 13 or abs(x - 43) > 5 else None)
    # Eyes in shadow, a bulbous nose catching the light, white brows.
    c.Line(38, 15, 41, 16, 7)
    c.Line(45, 16, 48, 15, 8)
    c.Rect(39, 17, 40, 17, 0)
    c.Rect(45, 17, 46, 17, 0)
    c.Set(40, 17, 6)
    c.Ellipse(42.5, 20.5, 1.6, 1.8, LampLit(SKIN, 0.35, 1.0))
    # A long white beard falling over the cloak.
    beard = [(36, 22), (41, 23), (45, 23), (50, 22), (49, 30), (45, 38), (42, 40), (39, 34)]
    c.Poly(beard, LampLit(BEARD, 0.15, 0.95))
    for bx in (40, 43, 46):
        c.Line(bx, 25, bx - 0.5, 35, 8)
    c.Line(40, 24, 45, 24, 0)  # the mouth

    # Arm raised, lantern hanging from the hand.
    c.Line(33, 34, 26, 17, 1, width=4)
    c.Line(31.5, 34, 24.5, 17, 6, width=1)
    c.Ellipse(25, 15, 2.5, 2.2, LampLit(SKIN, 0.3))
    c.Line(22, 16, 22, 20, 8)
    c.Ellipse(22, 19.5, 2.2, 1.2, lambda x, y: 8 if y < 20 else None)
    c.Poly([(18, 21), (26, 21), (25, 23), (19, 23)], 8)
    c.Rect(18, 23, 26, 32, lambda x, y: 8 if x in (18, 26) or x == 22 else (15 if abs(x - 22) < 3 and 25 <= y <= 29 else 14))
    c.Rect(17, 32, 27, 33, 8)
    c.Set(20, 23, 7)
    c.Set(21, 21, 7)
    c.Rect(21, 26, 23, 28, 15)

    portrait.Nameplate(c, "Lantern Keeper", [15, 14, 6], 0)
    c.Text(11, 25, "opponent  9 of 10", 8, 0)
    return c


def Make():
    portrait.Finish(Draw(), "lantern-keeper", 21, "Lantern Keeper", 6,
                    ["Ninth of the ten: a hooded keeper lit by his lantern."])

