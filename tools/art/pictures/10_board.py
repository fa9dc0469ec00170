"""The match's message board: a floodlit arena at night, the crowd in the
stands, a rally on the court, and the grey board the game writes on."""

import cells
import house
import sources
from canvas import Canvas

PANEL = (4, 4, 35, 10)  # columns 4-35, rows 4-10: the game's texts go here


# The spectators as silhouettes drawn on a grid of half cells across and
# half cells down, so that a head can be narrower than its shoulders: a head
# one cell and two halves wide on sloping shoulders five cells wide. 'h' is the figure's tone, 'f' a lit face or hand, 'F' a
# flag's cloth, '.' leaves what is behind. Every head and shoulder starts on a
# cell row, so each cell holds at most one split into two colours.
PERSON = ["..........",
          "..........",
          "...hhhh...",
          "...hhhh...",
          "..hhhhhh..",
          "hhhhhhhhhh",
          "hhhhhhhhhh",
          "hhhhhhhhhh"]
FACE = ["..........",
        "..........",
        "...ffff...",
        "...ffff...",
        "..hhhhhh..",
        "hhhhhhhhhh",
        "hhhhhhhhhh",
        "hhhhhhhhhh"]
ARM = ["..........",  # an arm raised on the left, a half cell clear of the head
       "ff........",
       "hh........",
       "hh........",
       "hh.hhhh...",
       "hh.hhhh...",
       "hhhhhhhh..",
       "hhhhhhhhhh",
       "hhhhhhhhhh",
       "hhhhhhhhhh"]
FLAG = [".........hFFFF",  # a flag waved on the right, its pole held up
        ".........hFFFF",
        ".........h....",
        ".........h....",
        ".........h....",
        ".........h....",
        "...hhhh..h....",
        "...hhhh..h....",
        "..hhhhhhhh....",
        "hhhhhhhhhh....",
        "hhhhhhhhhh....",
        "hhhhhhhhhh...."]
# kind: (rows, half rows above the head)
KINDS = {"p": (PERSON, 0), "f": (FACE, 0), "a": (ARM, 2), "g": (FLAG, 4), "r": (FLAG, 4)}
CLOTH = {"g": 10, "r": 12}

# Two tiers, back to front: (tone, cell row of the heads, spectators as
# (column of the crown, rise in cells, kind)). The far tier is dark blue
# against the night, the near one dark grey against the far one; each stands
# between the heads of the other, and the gaps are picked by hand so that
# neither row marches in step.
TIERS = [(1, 10, [(38, 0, "p"), (43, 0, "p"), (48, 0, "p"), (52, 0, "f"), (57, 0, "p"), (62, 0, "a"),
                  (67, 0, "p"), (71, 0, "r"), (76, 0, "p")]),
         (8, 13, [(2, 0, "p"), (7, 0, "f"), (12, 0, "p"), (17, 0, "p"), (22, 0, "p"), (27, 0, "p"),
                  (31, 0, "f"), (36, 0, "p"), (41, 0, "p"), (45, 0, "g"), (50, 0, "p"), (55, 0, "f"),
                  (60, 0, "a"), (65, 0, "p"), (69, 0, "f"), (74, 0, "p"), (79, 0, "p")])]
LIT_FACE = 6
GLYPH = {(True, True, True, True): "\u2588", (True, True, False, False): "\u2580",
         (False, False, True, True): "\u2584", (True, False, True, False): "\u258c",
         (False, True, False, True): "\u2590"}


def Crowd(c):
    """The stands: three tiers of spectators, each in front of the one
    behind it, one quiet dark mass under the board. Drawn on half cells and
    laid on the canvas as cells."""
    half = {}  # (u, v) half-cell position -> colour
    depth = {}  # (u, v) -> which figure, counted from the back
    for tone, row, people in TIERS:
        for col, rise, kind in people:
            figure = len(depth) and max(depth.values()) + 1
            rows, above = KINDS[kind]
            palette = {"h": tone, "f": LIT_FACE, "F": CLOTH.get(kind, tone)}
            u0 = 2 * (col - 1) - 4  # the crown is the figure's column
            v0 = 2 * (row - 1 - rise) - 2 - above
            for dv, line in enumerate(rows):
                for du, ch in enumerate(line):
                    if ch != ".":
                        half[(u0 + du, v0 + dv)] = palette[ch]
                        depth[(u0 + du, v0 + dv)] = figure
    cols = {(u // 2, v // 2) for (u, v) in half}
    for col, row in cols:
        if not (0 <= col < 80 and 0 <= row < 25):
            continue
        spots = [(u, v) for v in (2 * row, 2 * row + 1) for u in (2 * col, 2 * col + 1)]
        quads = [half.get(p, c.Get(col, p[1])) for p in spots]
        if len(set(quads)) > 2:
            # Where a figure's edge crosses two colours behind it, the half
            # cells it leaves take the commoner of them (a figure before night).
            front = max(depth.get(p, -1) for p in spots)
            rest = [q for p, q in zip(spots, quads) if depth.get(p, -1) != front]
            fill = max(rest, key=lambda k: (rest.count(k), k != 0))
            quads = [q if depth.get(p, -1) == front else fill for p, q in zip(spots, quads)]
        colours = sorted(set(quads), key=lambda k: k > 7)
        if len(colours) == 1:
            c.Rect(col, 2 * row, col, 2 * row + 1, colours[0])
            continue
        bg, fg = colours[0], colours[-1]
        glyph = GLYPH.get(tuple(q == fg for q in quads))
        if len(colours) != 2 or bg > 7 or glyph is None:
            raise ValueError("crowd: column %d, row %d cannot hold %s" % (col + 1, row + 1, quads))
        c.Cell(col + 1, row + 1, glyph, fg, bg)
    c.Rect(0, 30, 79, 30, TIERS[-1][0])
    c.Rect(0, 31, 79, 31, 7)  # the barrier


def Draw():
    c = Canvas(0)
    # Floodlight masts with their lamps.
    for mx in (46, 74):
        c.Rect(mx, 4, mx, 19, 8)
        c.Rect(mx - 4, 4, mx + 4, 5, 8)
        for lx in range(mx - 3, mx + 4, 2):
            c.Rect(lx, 2, lx, 3, 15)
    Crowd(c)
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

