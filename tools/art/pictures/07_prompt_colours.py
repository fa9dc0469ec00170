"""The prompt-colour screen: COLOURS in the logo's face, the letters in
five hues in turn over a lip of their dark tones, the colour bar on row 14 with room for the marker under it, the
sample's row 18 and the test prompt's row 20 left blank from column 16,
the court's flat blue edge below and the grey menu panel."""

import cells
import house
import lettering
import screens
import sources
from canvas import Canvas

# One hue per letter, banded like the logo (white top, then the bright hue),
# and under each letter's foot a one-pixel lip in its dark tone: the counters
# and the gaps between the letters stay black.
HUES = [(12, 4), (14, 6), (10, 2), (11, 3), (13, 5), (12, 4), (14, 6)]
TOP = 2  # the letters' top pixel, a cell of black above them
STARS = [(3, 1, "."), (18, 1, "+"), (44, 1, "."), (59, 1, "."), (2, 10, "+"), (57, 11, "."),
         (8, 16, "."), (52, 17, "+"), (4, 21, "."), (47, 22, ".")]
SUBTITLE = "the three colours of the press-any-key prompt"
HINT = "left and right pick a colour, enter keeps it"
FREE = [(19, 15, 18, 0),   # the marker under the bar
        (16, 18, 25, 0),   # the sample
        (16, 20, 25, 0)]   # the test prompt
FLOOR = 45  # the court's lit edge, the foot of row 23; flat blue below it


def Title(c, text, gap=2):
    face = lettering.BIG
    width = sum(len(face[ch][0]) for ch in text) + gap * (len(text) - 1)
    x = (62 - width) // 2
    for ch, (hi, lo) in zip(text, HUES):
        rows = face[ch]
        bands = [15] * 4 + [hi] * (len(rows) - 4)
        for ry, line in enumerate(rows):
            for rx, bit in enumerate(line):
                if bit != "#":
                    continue
                c.Set(x + rx, TOP + ry, bands[ry])
                if ry == len(rows) - 1:
                    c.Set(x + rx, TOP + ry + 1, lo)
        x += len(rows[0]) + gap


def Draw():
    c = Canvas(0)
    house.Stars(c, STARS)
    Title(c, "COLOURS")
    c.Rect(0, FLOOR, 61, FLOOR, 9)
    c.Rect(0, FLOOR + 1, 61, 49, 1)
    return c


def Screen():
    screen = Draw().ToScreen("prompt colours")
    for row in range(10, 22):
        screens.Blank(screen, 1, 62, row)
    screen.Text(32 - len(SUBTITLE) // 2, 9, SUBTITLE, 3, 0)
    screen.Text(28 - len(HINT) // 2, 12, HINT, 7, 0)
    screen.Text(8, 18, "sample", 7, 0)
    screen.Text(10, 20, "test", 7, 0)
    house.Panel(screen)
    screen.Canonical()
    for col in range(18, 38):  # a shelf over the bar, open below for the marker
        screen.Put(col, 13, "\u2584", 8, 0)
    screen.Put(18, 14, "\u2590", 8, 0)
    screen.Put(37, 14, "\u258c", 8, 0)
    screens.ColourBar(screen, 19, 14)  # after Canonical, which would turn dark blocks into blanks
    return screen


def Sample(c1=2, c2=3, c3=14):
    return [(16, 18, "P", c1, 0), (17, 18, "r", c2, 0), (18, 18, "ess Any Key To Contin", c3, 0),
            (39, 18, "u", c2, 0), (40, 18, "e", c1, 0)]


def Make():
    screen = Screen()
    screens.Done(cells.Check(screen, "07") + screens.CheckFree(screen, "07", FREE) + screens.CheckPanel(screen, "07", 7) +
             screens.CheckBar(screen, "07", 19, 14))
    sources.WritePicture(7, "Prompt colours", screen,
                         ["The prompt-colour screen: bar on row 14, marker row 15, sample row 18, test row 20."])
    sources.Preview(screen, "07")
    menu = screens.MenuWrites(["colour1", "colour2", "colour3", "test", "back"])
    screens.Role(7, screen, menu + Sample() + [(20, 15, " " * 16, 7, 0), (22, 15, "\u2191", 7, 0)])
    screens.Role(7, screen, screens.MenuWrites(["colour1", "colour2", "colour3", "test", "back"], 4) + Sample() +
                   screens.Prompt(16, 20, (6, 15)), "test")

