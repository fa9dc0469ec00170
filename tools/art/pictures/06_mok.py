"""The art group's logo, shown for MOK in the rounds field: M, O and K on
three keycaps side by side, the group's name and tagline spaced out beneath
them between two rules with a small key in their middle, and a row of small
keys with a space bar under it all. Rows 23-25 stay black for the continue
prompt (column 30, row 25)."""

import cells
import screens
import sources
from canvas import Canvas

NAME = "m i d n i g h t   o r d e r   o f   k e y c a p s"
TAGLINE = "a n s i  \u00b7  a s c i i  \u00b7  s i n c e   8 0 x 2 5"

# The letters cut into the key tops, 8 x 8 pixels, '#' black.
LETTERS = {
    "M": ["##....##",
          "###..###",
          "########",
          "##.##.##",
          "##....##",
          "##....##",
          "##....##",
          "##....##"],
    "O": [".######.",
          "########",
          "##....##",
          "##....##",
          "##....##",
          "##....##",
          "########",
          ".######."],
    "K": ["##...##.",
          "##..##..",
          "##.##...",
          "####....",
          "####....",
          "##.##...",
          "##..##..",
          "##...##."],
}
KEY_WIDTH, KEY_GAP, KEY_TOP = 13, 3, 4
KEYS_LEFT = 1 + (80 - 3 * KEY_WIDTH - 2 * KEY_GAP) // 2


def Key(c, col, letter):
    """A keycap with its top-left cell at (col, KEY_TOP), lit from the upper
    left: a flat grey top with the letter in black, a white half-cell bevel
    above and to the left, dark grey to the right and a full row of dark
    grey skirt below; the corners rounded off."""
    x0, top = col - 1, KEY_TOP
    c.Rect(x0 + 1, 2 * top, x0 + 11, 2 * top + 11, 7)
    for dy, line in enumerate(LETTERS[letter]):
        for dx, ch in enumerate(line):
            if ch == "#":
                c.Set(x0 + 2 + dx, 2 * top + 2 + dy, 0)
    for k in range(1, 12):
        c.Cell(col + k, top, "\u2584", 15, 0)
        c.Cell(col + k, top + 7, "\u2588", 8, 0)
    for r in range(top + 1, top + 7):
        c.Cell(col, r, "\u2590", 15, 0)
        c.Cell(col + 12, r, "\u258c", 8, 0)
    c.Cell(col + 12, top + 7, "\u2580", 8, 0)


# A row of small keys under the tagline, a space bar in the middle: each a
# white top edge, a grey face and a dark grey skirt, four pixels high.
ROW_KEYS = [4, 4, 4, 4, 10, 4, 4, 4, 4]
ROW_TOP = 40


def KeyRow(c):
    x = 15
    for width in ROW_KEYS:
        c.Rect(x, ROW_TOP, x + width - 1, ROW_TOP, 15)
        c.Rect(x, ROW_TOP + 1, x + width - 1, ROW_TOP + 2, 7)
        c.Rect(x, ROW_TOP + 3, x + width - 1, ROW_TOP + 3, 8)
        x += width + 1


def Draw():
    c = Canvas(0)
    for i, letter in enumerate("MOK"):
        Key(c, KEYS_LEFT + i * (KEY_WIDTH + KEY_GAP), letter)
    KeyRow(c)
    return c


def Rule(screen, row):
    """A rule in dark grey with its ends dotted and a small key-shaped
    ornament in its middle."""
    for col in range(18, 64):
        screen.Put(col, row, "\u2500", 8, 0)
    for col in (16, 65):
        screen.Put(col, row, "\u00b7", 8, 0)
    screen.Put(39, row, " ", 7, 0)
    screen.Put(40, row, "\u25a0", 15, 0)
    screen.Put(41, row, "\u25a0", 7, 0)
    screen.Put(42, row, " ", 7, 0)


def Screen():
    screen = Draw().ToScreen("mok")
    screen.Text(1 + (80 - len(NAME)) // 2, 15, NAME, 7, 0)
    Rule(screen, 13)
    Rule(screen, 17)
    screen.Text(1 + (80 - len(TAGLINE)) // 2, 19, TAGLINE, 7, 0)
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

