"""The farewell after 9999 in the rounds field: BYE! in the logo's face, the
ball leaving the court for the moon with its trail behind it, both paddles
left standing on the court, and a last word. Row 25 stays black for the
continue prompt (column 30)."""

import cells
import house
import lettering
import screens
import sources
from canvas import Canvas, Mix

LINES = [("9999 rounds? nobody has that much time.", 15), ("see you at the next rally!", 11)]
STARS = [(3, 1, "."), (24, 2, "+"), (40, 1, "."), (77, 3, "."), (45, 9, "+"), (6, 10, "."), (70, 14, "."),
         (60, 12, "."), (78, 11, "+"), (2, 15, ".")]


# The full moon lit from the upper left, its shadow side a dark grey limb;
# no craters, which read as a face at this size.
MOON = ["....WWWW....",
        "..WWWWGGGG..",
        ".WWWGGGGGGG.",
        ".WWGGGGGGGG.",
        "WWGGGGGGGGGD",
        "WWGGGGGGGGGD",
        "WGGGGGGGGGDD",
        "WGGGGGGGGGDD",
        ".GGGGGGGGDD.",
        ".GGGGGGGDDD.",
        "..GGGGGDDD..",
        "....DDDD...."]


def Draw():
    c = Canvas(0)
    house.Stars(c, STARS)
    house.Letter(c, lettering.BIG, "BYE!", 2, x=4)
    house.Sprite(c, 58, 3, MOON, {"W": 15, "G": 7, "D": 8})
    # The court, rows 21-23: its wall, the paddle the ball left behind.
    house.Wall(c, 0, 79, 44)
    house.Fill(c, 22, 22, Mix(1, 0, 1))
    house.Paddle(c, 8, 33, 41)
    house.Paddle(c, 70, 33, 41)
    house.Streak(c, (13, 36), (51, 17))  # from the left paddle, rising to the moon
    house.Ball(c, 52, 15)
    return c


def Screen():
    screen = Draw().ToScreen("farewell")
    for i, (text, fg) in enumerate(LINES):
        screen.Text(3, 10 + 2 * i, text, fg, 0)
    screens.Blank(screen, 1, 80, 25)
    screens.Blank(screen, 1, 80, 24)
    screen.Canonical()
    return screen


def Make():
    screen = Screen()
    screens.Done(cells.Check(screen, "35") + cells.CheckPrompt(screen, "35"))
    sources.WritePicture(35, "Bye", screen,
                         ["9999 in the rounds field; the continue prompt goes at 30,25, then the game ends."])
    sources.Preview(screen, "35")
    screens.Role(35, screen, screens.Prompt())

