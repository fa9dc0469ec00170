"""The main menu picture: the logo in two staggered lines over the night sky
with the court below them on the left, and the grey panel in columns 63-80
where the game writes "play", "options", "opponents", "credits" and "quit"
at column 71 of rows 3, 8, 14, 20 and 23 (black, the chosen one white), each
centred in its own sunken slot."""

import cells
import house
import sources
import title_court
from canvas import Canvas

STARS = [(2, 1, "."), (17, 1, "+"), (40, 2, "."), (52, 1, "."), (60, 3, "+"), (45, 6, "."),
         (55, 9, "."), (5, 11, "+"), (12, 14, "."), (1, 8, "."), (61, 13, ".")]


def Draw():
    c = Canvas(0)
    house.Stars(c, STARS)
    # a dim moon in greys only: the ball is the bright disc here
    house.Sprite(c, 46, 2, house.MOON, {"W": 7, "G": 8, "D": 8})
    house.Logo(c, "TEXT", 2, x=3)
    house.Logo(c, "RALLY", 16, x=20)
    # The court, rows 16-25, under a plain black night: two solid rails lit
    # from above.
    title_court.Rails(c, 0, 61, 33, 46)
    for x in range(62, 80):
        for y in range(50):
            c.px[y][x] = 7
    house.Paddle(c, 4, 37, 44)
    house.Paddle(c, 56, 35, 42)
    # The ball flies up towards the right paddle, its tail tapering behind it.
    title_court.Comet(c, 43, 36, 9, 14, inset=1)
    return c


def Panel(screen):
    """The grey panel with its lit top and left edges and shaded bottom edge;
    each label sits in its own sunken slot, shaded on top and lit below, whose
    edges fall half a row above and below the label's row so the label is
    centred in it."""
    house.PanelFrame(screen)
    for row in house.LABEL_ROWS:
        for col in range(SLOT_LEFT, SLOT_RIGHT + 1):
            screen.Put(col, row - 1, "\u2584", 8, 7)
            screen.Put(col, row + 1, "\u2580", 15, 7)
        screen.Put(68, row, "\u25a0", 8, 7)


SLOT_LEFT, SLOT_RIGHT = 65, 80


def Make():
    screen = Draw().ToScreen("menu")
    Panel(screen)
    screen.Canonical()
    problems = cells.Check(screen, "39")
    for row in house.LABEL_ROWS:
        problems += cells.CheckBlank(screen, "39", 71, row, 10, 7, "menu label")
    sources.Report(problems)
    sources.WritePicture(39, "Main menu", screen,
                         ["The main menu: the labels go at column 71 of rows 3, 8, 14, 20 and 23, on grey."])
    sources.Preview(screen, "39")

