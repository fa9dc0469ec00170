"""The closing picture, left on the terminal when the game ends: the logo,
the game's ball at rest on the court's wall between
the two paddles, a blank row, the farewell, and on row 16 the hidden inputs. Rows 17-25 are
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


HORIZON = 25  # the court's far wall, one light pixel at the foot of row 13
# The game's ball at rest on the wall, eight pixels round, lit from the upper
# left: yellow with a brown crescent on its shadow side under one curved
# terminator. The glint is a whole cell of white laid on later (white and
# yellow never share a cell), and one shaded cell bridges the terminator.
BALL = ["..YYYY..",
        ".YYYYYY.",
        "YYYYYYYY",
        "YYYYYYYB",
        "YYYYYYYB",
        "YYYYYYBB",
        ".YYYBBB.",
        "..BBBB.."]
BALL_AT = (36, HORIZON - len(BALL))
PADDLES = (22, 56)


def Draw():
    c = Canvas(0)
    house.Stars(c, STARS)
    house.Logo(c, "TEXTRALLY", 2)
    for x in PADDLES:
        house.Paddle(c, x, BALL_AT[1], HORIZON - 1)
        c.Set(x, HORIZON - 1, 9)  # its foot shaded, so its cell holds one bright colour
    c.Rect(0, HORIZON, 79, HORIZON, 9)
    # the shadows the light from the upper left throws on the wall's lit edge
    bx, by = BALL_AT
    c.Rect(bx + 4, HORIZON, bx + 11, HORIZON, 1)
    for x in PADDLES:
        c.Rect(x + 2, HORIZON, x + 4, HORIZON, 1)
    house.Sprite(c, bx, by, BALL, {"Y": 14, "B": 6})
    c.Cell(bx + 3, (by + 1) // 2 + 1, "\u2588", 15, 0)  # the glint
    c.Cell(bx + 7, (by + 3) // 2 + 1, "\u2592", 14, 6)  # the terminator's bridge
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

