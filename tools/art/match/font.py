"""A small block font for the names in the portraits: letters five pixels
high, drawn on the half-block canvas with a banded fill (one colour per
cell row, so no cell needs two bright colours) and a drop shadow."""

GLYPHS = {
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


def Width(text, gap=1):
    return sum(len(GLYPHS[ch][0]) + gap for ch in text.upper()) - gap


def Draw(canvas, x, y, text, bands, shadow=None, gap=1):
    """Letters with their top-left at pixel (x, y); y should be even so the
    bands fall on cell rows. bands: colours for pixel rows 0-1, 2-3, 4."""
    mask = set()
    cx = x
    for ch in text.upper():
        rows = GLYPHS[ch]
        for ry, line in enumerate(rows):
            for rx, bit in enumerate(line):
                if bit == "#":
                    mask.add((cx + rx, y + ry))
        cx += len(rows[0]) + gap
    if shadow is not None:
        for (px, py) in mask:
            for sx, sy in ((1, 1), (1, 0), (0, 1)):
                if (px + sx, py + sy) not in mask:
                    canvas.Set(px + sx, py + sy, shadow)
    for (px, py) in mask:
        canvas.Set(px, py, bands[min(len(bands) - 1, (py - y) // 2)])
    return cx - gap
