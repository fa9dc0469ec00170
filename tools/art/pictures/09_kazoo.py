"""The hidden-word picture, shown when "kazoo" is typed at the main menu:
KAZOO! in party colours, a brass kazoo blowing notes, confetti of shades and
dots, and a message. Nothing is written over it; any key ends it."""

import random

import canvas
import cells
import house
import sources
from canvas import Canvas

KAZOO_ROWS = [15, 15, 14, 14, 14, 14, 14, 14, 12, 12, 12, 12]
KAZOO_DEPTH = [5, 0]
BRASS = canvas.Ramp(4, 6, 6, 14, 14, 15)
MESSAGE = "you found the kazoo!   toot toot!"
HINT = "(any key ends the party)"
CONFETTI_COLOURS = [14, 13, 11, 10, 12, 9]


def Kazoo(c):
    """A brass kazoo seen from the side, mouthpiece to the left: a narrow
    tube, a cone, the wide body with its turret, lit from above. Each part
    has one colour per pixel row, arranged so that no cell needs two bright
    colours."""
    # the body, rows 15-19
    body = [6, 14, 15, 15, 14, 14, 14, 6, 6, 4]
    for i, colour in enumerate(body):
        c.Rect(24, 28 + i, 56, 28 + i, colour)
    # the mouthpiece, rows 16-18, and the cone joining it to the body
    tube = [15, 15, 14, 6, 6, 4]
    for i, colour in enumerate(tube):
        c.Rect(8, 30 + i, 19, 30 + i, colour)
    for x, (y0, colours) in zip(range(20, 24), ((30, tube), (29, [6] + tube + [4]), (29, [6] + tube + [4]),
                                                   (28, [6, 14] + tube + [6, 4]))):
        for i, colour in enumerate(colours):
            c.Set(x, y0 + i, colour)
    c.Rect(8, 30, 8, 35, 6)
    # the wide end's rim
    c.Rect(57, 28, 57, 37, 6)
    c.Rect(58, 29, 58, 36, 4)
    # the turret on top, a vertical cylinder lit from the left, and its cap
    shade = [6, 14, 15, 15, 14, 14, 14, 6, 6, 4, 4]
    for i, colour in enumerate(shade):
        c.Rect(37 + i, 22, 37 + i, 27, colour)
    c.Rect(36, 22, 48, 23, 14)
    c.Rect(39, 22, 41, 23, 15)
    c.Set(36, 23, 6)
    c.Set(48, 23, 6)


def Note(c, x, y, colour):
    """An eighth note: a head two pixels wide, a stem and a flag."""
    c.Rect(x, y, x + 1, y + 1, colour)
    c.Rect(x + 2, y - 5, x + 2, y + 1, colour)
    c.Set(x + 3, y - 4, colour)
    c.Set(x + 4, y - 3, colour)


def Waves(c):
    """The buzz leaving the wide end: three arcs of ')'."""
    for k, col in enumerate((61, 64, 67)):
        top, bottom = 15 - k, 19 + k
        for row in range(top, bottom + 1):
            glyph = ")" if top < row < bottom else ("\u00b7" if k else ")")
            c.Cell(col + (1 if top < row < bottom and k else 0), row, glyph, (11, 3, 1)[k] if k < 2 else 9, 0)


def Confetti(c, keepOut, seed=9):
    rng = random.Random(seed)
    placed = 0
    while placed < 70:
        col, row = rng.randint(1, 80), rng.randint(1, 25)
        if any(a <= col <= b and r0 <= row <= r1 for a, r0, b, r1 in keepOut):
            continue
        if (col, row) in c.cells:
            continue
        fg = rng.choice(CONFETTI_COLOURS)
        glyph = rng.choice(["\u2591", "\u2592", "\u00b7", "\u00b7", "\u25a0"])
        c.Cell(col, row, glyph, fg, 0)
        placed += 1


def Draw():
    c = Canvas(0)
    x, width = house.Logo(c, "KAZOO!", 2, rows=KAZOO_ROWS, depth=KAZOO_DEPTH)
    Kazoo(c)
    Waves(c)
    for i, (nx, ny) in enumerate(((62, 20), (68, 14), (73, 21), (76, 12))):
        Note(c, nx, ny, (11, 15, 13, 14)[i])
    c.Text((80 - len(MESSAGE)) // 2 + 1, 21, MESSAGE, 15, 0)
    c.Text((80 - len(HINT)) // 2 + 1, 23, HINT, 8, 0)
    keepOut = [(x + 1, 1, x + width + 1, 9), (7, 11, 60, 20), (60, 5, 79, 21), (20, 20, 62, 24)]
    Confetti(c, keepOut)
    return c


def Make():
    screen = Draw().ToScreen("kazoo")
    screen.Canonical()
    problems = cells.Check(screen, "09")
    sources.Report(problems)
    sources.WritePicture(9, "Kazoo!", screen,
                         ["The picture for the hidden word typed at the main menu."])
    sources.Preview(screen, "09")

