"""The hidden-word picture, shown when "kazoo" is typed at the main menu:
KAZOO! in party colours, a brass kazoo blowing notes, a dozen pieces of
confetti, and a message. Nothing is written over it; any key ends it."""

import canvas
import cells
import house
import sources
from canvas import Canvas

KAZOO_ROWS = [15, 15, 14, 14, 14, 14, 14, 14, 12, 12, 12, 12]
KAZOO_DEPTH = [5, 0]
MESSAGE = "you found the kazoo!   toot toot!"
HINT = "(any key ends the party)"


MOUTH_X, TIP_X = 12, 57  # the mouth end (left) and the narrow end the buzz leaves
CAP = ["..yyyy..",
       ".yyyyyy.",
       ".yyyyyy.",
       "bbbbbbbb",
       ".ybbbbb.",
       ".ybbbbb."]
CAP_X, CAP_Y = 34, 20


def Edges(x):
    """The tube's top and bottom pixel rows at column x: wide and round at
    the mouth end, tapering straight to the narrow end."""
    t = (x - MOUTH_X) / float(TIP_X - MOUTH_X)
    top = 24 + 3.0 * t
    bottom = 35 - 3.0 * t
    if x < MOUTH_X + 2:  # the mouth end's rounded rim
        top, bottom = top + (MOUTH_X + 2 - x), bottom - (MOUTH_X + 2 - x)
    return int(round(top)), int(round(bottom))


def Kazoo(c):
    """A brass kazoo seen from the side, lit from the upper left: a tube wide
    at the mouth end that tapers to the narrow end, yellow over a brown
    underside, one white streak along its top on whole cell rows, a black
    mouth opening at the wide end, and the small round resonator cap on top.
    No cell holds two bright colours."""
    for x in range(MOUTH_X, TIP_X + 1):
        top, bottom = Edges(x)
        for y in range(top, bottom + 1):
            t = (y - top) / float(bottom - top)
            c.Set(x, y, 14 if t < 0.7 else 6)
    # the streak: one whole cell row under the lit top, clear of the cap
    c.Rect(MOUTH_X + 7, 26, CAP_X + 6, 27, 15)
    # a seam ring behind the mouth end, in the tube's own dark
    top, bottom = Edges(MOUTH_X + 4)
    for y in range(top + 1, bottom):
        c.Set(MOUTH_X + 4, y, 6)
    # the narrow end's rim and opening
    top, bottom = Edges(TIP_X)
    c.Rect(TIP_X + 1, top - 1, TIP_X + 1, bottom + 1, 6)
    c.Rect(TIP_X + 1, top + 1, TIP_X + 1, bottom - 1, 0)
    c.Set(TIP_X + 1, top - 1, 14)
    c.Set(TIP_X + 1, top, 14)
    house.Sprite(c, CAP_X, CAP_Y, CAP, {"y": 14, "W": 15, "b": 6})


def Note(c, x, y, colour):
    """An eighth note: a head two pixels wide, a stem and a flag."""
    c.Rect(x, y, x + 1, y + 1, colour)
    c.Rect(x + 2, y - 5, x + 2, y + 1, colour)
    c.Set(x + 3, y - 4, colour)
    c.Set(x + 4, y - 3, colour)


def Waves(c):
    """The buzz leaving the bell: three arcs that grow and fade, light cyan,
    cyan, blue; each a column of left half cells with its ends a half cell
    back."""
    for col, half, colour in ((61, 1, 11), (64, 2, 3), (67, 3, 1)):
        for row in range(15 - half, 16 + half):
            if abs(row - 15) == half:
                c.Cell(col - 1, row, "\u2590", colour, 0)
            else:
                c.Cell(col, row, "\u258c", colour, 0)


# About a dozen confetti pieces in three hues, placed by hand in a loose,
# tilted scatter clear of the logo, the kazoo, the notes and the texts.
CONFETTI = [
    (5, 2, "\u2584\u2584", 13), (11, 5, "\u2590", 11), (3, 9, "\u2580", 14), (14, 11, "\u2584", 13),
    (4, 16, "\u258c", 11), (6, 22, "\u2580\u2580", 14), (15, 24, "\u2584", 13), (30, 11, "\u2590", 14),
    (54, 11, "\u2580", 11), (70, 2, "\u2584\u2584", 14), (76, 15, "\u258c", 13), (66, 23, "\u2580", 11),
    (75, 24, "\u2584\u2584", 14),
]


def Confetti(c):
    for col, row, glyphs, fg in CONFETTI:
        c.Text(col, row, glyphs, fg, 0)


def Draw():
    c = Canvas(0)
    x, width = house.Logo(c, "KAZOO!", 2, rows=KAZOO_ROWS, depth=KAZOO_DEPTH)
    Kazoo(c)
    Waves(c)
    for i, (nx, ny) in enumerate(((65, 21), (70, 12), (75, 19), (74, 6))):
        Note(c, nx, ny, (11, 15, 13, 14)[i])
    c.Text((80 - len(MESSAGE)) // 2 + 1, 21, MESSAGE, 15, 0)
    c.Text((80 - len(HINT)) // 2 + 1, 23, HINT, 8, 0)
    Confetti(c)
    return c


def Make():
    screen = Draw().ToScreen("kazoo")
    screen.Canonical()
    problems = cells.Check(screen, "09")
    sources.Report(problems)
    sources.WritePicture(9, "Kazoo!", screen,
                         ["The picture for the hidden word typed at the main menu."])
    sources.Preview(screen, "09")

