"""The match's message board: a floodlit arena at night, the crowd in the
stands, a rally on the court, and the grey board the game writes on."""

import cells
import house
import sources
from canvas import Canvas

PANEL = (4, 4, 35, 10)  # columns 4-35, rows 4-10: the game's texts go here


# Three tiers of spectators, back to front: (top pixel row, first head,
# gaps between neighbours). A head two pixels square on shoulders four wide;
# the gaps are picked by hand so that the heads never march in step, and
# every tier is the same two colours, brown faces over blue shirts, so the
# stands stay one quiet mass below the board.
TIERS = [(16, 38, (5, 4, 6, 5, 4, 7, 5)),
         (21, 1, (5, 6, 4, 5, 7, 4, 5, 6, 4)),
         (25, 3, (6, 4, 5, 7, 5, 4, 6, 5, 4, 6))]
FACE, SHIRT = 6, 1


def Crowd(c):
    """The stands as rows of heads and shoulders, with a banner held up in the
    back tier."""
    c.Rect(0, 14, 79, 30, 0)
    # The banner: a yellow flag on a brown pole behind the back tier.
    c.Rect(57, 12, 57, 18, 6)
    c.Rect(58, 12, 63, 15, 14)
    for top, x, gaps in TIERS:
        c.Rect(0, top + 1, 79, top + 3, 0)
        i = 0
        while x < 80:
            c.Rect(x, top + 3, x + 1, top + 3, SHIRT)  # sloping shoulders
            c.Rect(x - 1, top + 4, x + 2, top + 5, SHIRT)
            c.Rect(x, top + 1, x + 1, top + 2, FACE)
            x += gaps[i % len(gaps)]
            i += 1
    c.Rect(57, 15, 57, 19, 6)  # the banner's pole, held in the back tier
    c.Rect(0, 30, 79, 30, 0)


def Draw():
    c = Canvas(0)
    # Floodlight masts with their lamps.
    for mx in (46, 74):
        c.Rect(mx, 4, mx, 27, 8)
        c.Rect(mx - 4, 4, mx + 4, 5, 8)
        for lx in range(mx - 3, mx + 4, 2):
            c.Rect(lx, 2, lx, 3, 15)
    Crowd(c)
    c.Rect(0, 31, 79, 31, 7)  # the barrier
    c.Rect(0, 32, 79, 32, 8)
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

