"""End of the ladder: a golden trophy on a podium, fireworks bursting over
it, and CHAMPION in big letters."""

import math

import cells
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


# The rim as an elliptic lip seen from a little above, pixel columns 28-52
# from pixel row 4: the far lip, the mouth (dark on the left, the far
# inner wall catching the light on the right), then the near lip, two
# pixels deep and a pixel wider each side than the bowl it sits on.
RIM = ["....YYYYYYYYYYYYYYYYY....",
       "..YYDDDDDDDDDBBBBBBBBYY..",
       "YYDDDDDDDDDDBBBBBBBBBBBYY",
       "YYYDDDDDDDDBBBBBBBBBBBYYY",
       ".YYYYYYYYYYYYYYYYYYYYYYY.",
       ".YYYYYYYYYYYYYYYYYYYBBBB."]

# The bowl under the rim, lit from the upper left, one pixel row each from
# row 10: its left and right pixel columns and where the brown shadow
# starts. The terminator bends round with the bowl, so the shadow is a
# crescent down its right side that wraps under it.
BOWL = [(30, 50, 46), (30, 50, 46), (30, 50, 45), (30, 50, 45), (30, 50, 44), (30, 50, 44),
        (31, 49, 43), (31, 49, 42), (32, 48, 41), (33, 47, 39), (35, 45, 37), (37, 43, 38)]

# The white highlight down the bowl's lit side: pixel rows in pairs (a
# whole cell each, white never shares one with yellow) and their columns.
STREAK = [(12, (32, 33)), (14, (32, 33)), (16, (33, 34)), (18, (34,))]

# The left handle as pixels (x, y, colour); the right one is its mirror
# image in the shadow, its top arm still catching the light.
HANDLE = [(x, 9, 14) for x in range(25, 29)] + [(x, 10, 14) for x in range(23, 26)] + \
    [(x, y, 14) for y in (11, 12, 13) for x in (23, 24)] + [(x, 14, 14) for x in range(23, 26)] + \
    [(x, 15, 14) for x in range(24, 32)] + [(x, 16, 6) for x in range(26, 32)]


def Cup(c):
    palette = {"Y": 14, "B": 6, "D": 0}
    for dy, line in enumerate(RIM):
        for dx, ch in enumerate(line):
            if ch != ".":
                c.Set(28 + dx, 4 + dy, palette[ch])
    for dy, (x0, x1, shade) in enumerate(BOWL):
        for x in range(x0, x1 + 1):
            c.Set(x, 10 + dy, 6 if x >= shade else 14)
    # the near lip's shadow on the bowl, so the lip stands out over it
    for x in range(30, 51):
        c.Set(x, 10, 6)
    for y, xs in STREAK:
        for x in xs:
            c.Set(x, y, 15)
            c.Set(x, y + 1, 15)
    for x, y, colour in HANDLE:
        c.Set(x, y, colour)
        c.Set(80 - x, y, 14 if y == 9 else 6)


def Lit(split):
    """A solid lit from the left: yellow up to column `split`, brown after."""
    return lambda x, y: 14 if x <= split else 6


def Draw():
    c = Canvas(0)
    # A calm black night: the fireworks and the cup are the only light.
    Burst(c, 12, 10, 8, (12, 4))
    Burst(c, 69, 8, 8, (13, 5))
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
    Cup(c)
    c.Rect(38, 22, 42, 28, Lit(40))
    c.Ellipse(40, 23, 4, 1.5, Lit(40))
    c.Rect(33, 29, 47, 35, Lit(44))
    c.Rect(33, 29, 47, 29, 14)
    c.Rect(35, 31, 42, 33, 6)
    c.Rect(36, 32, 41, 32, 14)
    # A star engraved in the cup.
    for (x, y) in ((40, 12), (39, 13), (40, 13), (41, 13), (38, 13), (42, 13), (40, 14), (39, 15), (41, 15)):
        c.Set(x - 1, y + 1, 6)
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
    screen.Text(6, 25, "all ten beaten", 8, 0)
    screen.Text(58, 25, "the ladder is yours", 8, 0)
    screen.Canonical()
    problems = cells.Check(screen, "22") + cells.CheckBlank(screen, "22", 30, 25, 25, 0, "prompt")
    for p in problems:
        print(p)
    sources.WritePicture(22, "Champion", screen,
                         ["End of the ladder, shown once the tenth opponent is beaten; the",
                         "continue prompt goes on row 25 from column 30."])
    sources.Preview(screen, "22-champion")

