"""The game-colour screen: a bevelled title plaque on rows 1-3 (GAME in
white, COLOURS in the prompt-colour screen's hues, a colour chip at each
end) over the colour bar on row 4; the marker's row 5 and the sample field
(rows 6-23, columns 1-60) left black for the game's walls, paddles and
ball; a hint under the field and the grey menu panel."""

import cells
import house
import screens
import sources
from canvas import Canvas

HINT = "left and right pick a colour, enter keeps it"
FREE = [(24, 5, 18, 0)] + [(1, row, 60, 0) for row in range(6, 24)]
# The title plaque on rows 1-3: a blue face raised in a frame lit from the
# upper left (a light cyan rim on its top and left, a cyan one on its bottom
# and right), a half cell of black above it and under it, so it neither
# touches the screen's edge nor the colour bar on row 4.
PLAQUE = (14, 48)  # its first and last column
# GAME in white, COLOURS letter by letter in the prompt-colour screen's hues.
WORD = [("G", 15), ("A", 15), ("M", 15), ("E", 15), (" ", 0),
        ("C", 12), ("O", 14), ("L", 10), ("O", 11), ("U", 13), ("R", 12), ("S", 14)]
# A colour chip at each end of the face: the game's own court colours.
CHIPS = [(16, 9), (17, 14), (45, 14), (46, 9)]
LIT, SHADE, FACE = 11, 3, 1


def Plaque(screen):
    left, right = PLAQUE
    for col in range(left, right + 1):
        screen.Put(col, 1, "\u2584", SHADE if col == right else LIT, 0)
        screen.Put(col, 2, " ", 7, FACE)
        screen.Put(col, 3, "\u2580", LIT if col == left else SHADE, 0)
    screen.Put(left, 2, "\u258c", LIT, FACE)
    screen.Put(right, 2, "\u2590", SHADE, FACE)
    spaced = []
    for ch, fg in WORD:
        spaced += [(ch, fg), (" ", 0)]
    spaced = spaced[:-1]  # one blank between letters, three between the words
    col = (left + right + 1 - len(spaced)) // 2
    for k, (ch, fg) in enumerate(spaced):
        if ch != " ":
            screen.Put(col + k, 2, ch, fg, FACE)
    for col, fg in CHIPS:
        screen.Put(col, 2, "\u25a0", fg, FACE)


def Screen():
    screen = Canvas(0).ToScreen("game colours")
    Plaque(screen)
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
