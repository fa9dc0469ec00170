"""The name-entry backdrop: two paddles facing off over a ball, under a
sign-in board on the right where the players type their names."""

import cells
import house
import lettering
import shading
import sources
from canvas import Canvas, Ramp

BOARD = (50, 3, 80, 10)  # grey board: columns 50-80, rows 3-10


HORIZON = 26  # the floor's far edge, the top pixel row of row 14
FLOOR_END = 37  # last pixel row of the floor (row 19); rows 20-25 are the title's black ground
FEET = 35  # the cross line the paddles stand on
CROSS = (29, FEET)  # cross lines below the far edge, the gaps widening towards the viewer
LINE = 3  # every court line in one tone, cyan on the blue floor
# The court's far baseline runs between these pixels; its side lines fall
# outwards one pixel a pixel row, so they meet above the ball, between the
# paddles, and every step of them is the same half cell.
COURT = (5, 51)


def Floor(c):
    """The court in perspective: a flat blue floor, its far edge one line,
    two cross lines spaced wider towards the viewer and two side lines
    running to a vanishing point between the paddles."""
    c.Rect(0, HORIZON, 79, FLOOR_END, 1)
    c.Rect(0, HORIZON, 79, HORIZON, LINE)
    left, right = COURT
    for y in range(HORIZON, FLOOR_END + 1):
        d = y - HORIZON
        c.Set(left - d, y, LINE)
        c.Set(right + d, y, LINE)
        if y in CROSS:
            c.Rect(left - d, y, right + d, y, LINE)


# The game's ball at size, ten pixels round, lit from the upper left: yellow
# with a brown crescent on its shadow side under one curved terminator; the
# glint is a whole cell of white laid on later (white and yellow never share
# a cell).
BALL = ["...YYYY...",
        ".YYYYYYYY.",
        ".YYYYYYYY.",
        "YYYYYYYYYY",
        "YYYYYYYYYB",
        "YYYYYYYYBB",
        "YYYYYYYYBB",
        ".YYYYYYBB.",
        ".YYYYYBBB.",
        "...BBBB..."]
BALL_AT = (24, 12)


def Draw():
    c = Canvas(0)
    # a plain black night, so the ball flies against calm black
    Floor(c)
    # Two big paddles standing on the same cross line, lit from the upper
    # left, each with a short shadow lying on the floor to its right.
    for px, col in ((8, Ramp(2, 2, 10, 10, 10)), (42, Ramp(4, 4, 12, 12, 12))):
        c.Rect(px, 8, px + 5, FEET - 1, shading.CylinderShade(px + 2.5, 3.5, col))
        c.Rect(px + 6, FEET - 1, px + 10, FEET - 1, 0)
        c.Rect(px + 6, FEET - 2, px + 8, FEET - 2, 0)
    # The ball's shadow on the floor at the paddles' depth, a little to the right.
    bx, by = BALL_AT
    c.Rect(bx + 3, FEET - 2, bx + 9, FEET - 2, 0)
    c.Rect(bx + 2, FEET - 1, bx + 10, FEET - 1, 0)
    house.Sprite(c, bx, by, BALL, {"Y": 14, "B": 6})
    return c


def Make():
    c = Draw()
    screen = c.ToScreen("names", "pictures/11.finish")
    screen.Put(28, 8, "\u2588", 15, 0)  # the ball's glint
    x0, y0, x1, y1 = BOARD
    for row in range(y0, y1 + 1):
        for col in range(x0, x1 + 1):
            screen.Put(col, row, " ", 7, 7)
    # The board lit from the upper left: a white top and left edge, its shadow under it.
    for col in range(x0, x1 + 1):
        screen.Put(col, y0 - 1, "\u2584", 15, 0)
        screen.Put(col, y1 + 1, "\u2580", 8, 0)
    for row in range(y0, y1 + 1):
        screen.Put(x0 - 1, row, "\u2590", 15, 0)
    screen.Put(x0 - 1, y0 - 1, "\u2584", 15, 0)
    screen.Put(x0 - 1, y1 + 1, " ", 7, 0)
    # Small marks on the board, clear of rows 5 and 8 where the game writes.
    screen.Text(x0 + 1, y0, "\u25a0 sign in \u25a0", 8, 7)
    for col in range(x0 + 2, x1):
        screen.Put(col, 9, "\u2500", 8, 7)
    screen.Text(x0 + 2, 10, "up to 15 letters, then Enter", 0, 7)
    # The title on its own black ground, rows 20-25, in the headings' face
    # with a blue drop shadow.
    for row in range(20, 26):
        for col in range(1, 81):
            screen.Put(col, row, " ", 7, 0)
    title = Canvas(0)
    house.Letter(title, lettering.MID, "WHO PLAYS?", 40, rows=lettering.MID_ROWS, depth=[1], gap=1)
    lettered = title.ToScreen("names title")
    for row in range(21, 26):
        for col in range(1, 81):
            screen.Put(col, row, *lettered.Get(col, row))
    screen.Canonical()
    problems = cells.Check(screen, "11")
    for row in (5, 8):
        problems += cells.CheckBlank(screen, "11", 52, row, 29, 7, "name entry")
    for p in problems:
        print(p)
    sources.WritePicture(11, "Who plays?", screen,
                         ["Name entry: the request is written at column 52 of row 5 and the",
                         "typed name at column 52 of row 8, white on the grey board."])
    sources.Preview(screen, "11-names")
    screen.Text(52, 5, "Enter Player ONEs Name", 15, 7)
    screen.Text(52, 8, ": Ada Lovelace", 15, 7)
    sources.Preview(screen, "11-names-in-use")

