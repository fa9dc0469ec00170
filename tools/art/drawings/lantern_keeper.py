"""Lantern Keeper, the ninth opponent: an old hooded keeper in the dark, his
bearded face lit from below by the lantern he holds up."""

import math

import canvas
import house
import portrait
from canvas import Canvas, Ramp

LAMP = (22, 27)  # where the light comes from
CLOAK = Ramp("1/0:2", 1, 1, 1, 1, 9)
SKIN = portrait.SKIN  # the one skin of all ten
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
    # The lantern's glow on the night air: three soft rings, whole cells.
    for row in range(4, 21):
        for x in range(8, 37):
            d = math.hypot(x - LAMP[0], 2 * row + 0.5 - LAMP[1])
            ring = 3 if d < 6.5 else (2 if d < 8.5 else (1 if d < 10.5 else 0))
            if ring:
                c.px[2 * row][x] = c.px[2 * row + 1][x] = canvas.Mix(6, 0, ring)

    # Cloak: a heavy hooded shape, its left edge catching the light.
    cloak = [(24, 50), (30, 28), (34, 12), (42, 4), (50, 10), (56, 26), (64, 50)]
    c.Poly(cloak, lambda x, y: LampLit(CLOAK, 0.05, 1.1)(x, y) if y < 42 else None)
    for y in range(5, 42):  # lamplight along the hood's near edge
        for x in range(20, 60):
            if c.Get(x, y) not in (0, None) and c.Get(x - 1, y) != c.Get(x, y) and x > 29:
                c.Set(x, y, 9)
                break
    for fx in (44, 52, 58):
        c.Line(fx, 30, fx + 1.1, 41, 0)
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
    c.Line(33, 34, 25, 16, 1, width=4)
    c.Line(31.5, 34, 23.5, 16, 9, width=1)
    c.Ellipse(24, 15, 2.6, 2.0, 6)  # his fist, warm on the lamp's side
    c.Set(22, 15, 12)
    c.Set(22, 16, 12)
    c.Line(21, 17, 23, 17, 8)  # the carrying ring
    c.Set(21, 18, 8)
    c.Set(23, 18, 8)
    c.Line(22, 19, 22, 20, 8)
    c.Poly([(18, 21), (26, 21), (25, 23), (19, 23)], 8)
    c.Rect(18, 24, 26, 31, lambda x, y: 8 if x in (18, 26) or x == 22 else (15 if abs(x - 22) < 3 and 26 <= y <= 29 else 14))
    c.Rect(17, 32, 27, 33, 8)
    c.Rect(18, 22, 26, 23, 8)
    c.Set(20, 23, 7)
    c.Set(21, 21, 7)
    c.Rect(21, 26, 23, 29, 15)

    portrait.Nameplate(c, "Lantern Keeper", [15, 14, 6], 0)
    return c


def Make():
    portrait.Finish(Draw(), "lantern-keeper", 21, "Lantern Keeper", 6,
                    ["Ninth of the ten: a hooded keeper lit by his lantern."])

