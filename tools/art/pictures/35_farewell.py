#!/usr/bin/env python3
"""The farewell after 9999 in the rounds field: BYE! in the logo's face, the
ball leaving the court for the moon with its trail behind it, a paddle left
standing on the court, and a last word. Row 25 stays black for the
continue prompt (column 30)."""

import kit
from kit import cells, common, menu
from pixels import Canvas, Mix

LINES = [("9999 rounds? nobody has that much time.", 15), ("see you at the next rally!", 11)]
STARS = [(3, 1, "."), (24, 2, "+"), (40, 1, "."), (77, 3, "."), (45, 9, "+"), (6, 10, "."), (70, 14, "."),
         (60, 12, "."), (78, 11, "+"), (2, 15, ".")]


def Draw():
    c = Canvas(0)
    common.Stars(c, STARS)
    kit.Letter(c, kit.letters.BIG, "BYE!", 2, x=4)
    common.Sprite(c, 58, 3, menu.MOON, {"W": 15, "G": 7, "D": 8})
    # The court, rows 21-23: its wall, the paddle the ball left behind.
    common.Wall(c, 0, 79, 44)
    common.Fill(c, 22, 22, Mix(1, 0, 1))
    common.Paddle(c, 8, 33, 41)
    common.Comet(c, common.Path([(11, 37), (30, 31), (44, 24), (53, 15)], 0.5), 55)
    common.Ball(c, 54, 13)
    return c


def Screen():
    screen = Draw().ToScreen("farewell")
    for i, (text, fg) in enumerate(LINES):
        screen.Text(3, 10 + 2 * i, text, fg, 0)
    kit.Blank(screen, 1, 80, 25)
    kit.Blank(screen, 1, 80, 24)
    screen.Canonical()
    return screen


def Finish():
    screen = Screen()
    kit.Done(cells.Check(screen, "35") + common.CheckPrompt(screen, "35"))
    kit.Write(35, "35_farewell.py", "Bye", ["9999 in the rounds field; the continue prompt goes at 30,25, then the game ends."],
              screen)
    print(kit.Role(35, screen, kit.Prompt()))


if __name__ == "__main__":
    Finish()
