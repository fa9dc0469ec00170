"""The game-colour screen: GAME COLOURS in a small face of its own, each
letter lit white on top into one of the prompt-colour screen's hues, a pixel
of sky above it, over the colour bar on row 4; the marker's row 5 and the
sample field (rows 6-23, columns 1-60) left black for the game's walls,
paddles and ball; a hint under the field and the grey menu panel."""

import cells
import house
import screens
import sources
from canvas import Canvas

TITLE = "GAME COLOURS"
HINT = "left and right pick a colour, enter keeps it"
FREE = [(24, 5, 18, 0)] + [(1, row, 60, 0) for row in range(6, 24)]
# The title's own face, five pixels high with even one-pixel strokes, so it
# stands between a pixel of sky and the colour bar on row 4.
FACE = {
    "G": [".###", "#...", "#.##", "#..#", ".###"],
    "A": [".##.", "#..#", "####", "#..#", "#..#"],
    "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    "E": ["####", "#...", "###.", "#...", "####"],
    "C": [".###", "#...", "#...", "#...", ".###"],
    "O": [".##.", "#..#", "#..#", "#..#", ".##."],
    "L": ["#...", "#...", "#...", "#...", "####"],
    "U": ["#..#", "#..#", "#..#", "#..#", ".##."],
    "R": ["###.", "#..#", "###.", "#..#", "#..#"],
    "S": [".###", "#...", ".##.", "...#", "###."],
}
# The prompt-colour screen's hues in the same order, each letter lit white
# on its top pixel, then its bright hue, its foot in its dark tone.
HUES = [(12, 4), (14, 6), (10, 2), (11, 3), (13, 5)]
GAP, SPACE = 1, 3


def TitleWidth():
    return sum(len(FACE[ch][0]) + GAP if ch != " " else SPACE - GAP for ch in TITLE) - GAP


def Title(c, x, y):
    k = 0
    for ch in TITLE:
        if ch == " ":
            x += SPACE - GAP
            continue
        hi, lo = HUES[k % len(HUES)]
        bands = [15, hi, hi, hi, lo]
        for dy, line in enumerate(FACE[ch]):
            for dx, pixel in enumerate(line):
                if pixel == "#":
                    c.Set(x + dx, y + dy, bands[dy])
        x += len(FACE[ch][0]) + GAP
        k += 1


def Draw():
    c = Canvas(0)
    Title(c, (62 - TitleWidth()) // 2, 1)
    return c


def Screen():
    screen = Draw().ToScreen("game colours")
    for row in range(4, 26):
        screens.Blank(screen, 1, 62, row)
    screen.Text(31 - len(HINT) // 2, 25, HINT, 7, 0)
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
