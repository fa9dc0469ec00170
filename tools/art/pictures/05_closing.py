"""The closing picture, left on the terminal when the game ends: the logo,
the ball setting like a sun behind the court's wall with both paddles
standing by, the farewell, and on row 16 the hidden inputs. Rows 17-25 are
blank, light grey on black: the shell's prompt follows from row 18."""

import math

import cells
import house
import sources
from canvas import Canvas

FAREWELL = "thanks for playing textrally"
# The main menu's hidden word and the rounds field's special entries.
HIDDEN = "psst: type kazoo at the menu; rounds 482, 64, MOK, QIRM, ZEBT, 9999"
STARS = [(4, 1, "."), (14, 1, "+"), (26, 1, "."), (38, 1, "."), (51, 1, "+"), (63, 1, "."),
         (72, 1, "."), (79, 2, "+"), (2, 9, "+"), (9, 11, "."), (22, 10, "."), (60, 10, "+"),
         (70, 11, "."), (77, 9, ".")]


def Sun(c, cx, cy, r):
    """The ball as a setting sun: yellow, then light red, brown and red at
    the horizon with one dark stripe; one colour per pixel row, arranged so
    that no cell holds two bright ones."""
    rows = {17: 14, 18: 14, 19: 14, 20: 14, 21: 14, 22: 12, 23: 0, 24: 6, 25: 4}
    for y, colour in rows.items():
        half = math.sqrt(max(0.0, r * r - (y + 0.5 - cy) ** 2))
        for x in range(int(math.ceil(cx - half)), int(math.floor(cx + half)) + 1):
            c.Set(x, y, colour)


def Draw():
    c = Canvas(0)
    house.Stars(c, STARS)
    house.Logo(c, "TEXTRALLY", 2)
    Sun(c, 39.5, 26.5, 10.0)
    house.Wall(c, 0, 79, 26)
    house.Paddle(c, 20, 19, 25)
    house.Paddle(c, 58, 19, 25)
    c.Text((80 - len(FAREWELL)) // 2 + 1, 15, FAREWELL, 15, 0)
    c.Text((80 - len(HIDDEN)) // 2 + 1, 16, HIDDEN, 3, 0)
    return c


def Make():
    screen = Draw().ToScreen("closing")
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

