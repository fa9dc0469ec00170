"""The prompt-colour screen: COLOURS in the logo's face, the letters in
five hues in turn, the colour bar on row 14 with room for the marker under it, the
sample's row 18 and the test prompt's row 20 left blank from column 16,
the night horizon below and the grey menu panel."""

import cells
import house
import lettering
import screens
import sources
from canvas import Canvas

# One hue per letter, banded like the logo (white top, the bright hue, its dark
# tone), with the logo's blue side.
# No light blue: against the blue side it would melt into its own shadow.
HUES = [(12, 4), (14, 6), (10, 2), (11, 3), (13, 5), (12, 4), (14, 6)]
# Wider gaps where the R's leg and the U's side would reach the next letter.
KERN = {"UR": 2, "RS": 3}
STARS = [(3, 1, "."), (18, 1, "+"), (44, 1, "."), (59, 1, "."), (2, 10, "+"), (57, 11, "."),
         (8, 16, "."), (52, 17, "+"), (4, 21, "."), (47, 22, ".")]
SUBTITLE = "the three colours of the press-any-key prompt"
HINT = "left and right pick a colour, enter keeps it"
FREE = [(19, 15, 18, 0),   # the marker under the bar
        (16, 18, 25, 0),   # the sample
        (16, 20, 25, 0)]   # the test prompt


def Draw():
    c = Canvas(0)
    house.Sky(c, (22, 1, 1, 1, 0))
    house.Stars(c, STARS)
    bands = [([15, 15, 15, 15, hi, hi, hi, hi, lo, lo, lo, lo], house.LOGO_DEPTH) for hi, lo in HUES]
    house.Letter(c, letters_face(), "COLOURS", 2, span=(0, 62), colours=bands, gap=1, kern=KERN)
    return c


def letters_face():
    return lettering.BIG


def Screen():
    screen = Draw().ToScreen("prompt colours")
    for row in range(10, 22):
        screens.Blank(screen, 1, 62, row)
    screen.Text(32 - len(SUBTITLE) // 2, 9, SUBTITLE, 3, 0)
    screen.Text(28 - len(HINT) // 2, 12, HINT, 8, 0)
    screen.Text(8, 18, "sample", 8, 0)
    screen.Text(10, 20, "test", 8, 0)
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

