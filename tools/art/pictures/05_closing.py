"""The closing picture, left on the terminal when the game ends: the logo,
the ball setting like a striped sun behind the court's wall,
with both paddles standing by, the farewell, and on row 16 the hidden inputs. Rows 17-25 are
blank, light grey on black: the shell's prompt follows from row 18."""

import cells
import house
import sources
from canvas import Canvas

FAREWELL = "thanks for playing textrally"
# The main menu's hidden word and the rounds field's special entries.
HIDDEN = "psst: type kazoo at the menu; rounds 482, 64, MOK, QIRM, ZEBT, 9999"
STARS = [(3, 8, "."), (11, 10, "+"), (16, 8, "."), (6, 12, "."), (27, 9, "."), (54, 8, "."),
         (64, 11, "+"), (70, 8, "."), (76, 10, "."), (79, 12, "+")]


HORIZON = 27  # the wall, one light pixel under row 14: the sun stands on it
# The setting sun, a half disc twenty pixels wide and eleven high, drawn by
# hand so that its rim steps evenly: solid yellow on top, then thin bands of
# yellow, light red and red, cut by black slits that widen towards the wall
# (one pixel, one, then two). Every colour change falls on
# a cell's edge or a slit, so no cell holds two bright colours.
SUN = [".......YYYYYY.......",
       ".....YYYYYYYYYY.....",
       "....YYYYYYYYYYYY....",
       "...YYYYYYYYYYYYYY...",
       "....................",
       "..YYYYYYYYYYYYYYYY..",
       "....................",
       ".LLLLLLLLLLLLLLLLLL.",
       "....................",
       "....................",
       "RRRRRRRRRRRRRRRRRRRR"]


def Draw():
    c = Canvas(0)
    house.Stars(c, STARS)
    house.Logo(c, "TEXTRALLY", 2)
    house.Sprite(c, 30, HORIZON - len(SUN), SUN, {"Y": 14, "L": 12, "R": 4})
    c.Rect(0, HORIZON, 79, HORIZON, 9)  # the court's far wall
    for x in (22, 56):
        house.Paddle(c, x, 19, HORIZON - 1)
        c.Set(x, HORIZON - 1, 9)  # its foot shaded on the wall's light blue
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

