"""The match's message board: a floodlit arena at night, the crowd in the
stands, a rally on the court, and the grey board the game writes on."""

import cells
import house
import sources
from canvas import Canvas, Ramp

PANEL = (4, 4, 35, 10)  # columns 4-35, rows 4-10: the game's texts go here


def Draw():
    c = Canvas(0)
    house.Bands(c, Ramp(0, "1/0:1", "1/0:2"), 8)
    # Floodlight masts with their lamps and beams.
    for mx in (46, 74):
        c.Rect(mx, 4, mx, 27, 8)
        c.Rect(mx - 4, 4, mx + 4, 5, 8)
        for lx in range(mx - 3, mx + 4, 2):
            c.Rect(lx, 2, lx, 3, 15)
        c.Veil(mx, 8, 6, 4, 7, 1)
    # Stands: tiers of spectators, a sea of heads in the dark.
    for y in range(16, 31):
        tier = (y - 16) // 3
        for x in range(80):
            if y % 3 == 0:
                c.Set(x, y, 0 if tier % 2 else 1)
            else:
                k = (x * 37 + y * 91 + tier * 13) % 17
                col = (14, 6, 4, 6, 5, 15, 3, 6)[k % 8] if k < 8 else (8 if k % 3 == 0 else 0)
                c.Set(x, y, col if (x + y) % 2 == 0 else (6 if k % 5 == 0 else 0))
    c.Rect(0, 31, 79, 31, 7)  # the barrier
    c.Rect(0, 32, 79, 32, 8)
    # The court: a dark blue floor, white lines, paddles and a ball in flight.
    for y in range(33, 50):
        for x in range(80):
            c.Set(x, y, 1)
    c.Rect(2, 34, 77, 34, 15)
    c.Rect(2, 49, 77, 49, 7)
    c.Rect(39, 35, 40, 48, lambda x, y: 9 if y % 3 else 1)
    c.Rect(5, 38, 6, 44, 10)
    c.Rect(72, 40, 73, 46, 12)
    for i in range(10):  # the ball and its fading trail
        x, y = 60 - i * 3.2, 38 + i * 0.8
        c.Set(x, y, (15, 15, 11, 11, 3, 3, 9, 9, 1, 1)[i])
    c.Rect(60, 37, 61, 38, 15)
    return c


def Make():
    c = Draw()
    screen = c.ToScreen("board")
    x0, y0, x1, y1 = PANEL
    # A bevelled frame round the board, and its shadow on the stands.
    for col in range(x0 - 1, x1 + 2):
        screen.Put(col, y0 - 1, "\u2584", 15 if col < x1 + 1 else 8, 0)
        screen.Put(col, y1 + 1, "\u2580", 8, 0)
    for row in range(y0, y1 + 1):
        screen.Put(x0 - 1, row, "\u2590", 15, 0)
        screen.Put(x1 + 1, row, "\u258c", 8, 0)
        screen.Put(x1 + 2, row + 1, "\u2591", 8, 0)
    for col in range(x0 + 1, x1 + 3):
        screen.Put(col, y1 + 2, "\u2591", 8, 0)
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

