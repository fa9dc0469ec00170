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


def Kazoo(c):
    """A brass kazoo seen from the side, lit from the upper left: a narrow
    mouthpiece that tapers to a rounded tip, a cone, the body (yellow top, a
    white streak, brown underside ending in shade of brown over black), the
    low turret with its white membrane and a bell flared wider than the body.
    No cell holds two bright colours."""
    # the body, cell rows 15-19: yellow, white streak, yellow, yellow over
    # brown, shade of brown
    c.Rect(22, 28, 55, 29, 14)
    c.Rect(22, 30, 55, 31, 14)
    c.Rect(25, 30, 46, 31, 15)
    c.Rect(22, 32, 55, 33, 14)
    c.Rect(22, 34, 55, 34, 14)
    c.Rect(22, 35, 55, 35, 6)
    # the mouthpiece, rows 16-18: yellow, a white streak, a brown lip; the
    # tip rounded by half a row
    c.Rect(9, 30, 19, 33, 14)
    c.Rect(11, 32, 17, 33, 15)
    c.Rect(9, 34, 19, 35, 6)
    c.Rect(8, 31, 8, 33, 14)
    c.Set(8, 34, 6)
    c.Rect(7, 32, 7, 33, 14)
    # the cone joining mouthpiece and body
    c.Rect(20, 29, 21, 33, 14)
    c.Rect(20, 34, 21, 35, 6)
    c.Set(20, 36, 6)
    c.Set(21, 36, 6)
    # the turret: a wide cap on a narrow neck, lit from the left, its
    # membrane a thin white line on top
    c.Rect(37, 23, 44, 23, 15)
    c.Set(36, 23, 6)
    c.Set(45, 23, 6)
    for x, colour in zip(range(35, 48), (6, 14, 14, 14, 14, 14, 14, 14, 14, 14, 6, 6, 6)):
        c.Rect(x, 24, x, 25, colour)
    for x, colour in zip(range(37, 46), (6, 14, 14, 14, 14, 14, 14, 6, 6)):
        c.Rect(x, 26, x, 27, colour)
    # the bell: flared a half row above and below the body
    c.Rect(56, 27, 56, 33, 14)
    c.Rect(56, 34, 56, 38, 6)
    c.Rect(57, 26, 57, 33, 14)
    c.Rect(57, 34, 57, 39, 6)
    c.Rect(58, 26, 58, 39, 6)
    # the underside in shade: brown over black, then black
    for col in list(range(21, 57)):
        c.Cell(col, 19, "\u2592", 6, 0)
    for col in (57, 58, 59):
        c.Cell(col, 19, "\u2588", 6, 0)
    c.Cell(58, 20, "\u2580", 6, 0)
    c.Cell(59, 20, "\u2580", 6, 0)
    c.Cell(57, 20, "\u2580", 6, 0)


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
    for col, half, colour in ((63, 1, 11), (66, 2, 3), (69, 3, 1)):
        for row in range(17 - half, 18 + half):
            if abs(row - 17) == half:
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
    for i, (nx, ny) in enumerate(((62, 20), (68, 14), (73, 21), (73, 10))):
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

