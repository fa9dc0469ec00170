"""The name-entry backdrop: two paddles facing off over a ball, under a
sign-in board on the right where the players type their names."""

import cells
import house
import lettering
import shading
import sources
from canvas import Canvas, Ramp

BOARD = (50, 3, 79, 10)  # grey board: columns 50-79, rows 3-10, its right edge on column 80


HORIZON = 24  # the court's far line, the top pixel row of row 13
FEET = 33  # the near line (the bottom pixel row of row 17), the paddles stand on it
MIDDLE = 27  # the cross line between, the gaps widening towards the viewer
FLOOR, LINE, SHADOW = 9, 7, 1  # a light blue court, pale grey lines, blue shadows
# The court's far line runs between these pixels; its side lines fall outwards
# one column every cell row down to the near line, so each step is a whole
# cell and the court stays a closed trapezoid left of the sign-in board.
COURT = (5, 43)


def Side(y):
    """The court's left and right side lines at pixel row y."""
    d = (y - HORIZON) // 2
    return COURT[0] - d, COURT[1] + d


def Floor(c):
    """The court in perspective: a blue trapezoid closed by its far line, its
    near line and two side lines meeting at the corners, a cross line
    between; nothing of it runs on under the board."""
    for y in range(HORIZON, FEET + 1):
        left, right = Side(y)
        c.Rect(left, y, right, y, LINE if y in (HORIZON, MIDDLE, FEET) else FLOOR)
        c.Set(left, y, LINE)
        c.Set(right, y, LINE)


# The game's ball at size, twelve pixels wide and fourteen high (round on the screen), lit from the upper left:
# a white glint (one whole cell, so white never shares a cell with yellow),
# yellow, and under one curved terminator a brown crescent on its shadow
# side with a red rim at the far lower edge.
BALL = ["....YYYY....",
        "..YYYYYYYY..",
        ".YYWYYYYYYY.",
        ".YYWYYYYYYY.",
        "YYYYYYYYYYYB",
        "YYYYYYYYYYBB",
        "YYYYYYYYYYBB",
        "YYYYYYYYYBBR",
        "YYYYYYYYBBBR",
        "YYYYYYYBBBRR",
        ".YYYYYBBBBR.",
        ".YYYBBBBBRR.",
        "..BBBBBBRR..",
        "....BRRR...."]
BALL_AT = (19, 8)


def Draw():
    c = Canvas(0)
    # a plain black night, so the ball flies against calm black
    Floor(c)
    # Two big paddles standing on the same cross line, lit from the upper
    # left, each with a short shadow lying on the floor to its right.
    for px, col in ((8, Ramp(2, 2, 10, 10, 10)), (36, Ramp(4, 4, 12, 12, 12))):
        c.Rect(px, 6, px + 5, FEET - 1, shading.CylinderShade(px + 2.5, 3.5, col))
        c.Rect(px + 6, FEET - 1, px + 9, FEET - 1, SHADOW)
        c.Rect(px + 6, FEET - 2, px + 8, FEET - 2, SHADOW)
    # The ball's shadow on the floor at the paddles' depth, a little to the right.
    bx, by = BALL_AT
    c.Rect(bx + 4, FEET - 2, bx + 10, FEET - 2, SHADOW)
    c.Rect(bx + 3, FEET - 1, bx + 11, FEET - 1, SHADOW)
    house.Sprite(c, bx, by, BALL, {"Y": 14, "B": 6, "R": 4, "W": 15})
    return c


def Make():
    c = Draw()
    screen = c.ToScreen("names", "pictures/11.finish")
    x0, y0, x1, y1 = BOARD
    for row in range(y0, y1 + 1):
        for col in range(x0, x1 + 1):
            screen.Put(col, row, " ", 7, 7)
    # The board lit from the upper left: a white top and left edge, a dark
    # grey right and bottom edge, closed all round.
    for col in range(x0, x1 + 2):
        screen.Put(col, y0 - 1, "\u2584", 15, 0)
        screen.Put(col, y1 + 1, "\u2580", 8, 0)
    for row in range(y0, y1 + 1):
        screen.Put(x0 - 1, row, "\u2590", 15, 0)
        screen.Put(x1 + 1, row, "\u258c", 8, 0)
    screen.Put(x0 - 1, y0 - 1, "\u2584", 15, 0)
    screen.Put(x0 - 1, y1 + 1, " ", 7, 0)
    screen.Put(x1 + 1, y0 - 1, " ", 7, 0)
    # Small marks on the board, clear of rows 5 and 8 where the game writes.
    screen.Text(x0 + 1, y0, "\u25a0 sign in \u25a0", 8, 7)
    for col in range(x0 + 2, x1):
        screen.Put(col, 9, "\u2500", 8, 7)
    screen.Text(x0 + 2, 10, "up to 15 letters, Enter", 0, 7)
    # The title on its own black ground, rows 19-25, in the headings' face
    # with a blue drop shadow, ending on row 24.
    for row in range(19, 26):
        for col in range(1, 81):
            screen.Put(col, row, " ", 7, 0)
    title = Canvas(0)
    house.Letter(title, lettering.MID, "WHO PLAYS?", 38, rows=lettering.MID_ROWS, depth=[1], gap=1)
    lettered = title.ToScreen("names title")
    for row in range(20, 26):
        for col in range(1, 81):
            screen.Put(col, row, *lettered.Get(col, row))
    screen.Canonical()
    problems = cells.Check(screen, "11")
    for row in (5, 8):
        problems += cells.CheckBlank(screen, "11", 52, row, 28, 7, "name entry")
    for p in problems:
        print(p)
    sources.WritePicture(11, "Who plays?", screen,
                         ["Name entry: the request is written at column 52 of row 5 and the",
                         "typed name at column 52 of row 8, white on the grey board."])
    sources.Preview(screen, "11-names")
    screen.Text(52, 5, "Enter Player ONEs Name", 15, 7)
    screen.Text(52, 8, ": Ada Lovelace", 15, 7)
    sources.Preview(screen, "11-names-in-use")

