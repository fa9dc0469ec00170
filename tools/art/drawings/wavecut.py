"""Wavecut, the fifth opponent: a surfer-swordsman riding his board away from
a curling wave at sunset, his cutlass raised.

A calm sky in two flat zones (black over dusk magenta) and a low sun on the
horizon; the wave is one cel-shaded shape with a single foam lip; the face is
placed by hand, lit from the upper left like everything else."""

import math

import portrait
from canvas import Canvas, Mix

K, SKIN_SHADOW, RED_SHADOW = 0, Mix(6, 0, 2), Mix(4, 0, 2)
SKIN = (SKIN_SHADOW, 6, 12)   # shadow, mid, lit
SHORTS = (RED_SHADOW, 4, 12)
STEEL = (8, 7, 15)
HORIZON = 24

# The head, hair and bandana, pixel by pixel (top-left at HEAD_AT).
HEAD_AT = (29, 4)
HEAD = [
    "......KKKKKK........",
    "....KKYYYYYYKK......",
    "...KYYWWWWYYYYKKK...",
    "..KYYYWWWWYYYYYYYKK.",
    "..KGGGGGGGGgggKYYYYK",
    "..KGGGGGGGGgggKHYYYK",
    "..KLLLLMMMMMDDKHHYYYK",
    "..KLLLMMMMMMDDKKHHYK.",
    "..KLKKKMMKKKDDK..KK..",
    "..KLEPMMMEPMDDK......",
    "..KLLMMMMMMDDDK......",
    "..KLMMMMMMMDDDK......",
    "...KLMMLDMMDDK.......",
    "...KLMMLDMMDDK.......",
    "...KMWWWWWWDDK.......",
    "....KRRRRRRDK........",
    "....KMMMMMDDK........",
    ".....KKKKKKK.........",
]
HEAD_COLOURS = {"K": 0, "Y": 14, "W": 15, "H": 6, "G": 10, "g": 2, "L": 12, "M": 6, "D": SKIN_SHADOW,
                "E": 15, "P": 0, "R": 4}


def Sprite(c, at, rows, colours):
    x0, y0 = at
    for dy, line in enumerate(rows):
        for dx, ch in enumerate(line):
            if ch != ".":
                c.Set(x0 + dx, y0 + dy, colours[ch])


def Tube(c, pts, width, ramp, outline=True):
    """A limb along pts, cel-shaded: shadow, mid, and a lit stripe on the side
    facing the light."""
    segs = list(zip(pts, pts[1:]))
    if outline:
        for (x0, y0), (x1, y1) in segs:
            c.Line(x0, y0, x1, y1, K, width=width + 2)
    for (x0, y0), (x1, y1) in segs:
        c.Line(x0, y0, x1, y1, ramp[0], width=width)
    for (x0, y0), (x1, y1) in segs:
        ln = math.hypot(x1 - x0, y1 - y0) or 1.0
        px, py = -(y1 - y0) / ln, (x1 - x0) / ln
        if px * -0.55 + py * -0.65 < 0:
            px, py = -px, -py
        o = width * 0.18
        c.Line(x0 + px * o, y0 + py * o, x1 + px * o, y1 + py * o, ramp[1], width=width * 0.7)
        o = width * 0.36
        c.Line(x0 + px * o, y0 + py * o, x1 + px * o, y1 + py * o, ramp[2], width=1.0)


def OneBrightPerCell(c, order=(15, 14, 12, 11, 10, 8)):
    """Where a cell's two pixels are different bright colours (the foam on the
    lit water, a strand of hair on the foam), the one first in order fills it."""
    for y in range(0, 50, 2):
        for x in range(80):
            t, b = c.px[y][x], c.px[y + 1][x]
            if isinstance(t, int) and isinstance(b, int) and t != b and t >= 8 and b >= 8:
                c.px[y][x] = c.px[y + 1][x] = min((t, b), key=order.index)


def WaveTop(x):
    """The wave's face rises to the right of the rider to a crest."""
    if x < 45:
        return None
    return max(5.0, HORIZON - 19.0 * ((x - 45) / 21.0) ** 0.75)


def Draw():
    c = Canvas(0)
    # The sky: black, then one flat dusk band down to the horizon.
    c.Rect(0, 14, 79, HORIZON - 1, 5)
    # The low sun on the horizon, yellow with a light-red foot.
    c.Ellipse(18, HORIZON, 7.5, 6.5, lambda x, y: 14 if y < 20 else 12)
    c.Rect(0, HORIZON, 79, 39, 1)  # the sea
    for y, x0, x1 in ((26, 13, 23), (28, 15, 21), (30, 16, 20), (32, 17, 19)):  # the sun's road on the water
        c.Rect(x0, y, x1, y, 12 if y > 26 else 14)

    # The wave: one wall of cyan, a lit band under the crest, the lip thrown
    # forward over the rider's back, a dark hollow under it.
    for x in range(45, 80):
        top = WaveTop(x)
        for y in range(int(math.ceil(top)), 40):
            c.Set(x, y, 11 if y < top + 3 else 3 if y < 34 else 1)
    # The barrel: a dark crescent under the lip, opening to the left.
    c.Poly([(51, 13), (53, 9), (57, 6.5), (63, 6), (63, 11), (60, 14), (56, 16), (52, 16)], 1)
    lip = [(79, 4.5), (68, 4.5), (62, 4.8), (58, 5.6), (55, 7.2), (53, 9.2), (52, 11.5), (52.2, 13)]
    for (x0, y0), (x1, y1) in zip(lip, lip[1:]):  # the lip thrown over, thick at the crest, thin at its tip
        w = 1.6 + 2.4 * min(1.0, (x0 - 52) / 14.0)
        c.Line(x0, y0 + w * 0.3, x1, y1 + w * 0.3, 11, width=w)
    for (x0, y0), (x1, y1) in zip(lip, lip[1:]):  # its foam: one white edge along the top
        c.Line(x0 - 0.3, y0 - 0.8, x1 - 0.3, y1 - 0.8, 15)
    for x in range(68, 80):
        c.Set(x, 4, 15)

    # The board: one long lens, yellow deck, brown rail, the nose to the left.
    def Board(x, y):
        t = (x - 12) / 48.0
        if not 0 <= t <= 1:
            return None
        mid = 37.6 - 4.0 * t
        half = 1.9 * math.sin(math.pi * min(1.0, t * 1.15)) ** 0.6
        if abs(y - mid) > half:
            return None
        return 14 if y < mid + 0.2 else 6
    c.Rect(8, 30, 64, 39, lambda x, y: 0 if Board(x, y) is None and any(
        Board(x + a, y + b) for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1))) else None)
    c.Rect(8, 30, 64, 39, Board)

    # Legs bent over the board, red shorts.
    Tube(c, [(33, 31), (28, 33), (25, 36)], 4.0, SKIN)
    Tube(c, [(40, 31), (45, 33), (47, 35)], 4.0, SKIN)
    c.Rect(23, 36, 28, 36, K)
    c.Rect(45, 35, 50, 35, K)
    c.Poly([(29.5, 27), (43.5, 27), (45, 32), (38, 33), (36.5, 31), (35, 33), (28, 32)],
           lambda x, y: SHORTS[2] if x < 32 else SHORTS[1] if x < 41 else SHORTS[0])

    # The torso, lit on the left.
    c.Poly([(26.5, 20.5), (45.5, 20.5), (43.5, 28), (29.5, 28)], K)
    c.Poly([(27.5, 21.5), (44.5, 21.5), (42.5, 27.5), (30.5, 27.5)],
           lambda x, y: SKIN[2] if x < 29.5 + (y - 21) * 0.3 else SKIN[1] if x < 40 else SKIN[0])
    c.Line(36, 24, 37, 24, 6)
    # The balancing arm out over the wave; the sword arm raised.
    Tube(c, [(44, 22), (50, 25), (55, 23)], 3.4, SKIN)
    Tube(c, [(28, 22), (23, 19), (22, 13)], 3.4, SKIN)
    # The cutlass: a curved blade up from the fist, a brass guard.
    blade = [(22.0 + 4.5 * (i / 10.0) ** 1.6, 11.0 - 10.0 * i / 10.0) for i in range(11)]
    for (x0, y0), (x1, y1) in zip(blade, blade[1:]):
        c.Line(x0, y0, x1, y1, K, width=3.4)
    for (x0, y0), (x1, y1) in zip(blade, blade[1:]):
        c.Line(x0, y0, x1, y1, 7, width=1.8)
    for x, y in blade[:-1]:
        c.Set(x - 1, y, 15)
    c.Rect(19, 12, 25, 12, 14)
    c.Rect(20, 13, 24, 13, 6)
    c.Rect(21, 13, 23, 15, 6)

    # The head last, over the neck.
    c.Rect(34, 21, 38, 22, lambda x, y: 6 if x < 37 else SKIN_SHADOW)
    Sprite(c, HEAD_AT, HEAD, HEAD_COLOURS)
    for i, (x1, y1) in enumerate(((55, 6), (54, 10), (52, 14))):  # hair streaming back in the wind
        x0, y0 = 47, 7 + 2 * i
        c.Line(x0, y0, x1, y1, K, width=2.6)
        c.Line(x0, y0, x1, y1, 14 if i < 2 else 6, width=1.2)

    OneBrightPerCell(c)
    portrait.Nameplate(c, "Wavecut", [15, 11, 3], 0)
    return c


def Make():
    portrait.Finish(Draw(), "wavecut", 16, "Wavecut", 9,
                    ["Fifth of the ten: a surfer-swordsman riding away from a wave at sunset."])
