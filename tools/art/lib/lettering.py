"""Lettering on the half-block canvas: the big TEXTRALLY logo face (twelve
pixels high, two-pixel strokes, so every bar fills whole cell rows) and a small
block face five pixels high for names and headings.

Both are filled one colour per cell row (so no cell needs two bright colours)
and cast a shadow down and to the right, away from the upper-left light."""

# Twelve rows; '#' is a letter pixel. Widths vary; kerning is given per pair.
BIG = {
    "T": ["######",
          "######",
          "..##..",
          "..##..",
          "..##..",
          "..##..",
          "..##..",
          "..##..",
          "..##..",
          "..##..",
          "..##..",
          "..##.."],
    "E": ["######",
          "######",
          "##....",
          "##....",
          "##....",
          "#####.",
          "#####.",
          "##....",
          "##....",
          "##....",
          "######",
          "######"],
    "X": ["##...##",
          "##...##",
          ".##.##.",
          ".##.##.",
          "..###..",
          "..###..",
          "..###..",
          "..###..",
          ".##.##.",
          ".##.##.",
          "##...##",
          "##...##"],
    "R": ["######.",
          "#######",
          "##...##",
          "##...##",
          "##...##",
          "#######",
          "######.",
          "##.##..",
          "##.##..",
          "##..##.",
          "##..##.",
          "##...##"],
    "A": ["..###..",
          ".#####.",
          "##...##",
          "##...##",
          "##...##",
          "#######",
          "#######",
          "##...##",
          "##...##",
          "##...##",
          "##...##",
          "##...##"],
    "L": ["##....",
          "##....",
          "##....",
          "##....",
          "##....",
          "##....",
          "##....",
          "##....",
          "##....",
          "##....",
          "######",
          "######"],
    "Y": ["##..##",
          "##..##",
          "##..##",
          ".####.",
          ".####.",
          "..##..",
          "..##..",
          "..##..",
          "..##..",
          "..##..",
          "..##..",
          "..##.."],
    "K": ["##...##",
          "##..##.",
          "##..##.",
          "##.##..",
          "##.##..",
          "####...",
          "####...",
          "##.##..",
          "##.##..",
          "##..##.",
          "##..##.",
          "##...##"],
    "Z": ["#######",
          "#######",
          "....##.",
          "....##.",
          "...##..",
          "...##..",
          "..##...",
          "..##...",
          ".##....",
          ".##....",
          "#######",
          "#######"],
    "O": [".#####.",
          "#######",
          "##...##",
          "##...##",
          "##...##",
          "##...##",
          "##...##",
          "##...##",
          "##...##",
          "##...##",
          "#######",
          ".#####."],
    "!": ["##",
          "##",
          "##",
          "##",
          "##",
          "##",
          "##",
          "##",
          "..",
          "..",
          "##",
          "##"],
}

# Gap in pixels after a letter when followed by another (default 2).
KERN = {"TE": 1, "LY": 0}


def BigMask(text, x, y, kern=KERN, gap=2):
    """Pixel set of the text with its top-left at (x, y); returns (mask, right edge)."""
    mask = set()
    cx = x
    text = text.upper()
    for i, ch in enumerate(text):
        cx = _Stamp(BIG[ch], cx, y, mask)
        if i + 1 < len(text):
            cx += kern.get(ch + text[i + 1], gap)
    return mask, cx


def _Stamp(rows, x, y, mask):
    """Adds a letter's pixels at (x, y) to the mask; returns its right edge."""
    for ry, line in enumerate(rows):
        for rx, bit in enumerate(line):
            if bit == "#":
                mask.add((x + rx, y + ry))
    return x + len(rows[0])


def BigWidth(text, kern=KERN, gap=2):
    _, right = BigMask(text, 0, 0, kern, gap)
    return right


# The small face, five pixels high.
SMALL = {
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "B": ["##.", "#.#", "##.", "#.#", "##."],
    "C": [".##", "#..", "#..", "#..", ".##"],
    "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "E": ["###", "#..", "##.", "#..", "###"],
    "F": ["###", "#..", "##.", "#..", "#.."],
    "G": [".##", "#..", "#.#", "#.#", ".##"],
    "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "I": ["#", "#", "#", "#", "#"],
    "J": ["..#", "..#", "..#", "#.#", ".#."],
    "K": ["#.#", "#.#", "##.", "#.#", "#.#"],
    "L": ["#..", "#..", "#..", "#..", "###"],
    "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
    "O": [".#.", "#.#", "#.#", "#.#", ".#."],
    "P": ["##.", "#.#", "##.", "#..", "#.."],
    "Q": [".#.", "#.#", "#.#", "##.", ".##"],
    "R": ["##.", "#.#", "##.", "#.#", "#.#"],
    "S": [".##", "#..", ".#.", "..#", "##."],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "U": ["#.#", "#.#", "#.#", "#.#", "###"],
    "V": ["#.#", "#.#", "#.#", "#.#", ".#."],
    "W": ["#...#", "#...#", "#.#.#", "##.##", "#...#"],
    "X": ["#.#", "#.#", ".#.", "#.#", "#.#"],
    "Y": ["#.#", "#.#", ".#.", ".#.", ".#."],
    "Z": ["###", "..#", ".#.", "#..", "###"],
    "!": ["#", "#", "#", ".", "#"],
    "?": ["##.", "..#", ".#.", "...", ".#."],
    " ": [".", ".", ".", ".", "."],
}


def SmallWidth(text, gap=1):
    return sum(len(SMALL[ch][0]) + gap for ch in text.upper()) - gap


def DrawSmall(canvas, x, y, text, bands, shadow=None, gap=1):
    """Letters with their top-left at pixel (x, y); y should be even so the
    bands fall on cell rows. bands: colours for pixel rows 0-1, 2-3, 4."""
    mask = set()
    cx = x
    for ch in text.upper():
        cx = _Stamp(SMALL[ch], cx, y, mask) + gap
    if shadow is not None:
        for (px, py) in mask:
            for sx, sy in ((1, 1), (1, 0), (0, 1)):
                if (px + sx, py + sy) not in mask:
                    canvas.Set(px + sx, py + sy, shadow)
    for (px, py) in mask:
        canvas.Set(px, py, bands[min(len(bands) - 1, (py - y) // 2)])
    return cx - gap
