"""Lettering on the half-block canvas: the big TEXTRALLY logo face (twelve
pixels high, two-pixel strokes, so every bar fills whole cell rows) and a small
face five pixels high for headings.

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
        rows = BIG[ch]
        for ry, line in enumerate(rows):
            for rx, bit in enumerate(line):
                if bit == "#":
                    mask.add((cx + rx, y + ry))
        cx += len(rows[0])
        if i + 1 < len(text):
            cx += kern.get(ch + text[i + 1], gap)
    return mask, cx


def BigWidth(text, kern=KERN, gap=2):
    _, right = BigMask(text, 0, 0, kern, gap)
    return right


def Paint(canvas, mask, y, bands, depth=()):
    """Fills the mask one colour per cell row from y (bands[k] for cell row k)
    and extrudes it: depth[i] is the colour of the copy offset i+1 pixels down
    and to the right (the darker steps last)."""
    for i in range(len(depth) - 1, -1, -1):
        d = i + 1
        for (px, py) in mask:
            q = (px + d, py + d)
            if q not in mask:
                canvas.Set(q[0], q[1], depth[i])
    for (px, py) in mask:
        canvas.Set(px, py, bands[min(len(bands) - 1, (py - y) // 2)])


SMALL = {
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "B": ["##.", "#.#", "##.", "#.#", "##."],
    "C": [".##", "#..", "#..", "#..", ".##"],
    "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "E": ["###", "#..", "##.", "#..", "###"],
    "F": ["###", "#..", "##.", "#..", "#.."],
    "G": [".##", "#..", "#.#", "#.#", ".##"],
    "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "J": ["..#", "..#", "..#", "#.#", ".#."],
    "K": ["#.#", "#.#", "##.", "#.#", "#.#"],
    "L": ["#..", "#..", "#..", "#..", "###"],
    "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
    "O": [".#.", "#.#", "#.#", "#.#", ".#."],
    "P": ["##.", "#.#", "##.", "#..", "#.."],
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
    " ": ["..", "..", "..", "..", ".."],
}


def SmallMask(text, x, y, gap=1):
    mask = set()
    cx = x
    for ch in text.upper():
        rows = SMALL[ch]
        for ry, line in enumerate(rows):
            for rx, bit in enumerate(line):
                if bit == "#":
                    mask.add((cx + rx, y + ry))
        cx += len(rows[0]) + gap
    return mask, cx - gap


def SmallWidth(text, gap=1):
    return SmallMask(text, 0, 0, gap)[1]
