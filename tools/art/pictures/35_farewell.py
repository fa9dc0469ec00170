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

# The ball's flight from the left paddle towards the moon: a rising curve
# through the lower half, under the last word and clear of it, its trail
# tapering from three pixels behind the ball to one at the paddle and fading
# from yellow over brown to red.
TAIL = (12, 35)       # where the trail begins, over the left paddle
HEAD = (48, 22)       # the trail's end, tucked under the ball
BALL_AT = (47, 16)    # the ball's top-left pixel, eight pixels round
# Lit from the upper left: the glint a whole cell of white (white and yellow
# never share a cell), a brown crescent on the lower right.
BALL = ["..YYYY..",
        ".YYYYYY.",
        "YWYYYYYY",
        "YWYYYYYB",
        "YYYYYYYB",
        "YYYYYYBB",
        ".YYYBBB.",
        "..BBBB.."]


def FlightY(x):
    t = (x - TAIL[0]) / float(HEAD[0] - TAIL[0])
    return TAIL[1] + (HEAD[1] - TAIL[1]) * (0.35 * t + 0.65 * t * t)


def Tail(c):
    for x in range(TAIL[0], HEAD[0] + 1):
        t = (x - TAIL[0]) / float(HEAD[0] - TAIL[0])
        width = 1 + int(2.99 * t)
        colour = 4 if t < 0.3 else 6 if t < 0.65 else 14
        top = int(round(FlightY(x) - width / 2.0))
        c.Rect(x, top, x, top + width - 1, colour)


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
    house.Sprite(c, BALL_AT[0], BALL_AT[1], BALL, {"W": 15, "Y": 14, "B": 6})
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

