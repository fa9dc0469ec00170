"""The answer to a rude word in the rounds field: TSK TSK! over a cross bar
of soap with a stern face and a few bubbles, telling the player off in a
speech box. Row 25 stays black for the continue prompt (column 30)."""

import cells
import house
import lettering
import screens
import sources
from canvas import Canvas

HOT = [15, 15, 15, 15, 14, 14, 14, 14, 12, 12, 12, 12]
SPEECH = ["Such language!", "Out it comes,", "with soap."]
LINE = "this is a family rally: the rounds field takes numbers"
STARS = [(3, 2, "."), (77, 1, "+"), (70, 9, "."), (6, 11, "+"), (75, 21, "."), (10, 22, ".")]


# Soap bubbles, small and large: thin round rings lit from the upper left,
# light cyan where the light falls and dark cyan on the far side, with a
# white glint curving inside the lit rim.
SMALL = ["..LL..", ".W..D.", "L....D", "L....D", ".D..D.", "..DD.."]
LARGE = ["..LLLL..", ".L....L.", "L.WW...D", "L.W....D", "L......D", "L......D", ".D....D.", "..DDDD.."]
# pixel places, clear of the logo, the soap, the speech box and the text line
BUBBLES = [(4, 26, LARGE), (12, 18, SMALL), (6, 36, SMALL), (59, 36, SMALL), (68, 35, LARGE)]


def Bubble(c, x, y, sprite):
    house.Sprite(c, x, y, sprite, {"L": 11, "D": 3, "W": 15})


def Soap(c):
    """A bar of soap in three-quarter view, lit from the upper left: the top
    face white-pink, the front light magenta, the shaded end magenta."""
    x0, x1, top, front, bottom = 22, 51, 24, 28, 41
    for y in range(top, front):  # the top face leans back to the right
        s = (front - y) // 2
        c.Rect(x0 + s + 1, y, x1 + s, y, 15)
    c.Rect(x0, front, x1, bottom, 13)
    for y in range(top, bottom + 1):  # the end face
        s = max(0, (front - y) // 2)
        c.Rect(x1 + 1 + s, y, x1 + 3, y, 5)
    for (x, y) in ((x0, front), (x0, bottom), (x1 + 3, bottom), (x1 + 3, top)):
        c.Set(x, y, 0)
    c.Rect(x0 + 1, bottom + 1, x1 + 4, bottom + 1, 8)  # its shadow on the shelf
    # The face: stern brows, small dark eyes, a flat frown.
    for i in range(4):
        c.Set(29 + i, 30 + i // 2, 5)
        c.Set(44 - i, 30 + i // 2, 5)
    c.Rect(31, 33, 32, 34, 0)
    c.Rect(41, 33, 42, 34, 0)
    c.Rect(33, 38, 40, 38, 5)
    c.Set(32, 39, 5)
    c.Set(41, 39, 5)


def Draw():
    c = Canvas(0)
    house.Sky(c, (25, 0, 0, 0, 0))
    house.Stars(c, STARS)
    house.Letter(c, lettering.BIG, "TSK TSK!", 2, rows=HOT, depth=[4, 0], kern={"K ": 0, " T": 0})
    Soap(c)
    for x, y, sprite in BUBBLES:
        Bubble(c, x, y, sprite)
    return c


def Screen():
    screen = Draw().ToScreen("refused word")
    # The speech box on light grey, its tail pointing at the soap.
    for row in range(13, 18):
        screens.Blank(screen, 59, 76, row, 7)
    for i, text in enumerate(SPEECH):
        screen.Text(60, 14 + i, text, 0, 7)
    screen.Put(58, 16, "\u2588", 7, 0)
    screen.Put(57, 17, "\u2580", 7, 0)
    screen.Put(58, 17, "\u2580", 7, 0)
    screens.Blank(screen, 1, 80, 23)
    screen.Text(41 - len(LINE) // 2, 23, LINE, 7, 0)
    screens.Blank(screen, 1, 80, 25)
    screen.Canonical()
    return screen


def Make():
    screen = Screen()
    screens.Done(cells.Check(screen, "34") + cells.CheckPrompt(screen, "34"))
    sources.WritePicture(34, "Tsk tsk", screen,
                         ["A rude word in the rounds field; the continue prompt goes at 30,25."])
    sources.Preview(screen, "34")
    screens.Role(34, screen, screens.Prompt())

