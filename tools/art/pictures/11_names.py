"""The name-entry backdrop: two paddles facing off over a ball, under a
sign-in board on the right where the players type their names."""

import cells
import house
import lettering
import shading
import sources
from canvas import Canvas, Ramp

BOARD = (50, 3, 80, 10)  # grey board: columns 50-80, rows 3-10


def Draw():
    c = Canvas(0)
    house.Bands(c, Ramp(0, 0, "1/0:1", "1/0:2", "1/0:3", 1, "9/1:1"), 25)
    # Perspective court lines converging to a far point.
    for k in range(-6, 7, 2):
        for i in range(60):
            t = i / 59.0
            x, y = 40 + k * 1.5 + k * 10 * t, 26 + 24 * t
            c.Set(x, y, 3)
    for y in (28, 31, 35, 41, 49):
        c.Rect(0, y, 79, y, 3)
    # Two big paddles, lit from the upper left, and the ball between them.
    for px, col in ((10, Ramp(2, 2, 10, 10, 15)), (38, Ramp(4, 4, 12, 12, 15))):
        c.Rect(px, 6, px + 5, 38, shading.CylinderShade(px + 2.5, 3.5, col))
        c.Rect(px + 1, 39, px + 6, 40, 0)
    c.Ellipse(26, 16, 4, 4, shading.Shaded(Ramp(8, 7, 7, 15, 15), 25, 15, 4, 4))
    for i in range(5):  # the ball's trail
        c.Set(31 + i * 3, 18 + i * 1.5, (7, 7, 8, 8, 1)[i])
    lettering.DrawSmall(c, 4, 42, "Who Plays?", [15, 11, 3], 1)
    return c


def Make():
    c = Draw()
    screen = c.ToScreen("names")
    x0, y0, x1, y1 = BOARD
    for row in range(y0, y1 + 1):
        for col in range(x0, x1 + 1):
            screen.Put(col, row, " ", 7, 7)
    for col in range(x0, x1 + 1):
        screen.Put(col, y0 - 1, "\u2584", 15, 0 if col < x0 + 3 else 1)
        screen.Put(col, y1 + 1, "\u2580", 8, 0)
    for row in range(y0, y1 + 1):
        screen.Put(x0 - 1, row, "\u2590", 15, 0)
    for col in range(x0 + 1, x1 + 1):
        screen.Put(col, y1 + 2, "\u2591", 8, 0)
    screen.Put(x0 - 1, y1 + 1, " ", 7, 0)
    # Small marks on the board, clear of rows 5 and 8 where the game writes.
    screen.Text(x0 + 1, y0, "\u25a0 sign in \u25a0", 8, 7)
    for col in range(x0 + 4, x0 + 21):
        screen.Put(col, 9, "\u2500", 8, 7)
    screen.Text(x0 + 1, 10, "up to 15 letters, then Enter", 8, 7)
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

