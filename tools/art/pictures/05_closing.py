"""The closing picture, left on the terminal when the game ends: the logo,
the ball setting like a striped sun on the court's wall, its horizon,
with both paddles standing by, the farewell, and on row 16 the hidden inputs. Rows 17-25 are
blank, light grey on black: the shell's prompt follows from row 18."""

import math

import cells
import house
import sources
from canvas import Canvas

FAREWELL = "thanks for playing textrally"
# The main menu's hidden word and the rounds field's special entries.
HIDDEN = "psst: type kazoo at the menu; rounds 482, 64, MOK, QIRM, ZEBT, 9999"
STARS = [(3, 8, "."), (11, 10, "+"), (16, 8, "."), (6, 12, "."), (27, 9, "."), (54, 8, "."),
         (64, 11, "+"), (70, 8, "."), (76, 10, "."), (79, 12, "+")]


SUN_COLOURS = {12: 14, 13: 14, 14: 14, 15: 14, 16: 14, 17: 14, 18: 12, 19: 12, 20: 4, 21: 4, 22: 0, 23: 4}
SLIT_ROW = 11  # a thin black slit through the red band, by a line glyph


def Sun(c, cx, r, horizon):
    """The ball as a synth sunset sitting on the wall: yellow at the top,
    light red, then red cut by black slits that widen towards the horizon
    (a line through row 11, half of row 12). Colours change only between
    cells, so no cell needs two bright ones."""
    for y, colour in SUN_COLOURS.items():
        half = math.sqrt(max(0.0, r * r - (y + 0.5 - horizon) ** 2))
        for x in range(int(math.ceil(cx - half)), int(math.floor(cx + half)) + 1):
            c.Set(x, y, colour)
    for col in range(1, 81):
        if c.Get(col - 1, 2 * SLIT_ROW - 2) == 4:
            c.Cell(col, SLIT_ROW, "\u2500", 0, 4)


def Draw():
    c = Canvas(0)
    house.Stars(c, STARS)
    house.Logo(c, "TEXTRALLY", 0)
    c.Rect(26, 12, 53, 13, 0)  # the logo's shadow stops short of the sun
    Sun(c, 39.5, 12.5, 24.0)
    house.Wall(c, 0, 79, 24)
    house.Paddle(c, 20, 17, 23)
    house.Paddle(c, 58, 17, 23)
    c.Text((80 - len(FAREWELL)) // 2 + 1, 15, FAREWELL, 15, 0)
    c.Text((80 - len(HIDDEN)) // 2 + 1, 16, HIDDEN, 3, 0)
    return c


def Make():
    screen = Draw().ToScreen("closing", "pictures/05.finish")
    for row in range(17, 26):
        for col in range(1, 81):
            screen.Put(col, row, " ", 7, 0)
    screen.Canonical()
    problems = cells.Check(screen, "05")
    for row in range(17, 26):
        problems += cells.CheckBlank(screen, "05", 1, row, 80, 0, "shell area")
    sources.Report(problems)
    sources.WritePicture(5, "Thanks for playing", screen,
                         ["The closing picture: rows 17-25 stay blank for the shell that follows."])
    sources.Preview(screen, "05")

