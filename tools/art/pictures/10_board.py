"""The match's message board: a floodlit arena at night, the crowd in the
stands, a rally on the court, and the grey board the game writes on."""

import cells
import house
import sources
from canvas import Canvas

PANEL = (4, 4, 35, 10)  # columns 4-35, rows 4-10: the game's texts go here


# A spectator, drawn pixel by pixel: a round head six pixels wide on a short
# neck, and sloping shoulders twelve wide that overlap the neighbours'. 'h' is
# the figure's tone, 'H' hair over a lit face, 'f' the face, 'e' an eye, 'c'
# a cheek on the lit side.
HEAD = ["....hhhh....",
        "...hhhhhh...",
        "...hhhhhh...",
        "....hhhh....",
        ".....hh....."]
LIT_HEAD = ["....HHHH....",
            "...ffffff...",
            "...feffef...",
            "....cfff....",
            ".....hh....."]
BODY = ["..hhhhhhhh..",
        ".hhhhhhhhhh.",
        "hhhhhhhhhhhh"]
SLIGHT_BODY = ["...hhhhhh...",  # narrower shoulders, for a slighter build
               "..hhhhhhhh..",
               ".hhhhhhhhhh."]
LIT_FACE, CHEEK, POLE = 6, 12, 7


def Spectator(c, x, y, tone, lit=False, arm=None, flag=None, slight=False):
    """A spectator whose figure's top left pixel is (x, y), with a black edge
    where it stands before its neighbours. arm raises the left ("l") or right
    ("r") arm, its hand above the head; flag (a colour) puts a small flag in
    that raised hand instead, held at the head."""
    palette = {"h": tone, "H": tone, "f": LIT_FACE, "c": CHEEK, "e": 0}
    body = SLIGHT_BODY if slight else BODY
    rows = (LIT_HEAD if lit else HEAD) + body + body[-1:] * 12
    mine = {(x + dx, y + dy) for dy, line in enumerate(rows) for dx, ch in enumerate(line) if ch != "."}
    if arm:
        out = -1 if arm == "l" else 1  # the forearm leans out from the shoulder
        ax = x if arm == "l" else x + 10
        top = y - 3 if flag is None else y + 1
        c.Rect(ax, y + 3, ax + 1, y + 6, tone)
        c.Rect(ax + out, top, ax + 1 + out, y + 2, tone)
        c.Rect(ax + out, top - 2, ax + 1 + out, top - 1, LIT_FACE)
        if flag is not None:
            pole = ax + 1 + out
            c.Rect(pole, top - 8, pole, top - 3, POLE)
            c.Rect(pole + 1, top - 8, pole + 4, top - 6, flag)
    for px, py in mine:
        for nx in (px - 1, px + 1):
            if (nx, py) not in mine and c.Get(nx, py) == tone:
                c.Set(nx, py, 0)
    house.Sprite(c, x, y, rows, palette)


# Rows back to front: (tone, spectators as (left pixel, top pixel, options)).
# The back row stands in the dark to the right of the board, each head over a
# gap in the front row and clear of the masts; the spacing is picked by hand
# so that neither row marches in step.
ROWS = [(1, [(33, 15, {}), (45, 14, dict(arm="r", flag=10, lit=True)), (55, 15, dict(arm="r", flag=12)),
             (74, 14, {})]),
        (8, [(-2, 22, {}), (8, 23, dict(lit=True)), (18, 22, dict(slight=True)), (28, 22, {}),
             (39, 23, dict(lit=True)), (50, 22, dict(slight=True)), (62, 23, dict(lit=True)), (72, 22, {})])]


def Crowd(c):
    """The stands: a dark back row behind a lighter front row, leaning on the
    barrier under the board."""
    for tone, people in ROWS:
        for x, y, options in people:
            Spectator(c, x, y, tone, **options)
    c.Rect(0, 32, 79, 32, 7)  # the barrier


def Draw():
    c = Canvas(0)
    # Floodlight masts with their lamps.
    for mx in (45, 74):
        c.Rect(mx, 4, mx, 24, 8)
        c.Rect(mx - 4, 4, mx + 4, 5, 8)
        for lx in range(mx - 3, mx + 4, 2):
            c.Rect(lx, 2, lx, 3, 15)
    Crowd(c)
    # The court: a dark blue floor, white lines, paddles and a ball in flight.
    for y in range(33, 50):
        for x in range(80):
            c.Set(x, y, 1)
    c.Rect(2, 34, 77, 34, 15)
    c.Rect(2, 49, 77, 49, 7)
    c.Rect(5, 38, 6, 44, 10)
    c.Rect(72, 40, 73, 46, 12)
    house.Ball(c, 60, 37)
    for row in range(19, 25):  # the net, one dash a row
        c.Cell(40, row, "\u2590", 9, 1)
    # The ball's trail: evenly spaced marks fading away from the ball.
    for i, (col, row, fg) in enumerate(((57, 20, 11), (53, 21, 3), (49, 21, 3), (45, 22, 8))):
        c.Cell(col, row, "\u2580" if i % 2 == 0 else "\u2584", fg, 1)
    return c


def Make():
    c = Draw()
    screen = c.ToScreen("board", "pictures/10.finish")
    x0, y0, x1, y1 = PANEL
    # A bevelled frame round the board, and its shadow on the stands.
    for col in range(x0 - 1, x1 + 2):
        screen.Put(col, y0 - 1, "\u2584", 15 if col < x1 + 1 else 8, 0)
        screen.Put(col, y1 + 1, "\u2580", 8, 0)
    for row in range(y0, y1 + 1):
        screen.Put(x0 - 1, row, "\u2590", 15, 0)
        screen.Put(x1 + 1, row, "\u258c", 8, 0)
    for row in range(y0, y1 + 1):
        for col in range(x0, x1 + 1):
            screen.Put(col, row, " ", 7, 7)
    # A sign over the board.
    screen.Text(x0 + 3, 2, " \u25a0 T E X T R A L L Y   A R E N A \u25a0 ", 14, 0)
    screen.Put(x0 + 3, 2, " ", 7, 0)
    screen.Canonical()
    problems = cells.Check(screen, "10")
    for row in range(y0, y1 + 1):
        problems += cells.CheckBlank(screen, "10", x0, row, x1 - x0 + 1, 7, "board")
    for p in problems:
        print(p)
    sources.WritePicture(10, "The arena's message board", screen,
                         ["The match's message board: round and match results and the quit",
                         "question are written on the grey board, columns 4-35, rows 4-10."])
    sources.Preview(screen, "10-board")
    screen.Text(5, 6, "The Computer Wins This Round!", 15, 7)
    screen.Text(9, 8, "Prepare For Round 2", 15, 7)
    sources.Preview(screen, "10-board-in-use")

