"""End of the ladder: a golden trophy on a podium, fireworks bursting over
it, and CHAMPION in big letters."""

import math

import cells
import house
import lettering
import sources
from canvas import Canvas, Mix

# Gold in two tones: yellow on the lit side, brown on the shadow side; white
# only as whole-cell glints.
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
            # the spoke's cell keeps black beside it, never a half of the
            # shaded sky's solid blue
            xi, yi = int(round(x)), int(round(y))
            partner = yi ^ 1
            if isinstance(c.Get(xi, partner), Mix):
                c.Set(xi, partner, 0)
    c.Set(cx, cy, 15)


def CupShade(x, y):
    """The bowl cel-shaded, lit from the upper left: yellow inside a disc
    shifted up and left, brown outside it, so one clean curved terminator
    runs down its right side and under it."""
    return 14 if (x + 0.5 - 36.5) ** 2 + ((y + 0.5 - 7) * 1.1) ** 2 <= 13 ** 2 else 6


def Lit(split):
    """A solid lit from the left: yellow up to column `split`, brown after."""
    return lambda x, y: 14 if x <= split else 6


def Draw():
    c = Canvas(0)
    # A calm black night: the fireworks and the cup are the only light.
    Burst(c, 14, 10, 9, (12, 4))
    Burst(c, 66, 8, 10, (13, 5))
    Burst(c, 60, 23, 7, (11, 3), 8)
    Burst(c, 20, 27, 6, (10, 2), 8)
    # The podium as a solid lit from the upper left: a white top edge, a grey
    # front and a dark grey side face on the right.
    c.Rect(24, 36, 56, 40, 7)
    c.Rect(24, 36, 56, 36, 15)
    c.Rect(55, 38, 56, 40, 8)
    c.Rect(24, 41, 56, 41, 0)
    c.Rect(0, 42, 79, 49, 0)
    # The trophy: a cup with handles, a stem and a base.
    c.Ellipse(40, 12, 11, 10, lambda x, y: CupShade(x, y) if y >= 8 else None)
    c.Ellipse(40, 8, 11, 1.5, lambda x, y: CupShade(x, y) if y <= 8 else None)
    c.Ellipse(40, 8, 9.5, 0.8, 0)
    for d in (-1, 1):
        for a in range(0, 181, 4):
            t = math.radians(a)
            x, y = 40 + d * (11 + 4.5 * math.sin(t)), 13 - 4.5 * math.cos(t)
            c.Line(x, y, x, y, 14 if d < 0 else 6, width=2)
    c.Rect(38, 21, 42, 28, Lit(40))
    c.Ellipse(40, 22, 4, 1.5, Lit(40))
    c.Rect(33, 29, 47, 35, Lit(44))
    c.Rect(33, 29, 47, 29, 14)
    c.Rect(35, 31, 42, 33, 6)
    c.Rect(36, 32, 41, 32, 14)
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
    # gold letters with a brown shadow, half a row below the podium
    lettering.DrawSmall(c, 40 - width // 2, 42, "CHAMPION", [15, 14, 14], 6)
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

