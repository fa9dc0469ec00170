"""The title picture: the TEXTRALLY logo in a night sky, the credit line,
and below them the court as the game shows it: both walls, both paddles and
the ball streaking towards the right paddle. Row 25 stays black for the continue prompt
(column 30, 25 cells)."""

import cells
import house
import sources
import title_court
from canvas import Canvas

CREDIT = "a text-mode rally game  \u00b7  (c) 2026 the textrally team"
STARS = [(3, 1, "."), (12, 1, "+"), (21, 1, "."), (33, 1, "."), (47, 1, "+"), (58, 1, "."),
         (66, 1, "."), (75, 1, "+"), (79, 1, "."), (2, 5, "."), (79, 6, "+"), (1, 9, "+"), (78, 9, ".")]


def Draw():
    c = Canvas(0)
    house.Stars(c, STARS)
    house.Logo(c, "TEXTRALLY", 4)
    c.Text((80 - len(CREDIT)) // 2 + 1, 11, CREDIT, 11, 0)
    c.Cell((80 - len(CREDIT)) // 2 + 25, 11, "\u00b7", 14, 0)
    # The court under a plain black night: two solid rails lit from above,
    # the field black between them.
    title_court.Rails(c, 0, 79, 27, 44)
    for row in (15, 17, 21):
        c.Cell(40, row, "\u00b7", 8, 0)
    house.Paddle(c, 5, 33, 42)
    house.Paddle(c, 73, 29, 38)
    # The ball flies up towards the right paddle, its tail tapering behind it.
    title_court.Comet(c, 53, 32, 9, 14, inset=1)
    return c


def Make():
    screen = Draw().ToScreen("title")
    for col in range(1, 81):
        screen.Put(col, 25, " ", 7, 0)
    screen.Canonical()
    problems = cells.Check(screen, "37") + cells.CheckPrompt(screen, "37") + \
        cells.Contrast(screen, "37", (1, 11, 80, 11))
    sources.Report(problems)
    sources.WritePicture(37, "Title screen", screen,
                         ["The title picture: the continue prompt goes on row 25 from column 30."])
    sources.Preview(screen, "37")

