"""The hidden-word picture, shown when "kazoo" is typed at the main menu:
KAZOO! in party colours, a brass kazoo blowing notes, a dozen pieces of
confetti, and a message. Nothing is written over it; any key ends it."""

import math

import cells
import house
import sources
from canvas import Canvas

KAZOO_ROWS = [15, 15, 14, 14, 14, 14, 14, 14, 12, 12, 12, 12]
KAZOO_DEPTH = [5, 0]
MESSAGE = "you found the kazoo!   toot toot!"
HINT = "(any key ends the party)"
NOTES = [(68, 11), (74, 16), (70, 32), (76, 36)]


# The kazoo lies on a diagonal, its wide mouth end low on the left and its
# narrow end high on the right: its top edge rises a pixel every four
# columns, its underside a pixel every three, so it tapers and every step of
# each edge is the same length.
X0, X1 = 12, 56           # the mouth end's column and the narrow end's
TOP0, BOTTOM0 = 29, 40    # the edges at the mouth end
BROWN = 4                 # the shaded underside, as thick all along


def Top(x):
    return TOP0 - (x - X0) // 4


def Bottom(x):
    return BOTTOM0 - (x - X0) // 3


def Kazoo(c):
    """A brass kazoo lit from the upper left: yellow with a brown underside
    under one terminator that runs with the tube, a white glint of whole
    cells along its top, the mouth end an upright oval rim round a black
    opening, the narrow end rounded, and the round resonator cap on top."""
    for x in range(X0, X1 + 1):
        top, bottom = Top(x), Bottom(x)
        if x == X1:  # the narrow end's rounded corners
            top, bottom = top + 1, bottom - 1
        for y in range(top, bottom + 1):
            c.Set(x, y, 6 if y > bottom - BROWN else 14)
    for x in range(X0 + 8, X0 + 16):  # the glint, one cell row under the lit top
        row = (Top(x) + 2) // 2
        c.Set(x, 2 * row, 15)
        c.Set(x, 2 * row + 1, 15)
    # the mouth end seen a little from the side: a brown rim, a black opening
    house.Sprite(c, X0 - 3, TOP0, MOUTH, {"b": 6, "y": 14, "k": 0})
    house.Sprite(c, CAP_X, Top(CAP_X + 4) - len(CAP) + 2, CAP, {"y": 14, "b": 6})


MOUTH = [".bbb.",
         "bbkbb",
         "bkkkb",
         "bkkkb",
         "bkkkb",
         "bkkkb",
         "bkkkb",
         "bkkkb",
         "bkkkb",
         "bkkkb",
         "bbkbb",
         ".bbb."]
CAP_X = 30
# An upright drum: its lit top face, a brown ridge, and its side lit on the
# left and shaded on the right, down into the tube.
CAP = [".yyyyyy.",
       "yyyyyyyy",
       "yyyyyyyy",
       "bbbbbbbb",
       "yyyyybbb",
       "yyyyybbb",
       "yyyyybbb"]


def Note(c, x, y, colour):
    """An eighth note: a head two pixels wide, a stem and a flag."""
    c.Rect(x, y, x + 1, y + 1, colour)
    c.Rect(x + 2, y - 5, x + 2, y + 1, colour)
    c.Set(x + 3, y - 4, colour)
    c.Set(x + 4, y - 3, colour)


def Waves(c, tip):
    """The buzz leaving the narrow end: three arcs that grow outwards along
    the tube's line, light cyan, light magenta, yellow."""
    ax, ay = 4 / math.hypot(4, 1), -1 / math.hypot(4, 1)
    for radius, colour in ((3.5, 11), (6.5, 13), (9.5, 14)):
        for y in range(17, 50):  # under the logo
            for x in range(40, 80):
                dx, dy = x + 0.5 - tip[0], y + 0.5 - tip[1]
                d = math.hypot(dx, dy)
                if abs(d - radius) < 0.55 and (dx * ax + dy * ay) > 0.7 * d:
                    c.Set(x, y, colour)


# Nine confetti streamers in five hues, little ribbons of pixels two and
# three cells long, kept to the sides clear of the logo, the kazoo, the
# notes and the texts.
CURL = [".##", "#..", ".#.", "..#", "##."]
WAVE = ["#...", ".#.#", "..#."]
TWIST = ["#.", ".#", "#.", ".#"]
CONFETTI = [(4, 3, CURL, 13), (8, 12, WAVE, 11), (3, 18, TWIST, 14), (3, 27, CURL, 10), (3, 40, WAVE, 12),
            (74, 2, WAVE, 10), (77, 22, TWIST, 11), (70, 42, CURL, 13), (64, 34, TWIST, 14)]


def Confetti(c):
    for x, y, piece, fg in CONFETTI:
        house.Sprite(c, x, y, piece, {"#": fg})


def Draw():
    c = Canvas(0)
    x, width = house.Logo(c, "KAZOO!", 2, rows=KAZOO_ROWS, depth=KAZOO_DEPTH)
    Kazoo(c)
    tip = (X1 + 1, (Top(X1) + Bottom(X1)) / 2.0 + 0.5)
    Waves(c, tip)
    for i, (nx, ny) in enumerate(NOTES):
        Note(c, nx, ny, (11, 15, 13, 14)[i])
    c.Text((80 - len(MESSAGE)) // 2 + 1, 23, MESSAGE, 15, 0)
    c.Text((80 - len(HINT)) // 2 + 1, 25, HINT, 8, 0)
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

