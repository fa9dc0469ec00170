"""The closing picture, left on the terminal when the game ends: the logo
the ball setting like a striped sun behind the court's wall,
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


HORIZON = 24  # the wall's top pixel: the sun sets behind it
# The sun's pixel rows above the horizon: yellow, then bands of light red and
# red that thin out, each cut off by a black slit; every colour ends on a
# cell's edge or at a slit, so no cell needs two bright colours.
SUN_ROWS = {19: 0, 20: 12, 21: 0, 22: 4, 23: 0}


def Sun(c, cx, r):
    """The ball as a striped sunset sun, half set behind the wall."""
    for y in range(int(HORIZON - r), HORIZON):
        colour = SUN_ROWS.get(y, 14)
        half = math.sqrt(max(0.0, r * r - (y + 0.5 - HORIZON) ** 2))
        for x in range(int(math.ceil(cx - half)), int(math.floor(cx + half)) + 1):
            c.Set(x, y, colour)


def Draw():
    c = Canvas(0)
    house.Stars(c, STARS)
    house.Logo(c, "TEXTRALLY", 2)
    Sun(c, 39.5, 8.0)
    house.Wall(c, 0, 79, HORIZON)
    house.Paddle(c, 22, 17, 23)
    house.Paddle(c, 56, 17, 23)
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

