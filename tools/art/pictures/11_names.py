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
FLOOR_END = 39  # last pixel row of the floor (row 20); rows 21-25 are the title's black ground
VANISH = (40, 21)  # where the court lines meet, above the horizon so they arrive apart


def Floor(c):
    """The court in perspective: horizontals whose spacing widens towards the
    viewer, and lines to the vanishing point, each stepping a whole number of
    pixels per pixel row so that every line keeps one step length."""
    c.Rect(0, HORIZON, 79, FLOOR_END, 1)
    for y in (HORIZON, HORIZON + 2, HORIZON + 5, HORIZON + 10):
        c.Rect(0, y, 79, y, 3)
    vx, vy = VANISH
    for step in (-8, -3, -1, 1, 3, 8):
        for y in range(HORIZON, FLOOR_END + 1):
            c.Set(vx + step * (y - vy) - (1 if step < 0 else 0), y, 3)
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
    house.Bands(c, Ramp(0, 0, 0, "1/0:1", "1/0:2", "1/0:2"), 13)
    Floor(c)
    # Two big paddles on the floor, lit from the upper left, their shadows falling right.
    for px, col in ((8, Ramp(2, 2, 10, 10, 10)), (42, Ramp(4, 4, 12, 12, 12))):
        c.Rect(px + 6, 10, px + 7, 36, 0)
        c.Rect(px, 8, px + 5, 35, shading.CylinderShade(px + 2.5, 3.5, col))
        c.Rect(px + 1, 36, px + 7, 37, 0)
    GameBall(c, 29, 17, 5)
    return c


def Make():
    c = Draw()
    screen = c.ToScreen("names", "pictures/11.finish")
    screen.Put(28, 8, "\u2588", 15, 0)  # the ball's glint
    # The speed lines behind the ball, evenly spaced and shortening.
    for row, c0, n in ((8, 17, 5), (9, 18, 4), (10, 19, 3)):
        for col in range(c0, c0 + n):
            screen.Put(col, row, "\u2500", 8 if col < c0 + n - 2 else 6, 0)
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
    # The title on its own black ground, rows 21-25.
    for row in range(21, 26):
        for col in range(1, 81):
            screen.Put(col, row, " ", 7, 0)
    title = Canvas(0)
    lettering.DrawSmall(title, 40 - lettering.SmallWidth("Who Plays?") // 2, 42, "Who Plays?", [15, 11, 3], 1)
    lettered = title.ToScreen("names title")
    for row in range(22, 25):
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

