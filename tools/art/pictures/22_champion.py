"""End of the ladder: a golden trophy on a podium, fireworks bursting over
it, and CHAMPION in big letters."""

import math

import cells
import house
import lettering
import shading
import sources
from canvas import Canvas, Ramp

# Gold: yellow for most of the cup, brown only on the shadow side, fading
# through brown over black; white only as whole-cell glints.
GOLD = Ramp("6/0:2", 6, 6, 14, 14, 14, 14)
STARS = [(4, 3), (27, 2), (52, 2), (76, 2), (10, 1), (45, 1), (71, 5), (3, 8), (78, 9), (24, 6)]


def Burst(c, cx, cy, r, colours, spokes=16):
    """Spokes with black between them: the dark colour near the centre, the
    bright one at the tips."""
    for k in range(spokes):
        a = k * 2 * math.pi / spokes + 0.2
        for i in range(int(r)):
            t = i / r
            if t < 0.35:
                continue
            x, y = cx + math.cos(a) * i * 1.2, cy + math.sin(a) * i * 0.8
            c.Set(x, y, colours[0] if t > 0.8 else colours[1])
    c.Set(cx, cy, 15)


def CupShade(x, y):
    """The bowl: yellow, brown on the lower-right third, brown over black at its rim."""
    t = (x - 40) / 11.0 * 0.75 + (y - 8) / 12.0 * 0.65
    if t > 0.78:
        return GOLD[0]
    return 6 if t > 0.42 else 14


def Draw():
    c = Canvas(0)
    house.Bands(c, Ramp(0, 0, "1/0:1", "1/0:2", "5/1:1", "5/1:2"), 21)
    Burst(c, 14, 10, 9, (12, 4))
    Burst(c, 66, 8, 10, (13, 5))
    Burst(c, 60, 23, 7, (11, 3), 8)
    Burst(c, 20, 27, 6, (10, 2), 8)
    # The podium as a solid lit from the upper left: a white top edge, a grey
    # front and a dark grey side face on the right.
    c.Rect(24, 36, 56, 41, 7)
    c.Rect(24, 36, 56, 36, 15)
    c.Rect(55, 38, 56, 41, 8)
    c.Rect(0, 42, 79, 49, 0)
    # The trophy: a cup with handles, a stem and a base.
    c.Ellipse(40, 12, 11, 10, lambda x, y: CupShade(x, y) if y >= 8 else None)
    c.Ellipse(40, 8, 11, 1.5, lambda x, y: (14 if x < 44 else 6) if y <= 8 else None)
    c.Ellipse(40, 8, 9.5, 0.8, 0)
    for d in (-1, 1):
        for a in range(0, 181, 4):
            t = math.radians(a)
            x, y = 40 + d * (11 + 4.5 * math.sin(t)), 13 - 4.5 * math.cos(t)
            c.Line(x, y, x, y, 14 if d < 0 else 6, width=2)
    c.Rect(38, 21, 42, 28, shading.CylinderShade(40, 2.5, GOLD, ambient=0.25))
    c.Ellipse(40, 22, 4, 1.5, shading.Shaded(GOLD, 39, 21, 4, 1.5))
    c.Rect(33, 29, 47, 35, shading.CylinderShade(40, 8, GOLD, ambient=0.25))
    c.Rect(33, 29, 47, 29, 14)
    c.Rect(35, 31, 45, 33, 6)
    c.Rect(36, 32, 44, 32, 14)
    c.Glint(36, 6, 15)
    c.Glint(35, 7, 15)
    # A star engraved in the cup.
    for (x, y) in ((40, 12), (39, 13), (40, 13), (41, 13), (38, 13), (42, 13), (40, 14), (39, 15), (41, 15)):
        c.Set(x - 4, y, 6)
    # Stars last, and only on the plain night: never over the cup, a burst or a shaded band.
    for col, row in STARS:
        top, bottom = c.Get(col - 1, 2 * row - 2), c.Get(col - 1, 2 * row - 1)
        if top == bottom == 0:
            c.Cell(col, row, "\u00b7", 7, 0)
    width = lettering.SmallWidth("CHAMPION")
    lettering.DrawSmall(c, 40 - width // 2, 42, "CHAMPION", [15, 14, 6], 4)
    return c


def Make():
    screen = Draw().ToScreen("champion", "pictures/22.finish")
    for col in range(30, 55):
        screen.Put(col, 25, " ", 7, 0)
    screen.Text(3, 25, "all ten beaten", 8, 0)
    screen.Text(62, 25, "the ladder is yours", 8, 0)
    screen.Canonical()
    problems = cells.Check(screen, "22") + cells.CheckBlank(screen, "22", 30, 25, 25, 0, "prompt")
    for p in problems:
        print(p)
    sources.WritePicture(22, "Champion", screen,
                         ["End of the ladder, shown once the tenth opponent is beaten; the",
                         "continue prompt goes on row 25 from column 30."])
    sources.Preview(screen, "22-champion")

