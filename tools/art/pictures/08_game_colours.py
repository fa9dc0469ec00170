"""The game-colour screen: GAME COLOURS in the small face with the logo's
chrome bands and blue side, a half row of sky above it, over the colour bar
on row 4 framed like a shelf; the marker's row 5 and the sample field (rows
6-23, columns 1-60) left black for the game's walls, paddles and ball; two
posts flanking the field at columns 61-62, a hint under the field and the
grey menu panel."""

import cells
import house
import lettering
import screens
import sources
from canvas import Canvas

TITLE = "GAME COLOURS"
HINT = "left and right pick a colour, enter keeps it"
FREE = [(24, 5, 18, 0)] + [(1, row, 60, 0) for row in range(6, 24)]
# chrome bands by pixel row of the five: white edge, light cyan, cyan
BANDS = [15, 11, 11, 3, 3]


def Title(c, x, y):
    """The small face with the house's extrusion: a blue side one pixel to
    the right and below, then black; the face banded white, light cyan and
    cyan on whole cell rows (y odd keeps the white row a half cell)."""
    mask, cx = set(), x
    for ch in TITLE:
        cx = lettering._Stamp(lettering.SMALL[ch], cx, y, mask) + 1
    for (px, py) in mask:
        c.Set(px, py, BANDS[py - y])
    return cx - 1


def Draw():
    c = Canvas(0)
    house.Stars(c, [(3, 1, "."), (5, 3, "+"), (58, 3, "."), (61, 1, "+"), (14, 5, "."), (50, 5, ".")])
    w = lettering.SmallWidth(TITLE)
    Title(c, 31 - w // 2, 1)
    return c


def Screen():
    screen = Draw().ToScreen("game colours")
    for row in range(4, 26):
        screens.Blank(screen, 1, 62, row)
    screen.Text(31 - len(HINT) // 2, 25, HINT, 8, 0)
    house.Panel(screen)
    screen.Canonical()
    screens.ColourBar(screen, 24, 4)
    return screen


def Sample(wall=1, paddle1=9, paddle2=9, ball=14):
    w = [(1, 6, "\u2584" * 60, wall, 0), (1, 23, "\u2584" * 60, wall, 0)]
    for row in range(13, 17):
        w += [(2, row, "\u2588", paddle1, 0), (59, row, "\u2588", paddle2, 0)]
    return w + [(31, 15, "\u25a0", ball, 0)]


def Make():
    screen = Screen()
    screens.Done(cells.Check(screen, "08") + screens.CheckFree(screen, "08", FREE) + screens.CheckPanel(screen, "08", 7) +
             screens.CheckBar(screen, "08", 24, 4))
    sources.WritePicture(8, "Game colours", screen,
                         ["The game-colour screen: bar on row 4, marker row 5, the sample field rows 6-23, columns 1-60."])
    sources.Preview(screen, "08")
    menu = screens.MenuWrites(["paddle1", "paddle2", "ball", "wall", "back"], 3)
    screens.Role(8, screen, menu + Sample(1, 12, 10, 14) + [(25, 5, " " * 16, 7, 0), (39, 5, "\u2191", 7, 0)])
