"""The name-entry backdrop: two paddles facing off over a ball, under a
sign-in board on the right where the players type their names."""

import cells
import house
import lettering
import shading
import sources
from canvas import Canvas, Ramp

BOARD = (50, 3, 80, 10)  # grey board: columns 50-80, rows 3-10


HORIZON = 27  # first pixel row of the floor (row 14)
FLOOR_END = 37  # last pixel row of the floor (row 19); rows 20-25 are the title's black ground
VANISH = (28, 24)  # where the court lines meet: above the horizon, midway between the paddles
CROSS = (1, 4, 9)  # the cross lines below the far edge: the gaps widen towards the viewer
FAN = (0, 2)  # pixels per pixel row of the centre line and the side lines


def Floor(c):
    """The court in perspective: cross lines whose spacing widens towards the
    viewer, and lines to the vanishing point drawn as unbroken runs, each
    moving the same whole number of pixels every row."""
    c.Rect(0, HORIZON, 79, FLOOR_END, 1)
    vx, vy = VANISH
    for step in FAN:
        for side in ((1, -1) if step else (1,)):
            for y in range(HORIZON, FLOOR_END + 1):
                a = vx + side * step * (y - vy)
                b = vx + side * step * (y + 1 - vy)
                c.Rect(min(a, b - side), y, max(a, b - side), y, 3)
    for d in CROSS:
        c.Rect(0, HORIZON + d, 79, HORIZON + d, 3)
    c.Rect(0, HORIZON - 1, 79, HORIZON - 1, 9)  # the far edge of the court catches the light


def GameBall(c, cx, cy, r):
    """The game's ball at size: yellow, its shadow side brown, a white glint
    on the upper left as a whole cell (white and yellow never share one)."""
    for y in range(int(cy - r), int(cy + r) + 1):
        for x in range(int(cx - r), int(cx + r) + 1):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            if dx * dx + dy * dy <= r * r:
                lit = (dx + 0.4 * r) ** 2 + (dy + 0.4 * r) ** 2 <= (1.15 * r) ** 2
                c.Set(x, y, 14 if lit else 6)


def Draw():
    c = Canvas(0)
    # a plain black night, so the ball flies against calm black
    Floor(c)
    # Two big paddles on the floor, lit from the upper left, their shadows
    # falling right across the floor only.
    for px, col in ((8, Ramp(2, 2, 10, 10, 10)), (42, Ramp(4, 4, 12, 12, 12))):
        c.Rect(px + 6, HORIZON, px + 7, 36, 0)
        c.Rect(px, 8, px + 5, 35, shading.CylinderShade(px + 2.5, 3.5, col))
        c.Rect(px + 1, 36, px + 7, 37, 0)
    GameBall(c, 29, 17, 5)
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

