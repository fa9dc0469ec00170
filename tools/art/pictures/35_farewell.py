"""The farewell after 9999 in the rounds field: BYE! in the logo's face, the
ball leaving the court for the moon with its trail behind it, both paddles
left standing on the court, and a last word. Row 25 stays black for the
continue prompt (column 30)."""

import cells
import house
import lettering
import screens
import sources
from canvas import Canvas

LINES = [("9999 rounds? nobody has that much time.", 15), ("see you at the next rally!", 11)]
STARS = [(3, 1, "."), (24, 2, "+"), (40, 1, "."), (77, 3, "."), (45, 9, "+"), (6, 10, "."), (70, 14, "."),
         (60, 12, "."), (78, 11, "+"), (2, 15, ".")]


# The full moon lit from the upper left, its shadow side a dark grey limb,
# with two soft craters set off the middle so they never read as a face.
MOON = ["....WWWW....",
        "..WWWWGGGG..",
        ".WWWGGGGGGG.",
        ".WWGGGGDDGG.",
        "WWGGGGDDDGGD",
        "WWGGGGGDGGGD",
        "WGGGGGGGGGDD",
        "WGGDGGGGGGDD",
        ".GDDGGGGGDD.",
        ".GGGGGGGDDD.",
        "..GGGGGDDD..",
        "....DDDD...."]

# The ball's tail, from the ball back towards the paddle: runs of columns
# and the colours of their pixels from the top down. The top edge climbs a
# pixel every two columns (the runs are whole pairs of columns), so every step
# is the same length; the tail loses a pixel of its underside at each run and
# darkens from yellow over brown to red.
BALL = (52, 15)
TAIL = [(8, [14, 14, 6]), (10, [14, 6]), (10, [6]), (10, [4])]


def Tail(c):
    col, top = BALL[0] - 1, BALL[1] + 1
    for length, colours in TAIL:
        for _ in range(length):
            for k, colour in enumerate(colours):
                c.Set(col, top + (BALL[0] - 1 - col) // 2 + k, colour)
            col -= 1


def Draw():
    c = Canvas(0)
    house.Stars(c, STARS)
    house.Letter(c, lettering.BIG, "BYE!", 2, x=4)
    house.Sprite(c, 58, 3, MOON, {"W": 15, "G": 7, "D": 8})
    # The court, rows 21-23: its wall, the paddle the ball left behind.
    house.Fill(c, 22, 22, 1)  # the court's floor, its light front edge below
    house.Wall(c, 0, 79, 44)
    house.Paddle(c, 8, 33, 41)
    house.Paddle(c, 70, 33, 41)
    Tail(c)  # from the left paddle, rising to the moon
    house.Ball(c, *BALL)
    c.Set(BALL[0], BALL[1] + 3, 6)  # the ball's underside runs on into the tail's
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

