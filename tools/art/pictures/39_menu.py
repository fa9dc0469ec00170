"""The main menu picture: the logo in two staggered lines over the night sky
with the court below them on the left, and the grey panel in columns 63-80
where the game writes "play", "options", "opponents", "credits" and "quit"
at column 71 of rows 3, 8, 14, 20 and 23 (black, the chosen one white)."""

import cells
import house
import sources
from canvas import Canvas, Mix

STARS = [(2, 1, "."), (17, 1, "+"), (40, 2, "."), (52, 1, "."), (60, 3, "+"), (45, 6, "."),
         (55, 9, "."), (5, 11, "+"), (12, 14, "."), (1, 8, "."), (61, 13, ".")]


def Draw():
    c = Canvas(0)
    house.Sky(c, (13, 1, 1, 0, 0))
    house.Stars(c, STARS)
    house.Sprite(c, 46, 2, house.MOON, {"W": 15, "G": 7, "D": 8})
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
    house.Streak(c, (14, 34), (32, 40))
    house.Ball(c, 33, 39)
    return c


def Make():
    screen = Draw().ToScreen("menu")
    house.Panel(screen)
    screen.Canonical()
    problems = cells.Check(screen, "39")
    for row in house.LABEL_ROWS:
        problems += cells.CheckBlank(screen, "39", 71, row, 10, 7, "menu label")
    sources.Report(problems)
    sources.WritePicture(39, "Main menu", screen,
                         ["The main menu: the labels go at column 71 of rows 3, 8, 14, 20 and 23, on grey."])
    sources.Preview(screen, "39")

