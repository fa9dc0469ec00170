"""The house style the pictures share: the palette, the night sky, stars,
the chrome TEXTRALLY logo, the court pieces (walls, paddles, the ball) and
the menu's grey panel.

House palette: deep blue night (0/1 with shades of 1), chrome lettering in
white, light cyan and cyan with a blue side, the game's own colours for the
court (walls blue, paddles light blue, ball yellow) and yellow as the accent."""

import lettering
from canvas import Ramp, Under

# The logo's face, one colour per pixel row of the twelve (cell rows stay
# whole: white, white, light cyan, light cyan, cyan, cyan), and its
# extrusion to the lower right: a blue side, then a black edge.
LOGO_ROWS = [15, 15, 15, 15, 11, 11, 11, 11, 3, 3, 3, 3]
LOGO_DEPTH = [1, 0]

PADDLE = Ramp(1, 9, 9, 11, 15)  # the default paddle colour, light blue, lit from the left
SKY_STEPS = Ramp(0, "1/0:1", "1/0:2", "1/0:3", 1)


def Fill(c, row0, row1, value):
    """Whole cell rows row0..row1 (1-based) of one pixel value."""
    for row in range(row0 - 1, row1):
        for x in range(80):
            c.px[2 * row][x] = c.px[2 * row + 1][x] = value


def Sky(c, steps, first=1):
    """Night sky from row `first`: steps[k] cell rows of black, then of
    \u2591, \u2592 and \u2593 of blue, then solid blue."""
    row = first
    for value, n in zip(SKY_STEPS, steps):
        if n:
            Fill(c, row, row + n - 1, value)
        row += n
    return row


def Stars(c, spots):
    """Stars as cells: '.' a dim dot, '+' a bright one, '*' a small square."""
    for col, row, kind in spots:
        glyph, fg = {".": ("\u00b7", 8), "+": ("\u00b7", 15), "*": ("\u25a0", 9)}[kind]
        if fg == 8 and Under(c, col, row) != 0:
            fg = 9
        c.Cell(col, row, glyph, fg, Under(c, col, row))


def Logo(c, text, y, x=None, rows=LOGO_ROWS, depth=LOGO_DEPTH, kern=None):
    """The big letters with their extrusion, centred unless x is given.
    Returns (x, width) in pixels, extrusion included."""
    kern = lettering.KERN if kern is None else kern
    x, right = Letter(c, lettering.BIG, text.upper(), y, x, rows, depth, kern=kern)
    return x, right - x + len(depth)


def Letter(c, face, text, y, x=None, rows=LOGO_ROWS, depth=LOGO_DEPTH, gap=2, kern=None,
           span=(0, 80), colours=None):
    """Lettering with the logo's extrusion to the lower right, centred in the
    pixel span unless x is given. colours, when given, is one row list per
    letter (each letter its own hue). Returns (x, right edge)."""
    if x is None:
        _, right = lettering.Mask(face, text, 0, 0, gap, kern)
        x = span[0] + (span[1] - span[0] - right - len(depth)) // 2
    mask, right = lettering.Mask(face, text, x, y, gap, kern)
    # colours as (rows, depth) pairs give each letter its own extrusion too
    perLetter = colours is not None and isinstance(colours[0], tuple)
    owner = {}
    if perLetter:
        cx = x
        for i, ch in enumerate(text):
            w = len(face[ch][0])
            for (px, py) in mask:
                if cx <= px < cx + w:
                    owner[(px, py)] = i
            cx += w + (kern or {}).get(text[i:i + 2], gap)
    for i in range(len(depth) - 1, -1, -1):
        for (px, py) in mask:
            q = (px + i + 1, py + i + 1)
            # a gap one pixel wide between two strokes stays black: filled
            # with the side it would close the letter up (the arms of a K)
            if q not in mask and (q[0] + 1, q[1]) not in mask:
                c.Set(q[0], q[1], colours[owner[(px, py)]][1][i] if perLetter else depth[i])
    if perLetter:
        colours = [rows_ for rows_, _ in colours]
    if colours is None:
        for (px, py) in mask:
            c.Set(px, py, rows[min(len(rows) - 1, py - y)])
    else:
        cx = x
        for i, ch in enumerate(text):
            w = len(face[ch][0])
            band = colours[i % len(colours)]
            for (px, py) in mask:
                if cx <= px < cx + w:
                    c.Set(px, py, band[min(len(band) - 1, py - y)])
            cx += w + (kern or {}).get(text[i:i + 2], gap)
    return x, right


def Wall(c, x0, x1, y):
    """A wall two pixels high from its top pixel y: a light edge over the
    game's blue."""
    c.Rect(x0, y, x1, y, 9)
    c.Rect(x0, y + 1, x1, y + 1, 1)


def Paddle(c, x, y0, y1):
    """An upright paddle two pixels wide, lit from the upper left: a white
    cap (y0 odd puts it under a dark pixel), a light cyan lit side, a light
    blue shaded side and a blue shadow on the floor to the right."""
    c.Rect(x + 2, y0 + 2, x + 2, y1 + 1, 1)
    c.Rect(x, y0, x, y1, 11)
    c.Rect(x + 1, y0, x + 1, y1, 9)
    c.Set(x, y0, 15)
    c.Set(x + 1, y1, 1)


def Outlined(c, shape):
    """A shape of pixels {(x, y): colour} drawn with a black outline round it
    (a blade against a dark cloak, a brim against the night)."""
    for (x, y) in shape:
        for nx, ny in ((x, y - 1), (x, y + 1), (x - 1, y), (x + 1, y)):
            if (nx, ny) not in shape:
                c.Set(nx, ny, 0)
    for (x, y), colour in shape.items():
        c.Set(x, y, colour)


def Sprite(c, x, y, rows, palette):
    """Hand-placed pixels: rows of characters looked up in palette; '.' is
    left as it is."""
    for ry, line in enumerate(rows):
        for rx, ch in enumerate(line):
            if ch != ".":
                c.Set(x + rx, y + ry, palette[ch])


def PixelMap(c, art, palette):
    """A hand-drawn map placed at its origin: art is (x, y, rows), every row
    as wide as the first, so a slipped pixel shows as an error, not a skew."""
    x, y, rows = art
    for ry, line in enumerate(rows):
        assert len(line) == len(rows[0]), (ry, line)
    Sprite(c, x, y, rows, palette)


# The ball, four pixels round, lit from the upper left: white glint, yellow,
# brown on its shadow side; each cell holds one bright colour at most.
BALL_SPRITE = [".WY.",
               "YYYY",
               "YYYB",
               ".BB."]
BALL_COLOURS = {"W": 15, "Y": 14, "B": 6}


def Ball(c, x, y, sprite=BALL_SPRITE):
    """The ball with its top-left pixel at (x, y)."""
    Sprite(c, x, y, sprite, BALL_COLOURS)


def Dots(c, spots, fg=9):
    """Small stars, all alike: a dot over whatever lies beneath."""
    for col, row in spots:
        c.Cell(col, row, "\u00b7", fg, Under(c, col, row))


# The menu panel's label rows, column 71: the game writes the labels there.
LABEL_ROWS = (3, 8, 14, 20, 23)

# A full moon lit from the upper left: white on its lit rim, light grey,
# dark grey craters and limb; white and dark grey never share a cell.
MOON = ["....WWWW....",
        "..WWWWGGGG..",
        ".WWWGGGGGGG.",
        ".WWGGDDGGGG.",
        "WWGGGGGGGGGD",
        "WWGGGGGGGGGD",
        "WGGGGGGGGGGD",
        "WGGGGGDDDGGD",
        ".GGGGGGGGGD.",
        ".GGGGGGGGDD.",
        "..GGGGGGDD..",
        "....DDDD...."]


def PanelFrame(screen):
    """The grey panel at columns 63-80 without its items: a lit top edge and
    left edge and a shaded bottom edge."""
    for row in range(1, 26):
        for col in range(63, 81):
            screen.Put(col, row, " ", 7, 7)
        screen.Put(63, row, "\u258c", 15, 7)
    for col in range(64, 81):
        screen.Put(col, 1, "\u2580", 15, 7)
        screen.Put(col, 25, "\u2584", 8, 7)
    screen.Put(63, 1, "\u2588", 15, 7)
    screen.Put(63, 25, "\u258c", 15, 7)


def Panel(screen):
    """The grey panel: a lit top edge and left edge, a shaded bottom edge,
    grooves between the items and a socket before each label."""
    PanelFrame(screen)
    for row in (5, 11, 17, 21):
        for col in range(65, 80):
            screen.Put(col, row, "\u2500", 8, 7)
    for row in LABEL_ROWS:
        screen.Put(68, row, "\u25a0", 8, 7)
