"""The credits picture: the logo, then who made the game on a blue board
framed like the court (a wall above and below it), and the thanks. Row 25
stays black for the continue prompt (column 30, 25 cells)."""

import cells
import house
import sources
import title_court
from canvas import Canvas

HEADING = "c r e d i t s"
ROLES = [
    ("code", "the textrally team"),
    ("pictures", "the textrally team"),
    ("music", "composed for textrally on an emulated OPL2"),
]
THANKS = [
    "the authors of AdPlug, ansilove and GoogleTest,",
    "everyone who kept 80 x 25 alive,",
    "and you, for playing.",
]
STARS = [(4, 1, "."), (14, 1, "+"), (26, 1, "."), (38, 1, "."), (51, 1, "+"), (63, 1, "."),
         (72, 1, "."), (79, 2, "+"), (2, 9, "+"), (77, 9, ".")]
BOARD = (12, 23)  # rows of the board's walls


def Draw():
    c = Canvas(0)
    house.Stars(c, STARS)
    house.Logo(c, "TEXTRALLY", 4)
    top, bottom = BOARD
    # The board: a lit wall edge on the bottom half of its top row (black
    # above it, a margin under the heading), blue inside, a lit edge on the
    # bottom half of its bottom row, a paddle at each end.
    house.Fill(c, top + 1, bottom, 1)
    c.Rect(0, 2 * top - 1, 79, 2 * top - 1, 9)
    c.Rect(0, 2 * bottom - 1, 79, 2 * bottom - 1, 9)
    house.Paddle(c, 2, 2 * top + 1, 2 * bottom - 4)
    house.Paddle(c, 76, 2 * top + 1, 2 * bottom - 4)
    c.Text((80 - len(HEADING)) // 2 + 1, 11, HEADING, 15, 0)
    for i, (role, who) in enumerate(ROLES):
        row = top + 1 + 2 * i
        c.Text(20 - len(role), row, role, 11, 1)
        c.Text(21, row, "\u00b7" * 3, 9, 1)
        c.Text(25, row, who, 15, 1)
    row = top + 1 + 2 * len(ROLES)
    c.Text(20 - len("thanks"), row, "thanks", 11, 1)
    c.Text(21, row, "\u00b7" * 3, 9, 1)
    for i, line in enumerate(THANKS):
        c.Text(25, row + i, line, 15, 1)
    # The ball in the board's free upper right, beside the two short credits
    # and clear of every line, flying up at the right paddle.
    title_court.Comet(c, 67, 25, 8, 14, title_court.BALL6, inset=1, edge=0.2)
    return c


def Make():
    screen = Draw().ToScreen("credits")
    for col in range(1, 81):
        screen.Put(col, 25, " ", 7, 0)
    screen.Canonical()
    problems = cells.Check(screen, "38") + cells.CheckPrompt(screen, "38") + \
        cells.Contrast(screen, "38", (1, 11, 80, 23))
    sources.Report(problems)
    sources.WritePicture(38, "Credits", screen,
                         ["The credits: the continue prompt goes on row 25 from column 30."])
    sources.Preview(screen, "38")

