"""The main menu picture: the logo in two staggered lines over the night sky
with the court below them on the left, and the grey panel in columns 63-80
where the game writes "play", "options", "opponents", "credits" and "quit"
at column 71 of rows 3, 8, 14, 20 and 23 (black, the chosen one white)."""

import cells
import house
import sources
from canvas import Canvas, Mix

LABEL_ROWS = (3, 8, 14, 20, 23)
STARS = [(2, 1, "."), (17, 1, "+"), (40, 2, "."), (52, 1, "."), (60, 3, "+"), (45, 6, "."),
         (55, 9, "."), (5, 11, "+"), (12, 14, "."), (1, 8, "."), (61, 13, ".")]


# A full moon lit from the upper left: white on its lit rim, light grey,
# dark grey craters and limb; white and dark grey never share a cell.
MOON = ["....WWWW....",
        "..WWWWGGGG..",
        ".WWWGGGGGGG.",
        ".WWGGDDGGGG.",
        "WWGGGDDGGGGD",
        "WWGGGGGGGGGD",
        "WGGGGGGGDDGD",
        "WGGGGGGGDDGD",
        ".GGDGGGGGGD.",
        ".GGGGGGGGDD.",
        "..GGGGGGDD..",
        "....DDDD...."]


def Draw():
    c = Canvas(0)
    house.Sky(c, (13, 1, 1, 0, 0))
    house.Stars(c, STARS)
    house.Sprite(c, 46, 2, MOON, {"W": 15, "G": 7, "D": 8})
    house.Logo(c, "TEXT", 2, x=3)
    house.Logo(c, "RALLY", 16, x=20)
    # The court, rows 17-24.
    house.Wall(c, 0, 61, 32)
    house.Wall(c, 0, 61, 46)
    house.Fill(c, 18, 18, Mix(1, 0, 1))
    house.Fill(c, 23, 23, Mix(1, 0, 1))
    for x in range(62, 80):
        for y in range(50):
            c.px[y][x] = 7
    house.Paddle(c, 4, 37, 43)
    house.Paddle(c, 56, 35, 41)
    house.Comet(c, house.Path([(7, 41), (19, 35), (33, 41)], 0.5), 33)
    house.Ball(c, 33, 39)
    return c


def Panel(screen):
    """The grey panel: a lit top edge and left edge, a shaded bottom edge,
    grooves between the items and a socket before each label."""
    for row in range(1, 26):
        for col in range(63, 81):
            screen.Put(col, row, " ", 7, 7)
        screen.Put(63, row, "\u258c", 15, 7)
    for col in range(64, 81):
        screen.Put(col, 1, "\u2580", 15, 7)
        screen.Put(col, 25, "\u2584", 8, 7)
    screen.Put(63, 1, "\u2588", 15, 7)
    screen.Put(63, 25, "\u258c", 15, 7)
    for row in (5, 11, 17, 21):
        for col in range(65, 80):
            screen.Put(col, row, "\u2500", 8, 7)
    for row in LABEL_ROWS:
        screen.Put(68, row, "\u25a0", 8, 7)


def Make():
    screen = Draw().ToScreen("menu")
    Panel(screen)
    screen.Canonical()
    problems = cells.Check(screen, "39")
    for row in LABEL_ROWS:
        problems += cells.CheckBlank(screen, "39", 71, row, 10, 7, "menu label")
    sources.Report(problems)
    sources.WritePicture(39, "Main menu", screen,
                         ["The main menu: the labels go at column 71 of rows 3, 8, 14, 20 and 23, on grey."])
    sources.Preview(screen, "39")

