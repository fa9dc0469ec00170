"""The art group's logo, shown for MOK in the rounds field: M O K letter-
spaced in the logo's face in greys on black, the group's name and tagline
spaced out beneath it between two rules. Row 25 stays black for the
continue prompt (column 30)."""

import cells
import house
import lettering
import screens
import sources
from canvas import Canvas

GREYS = [15, 15, 15, 15, 7, 7, 7, 7, 7, 7, 8, 8]
NAME = "m i d n i g h t   o r d e r   o f   k e y c a p s"
TAGLINE = "a n s i  \u00b7  a s c i i  \u00b7  s i n c e   8 0 x 2 5"


def Draw():
    c = Canvas(0)
    house.Letter(c, lettering.BIG, "MOK", 8, rows=GREYS, depth=[8, 0], gap=10)
    # Where the dark grey side would share a cell with the white face, the
    # side drops to black: a cell holds one bright colour.
    for y in range(0, 50, 2):
        for x in range(80):
            pair = (c.px[y][x], c.px[y + 1][x])
            if pair == (15, 8):
                c.px[y + 1][x] = 0
            elif pair == (8, 15):
                c.px[y][x] = 0
    return c


def Screen():
    screen = Draw().ToScreen("mok")
    screen.Text(1 + (80 - len(NAME)) // 2, 14, NAME, 7, 0)
    for col in range(16, 66):
        screen.Put(col, 12, "\u2500", 8, 0)
        screen.Put(col, 16, "\u2500", 8, 0)
    screen.Text(1 + (80 - len(TAGLINE)) // 2, 18, TAGLINE, 8, 0)
    screens.Blank(screen, 1, 80, 25)
    screen.Canonical()
    return screen


def Make():
    screen = Screen()
    screens.Done(cells.Check(screen, "06") + cells.CheckPrompt(screen, "06"))
    sources.WritePicture(6, "MOK", screen,
                         ["The art group's logo, for MOK in the rounds field; the continue prompt goes at 30,25."])
    sources.Preview(screen, "06")
    screens.Role(6, screen, screens.Prompt())

