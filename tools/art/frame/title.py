#!/usr/bin/env python3
"""The title picture: the TEXTRALLY logo in a night sky, the credit line,
and below them the court as the game shows it: both walls, both paddles and
the ball that came off the left paddle, bounced off the top wall and now
streaks towards the right one. Row 25 stays black for the continue prompt
(column 30, 25 cells)."""

import common
import cells
from pixels import Canvas, Mix

CREDIT = "a text-mode rally game  \u00b7  (c) 2026 the textrally team"
STARS = [(3, 1, "."), (12, 1, "+"), (21, 1, "."), (33, 1, "."), (47, 1, "+"), (58, 1, "."),
         (66, 1, "."), (75, 1, "+"), (79, 1, "."), (2, 5, "."), (79, 6, "+"), (1, 9, "+"), (78, 9, ".")]


def Draw():
    c = Canvas(0)
    common.Sky(c, (10, 1, 1, 0, 0))
    common.Stars(c, STARS)
    common.Logo(c, "TEXTRALLY", 2)
    c.Text((80 - len(CREDIT)) // 2 + 1, 10, CREDIT, 11, 0)
    c.Cell((80 - len(CREDIT)) // 2 + 25, 10, "\u00b7", 14, 0)
    # The court: walls on rows 13 and 24, lit from above, the field black
    # between them with a faint glow along each wall.
    common.Fill(c, 13, 25, 0)
    common.Wall(c, 0, 79, 24)
    common.Wall(c, 0, 79, 46)
    common.Fill(c, 14, 14, Mix(1, 0, 1))
    common.Fill(c, 23, 23, Mix(1, 0, 1))
    for row in range(15, 23, 2):
        c.Cell(40, row, "\u00b7", 8, 0)
    common.Paddle(c, 5, 31, 40)
    common.Paddle(c, 73, 35, 44)
    common.Comet(c, common.Path([(8, 35), (31, 27), (55, 37)], 0.5), 55)
    common.Ball(c, 55, 35)
    return c


def Finish():
    screen = Draw().ToScreen("title")
    for col in range(1, 81):
        screen.Put(col, 25, " ", 7, 0)
    screen.Canonical()
    problems = cells.Check(screen, "37") + common.CheckPrompt(screen, "37") + \
        common.Contrast(screen, "37", (1, 10, 80, 10))
    common.Report(problems)
    print(common.Write(37, "Title screen", ["The title picture: the continue prompt goes on row 25 from column 30."],
                       screen, "title.py"))


if __name__ == "__main__":
    Finish()
