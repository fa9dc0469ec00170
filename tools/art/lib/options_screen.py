"""The options screen, pictures 33 and 36: the OPTIONS heading, the form on the left (players,
the speed track, rounds, the key table) with every place the game writes
into left blank on black, a chrome cog with the ball at its hub on the
right, and the grey menu panel."""

import math

import cells
import house
import screens
from canvas import Canvas

CHOICES = "[One Player] [Two Players]"  # "One Player" at column 7, "Two Players" at 20
CAPTION = 11
STARS = [(58, 2, "+"), (47, 6, "."), (61, 5, "."), (37, 9, "."), (60, 22, "+"), (41, 24, "."),
         (54, 25, ".")]

# Where the game writes: (column, row, cells, background).
FREE = [(10, 10, 3, 0),                 # 26 - speed and its trailing blank
        (1, 14, 55, 0),                 # the speed editor's help line
        (11, 16, 4, 0),                 # rounds, up to "-999"
        (12, 23, 8, 0), (12, 24, 8, 0), (12, 25, 8, 0),   # player 1's keys
        (26, 23, 8, 0), (26, 24, 8, 0), (26, 25, 8, 0),   # player 2's keys
        (34, 23, 4, 0)]                 # "Back" of the key editor

# Face, lit rim, side: the chrome of the logo; the hot form for the death
# match glows red with a light red rim and no cool side, so the yellow ball
# at its hub stands out.
CHROME = (3, 11, 1)
HOT = (4, 12, 0)
# The heading's face: six pixel rows, so that from pixel row 1 it and its
# extrusion end on row 4, a half row of black above it and a whole row of
# air between it and the form's first caption.
FACE = {
    "O": [".####.", "######", "##..##", "##..##", "######", ".####."],
    "P": ["#####.", "######", "##..##", "#####.", "##....", "##...."],
    "T": ["######", "######", "..##..", "..##..", "..##..", "..##.."],
    "I": ["##", "##", "##", "##", "##", "##"],
    "N": ["##...##", "###..##", "####.##", "##.####", "##..###", "##...##"],
    "S": [".#####", "##....", "#####.", ".#####", "....##", "#####."],
}
# Its colours per pixel row and its extrusion, a darker tone of the same hue:
# chrome, or hot.
HEADING = {CHROME: ([15, 15, 15, 11, 11, 11], [3]), HOT: ([15, 15, 15, 14, 14, 14], [6])}


def Cog(c, cx, cy, colours, teeth=8, outer=10.0, root=7.4, hole=3.7, width=2.1):
    """A cog seen face on, lit from the upper left: a flat face with a lit
    rim where it faces the light, its thickness to the lower right (the side
    colour, then a black edge) and the hub's hole recessed, its far rim lit."""
    face, rim, side = colours
    def Inside(x, y):
        dx, dy = x + 0.5 - cx, y + 0.5 - cy
        r = math.hypot(dx, dy)
        if r <= hole:
            return False
        if r <= root:
            return True
        for k in range(teeth):
            phi = 2 * math.pi * k / teeth
            u = -dx * math.sin(phi) + dy * math.cos(phi)
            v = dx * math.cos(phi) + dy * math.sin(phi)
            if abs(u) <= width and 0 < v <= outer:
                return True
        return False
    span = range(int(cy - outer) - 1, int(cy + outer) + 2)
    body = {(x, y) for y in span for x in range(int(cx - outer) - 1, int(cx + outer) + 2) if Inside(x, y)}
    for d, colour in ((2, 0), (1, side)):
        for (x, y) in body:
            if (x + d, y + d) not in body:
                c.Set(x + d, y + d, colour)
    for (x, y) in body:
        lit = (x - 1, y) not in body or (x, y - 1) not in body
        inner = math.hypot(x + 0.5 - cx, y + 0.5 - cy) < hole + 1.2
        if inner:  # the hole's rim: shadowed where the light comes from, lit opposite
            lit = (x + 0.5 - cx) + (y + 0.5 - cy) > 0.5
        c.Set(x, y, rim if lit else face)
    for (x, y) in body:
        if math.hypot(x + 0.5 - cx, y + 0.5 - cy) < hole + 1.2 and (x + 0.5 - cx) + (y + 0.5 - cy) < -1.5:
            c.Set(x, y, side)


def Draw(colours=CHROME):
    c = Canvas(0)
    house.Stars(c, STARS)
    rows, depth = HEADING[colours]
    house.Letter(c, FACE, "OPTIONS", 1, x=2, rows=rows, depth=depth)
    Cog(c, 50.0, 39.0, colours)
    house.Ball(c, 48, 37)
    return c


def Form(screen):
    t = screen.Text
    t(2, 6, "Players:", CAPTION, 0)
    t(6, 7, CHOICES, 8, 0)
    t(2, 10, "Speed:", CAPTION, 0)
    t(5, 12, "25", 7, 0)
    t(8, 12, "\u2500" * 25, 7, 0)
    t(34, 12, "1", 7, 0)
    t(8, 13, "mach 1", 3, 0)
    t(20, 13, "war amp speed", 3, 0)
    t(2, 16, "Rounds:", CAPTION, 0)
    t(2, 19, "Keys:", CAPTION, 0)
    for col, who in ((6, "Player 1"), (20, "Player 2")):
        t(col, 21, who, 15, 0)
        t(col, 22, "\u2500" * 8, 8, 0)
        for row, label in zip((23, 24, 25), ("Up  :", "Stop:", "Down:")):
            t(col, row, label, 7, 0)


def Screen(draw=Draw):
    screen = draw().ToScreen("options")
    for row in range(6, 26):
        screens.Blank(screen, 1, 37, row)
    Form(screen)
    house.Panel(screen)
    screen.Canonical()
    return screen


def Writes(onePlayer=True, speed=15, rounds=3, editing=None):
    """What the options screen writes over its picture at the defaults."""
    w = screens.MenuWrites(["players", "speed", "rounds", "keys", "back"])
    w.append((7, 7, "One Player", 15, 0) if onePlayer else (20, 7, "Two Players", 15, 0))
    w.append((10, 10, str(26 - speed), 15, 0))
    w.append((speed + 7, 12, "\u2588", 9, 0))
    w.append((11, 16, str(rounds), 15, 0))
    for col, row, name in ((12, 23, "Q"), (12, 24, "A"), (12, 25, "Z"), (26, 23, "8"), (26, 24, "5"), (26, 25, "2")):
        w.append((col, row, name, 15, 0))
    if editing == "keys":
        w += [(6, 23, "Up", 15, 0), (34, 23, "Back", 7, 0)]
    if editing == "speed":
        w.append((1, 14, "(use the arrow keys to move cursor and enter to select)", 8, 0))
    return w


def Check(screen, name):
    problems = cells.Check(screen, name) + screens.CheckFree(screen, name, FREE) + screens.CheckPanel(screen, name, 7)
    row7 = "".join(chr(screen.Get(col, 7)[0]) for col in range(6, 6 + len(CHOICES)))
    if row7 != CHOICES:
        problems.append("%s: row 7 reads %r" % (name, row7))
    return problems
