"""Wavecut, the fifth opponent: a surfer-swordsman riding his board away from
a curling wave at sunset, his cutlass raised.

A calm sky in two flat zones (black over dusk magenta) and a low sun on the
horizon; the wave is one cel-shaded shape with a single foam lip; the face is
placed by hand, lit from the upper left like everything else."""

import math

import portrait
from canvas import Canvas

K, SKIN_SHADOW, RED_SHADOW = 0, 6, 4
SKIN = (6, 6, 12)   # shadow, mid, lit: solid brown, one light-red edge to the sun
SHORTS = (4, 4, 12)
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

    # The wave: a cyan face with one light band under the crest, darkening
    # into the sea at its foot; a dark-blue barrel under the lip, which curls
    # over to the left with a scalloped white foam edge and a few drops of spray.
    c.Poly([(43, 40), (47.5, 31), (52, 24.5), (56, 19.5), (58.5, 17), (55.5, 16.5), (55, 12), (57.5, 8.5),
            (63, 5.6), (71, 4.4), (80, 4.0), (80, 40)], 3)               # the wave, lip and all
    c.Ellipse(63, 13.2, 6.2, 3.8, lambda x, y: 1 if 56 <= x and y >= 9.5 else None)  # the barrel
    c.Poly([(55.5, 16.2), (59.5, 16.2), (58, 18.5), (56.5, 19.5)], 5)  # the sky through its mouth
    band = [(48.5, 31), (53, 24.5), (57, 20), (61, 17.6), (67, 16.4), (80, 15.4)]
    for (x0, y0), (x1, y1) in zip(band, band[1:]):                 # the one light band, under the barrel
        c.Line(x0, y0, x1, y1, 11, width=2.2)
    c.Poly([(43, 40), (45.5, 35), (80, 35), (80, 40)], 1)            # its foot, into the sea
    lip = [(80, 5.0), (71, 5.2), (64, 6.2), (59.5, 8.2), (57, 10.6), (56, 13.2), (56.2, 15.6)]
    for (x0, y0), (x1, y1) in zip(lip, lip[1:]):  # the lip: lit, thick at the crest, thin at its tip
        w = 1.6 + 2.2 * min(1.0, max(0.0, x0 - 56) / 14.0)
        c.Line(x0, y0 + w * 0.3, x1, y1 + w * 0.3, 11, width=w)
    for cx, cy in ((77.5, 3.8), (72.5, 3.6), (67.5, 4.2), (62.8, 5.4), (59.0, 7.4), (56.4, 10.2)):
        c.Ellipse(cx, cy, 2.3, 1.2, 15)                             # the foam, in scallops
    for x, y in ((52, 12), (50, 8), (48, 14), (53, 4)):             # spray, whole cells
        c.Rect(x, y, x, y + 1, 15)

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
    for fx, fy in ((22, 35), (45, 34)):  # bare feet flat on the deck
        c.Rect(fx, fy - 1, fx + 6, fy + 1, K)
        c.Rect(fx + 1, fy, fx + 5, fy, 6)
        c.Rect(fx + 1, fy - 1, fx + 4, fy - 1, 12)
    c.Poly([(29.5, 27), (43.5, 27), (45, 32), (38, 33), (36.5, 31), (35, 33), (28, 32)],
           lambda x, y: SHORTS[2] if x < 32 else SHORTS[1] if x < 41 else SHORTS[0])

    # The torso, lit on the left.
    c.Poly([(26.5, 20.5), (45.5, 20.5), (43.5, 28), (29.5, 28)], K)
    c.Poly([(27.5, 21.5), (44.5, 21.5), (42.5, 27.5), (30.5, 27.5)],
           lambda x, y: 12 if x < 30.5 + (y - 21) * 0.3 else 6)
    c.Rect(31, 21, 34, 21, 12)     # the lit shoulder
    c.Set(36, 26, K)               # the navel
    # The balancing arm out over the wave; the sword arm raised.
    Tube(c, [(44, 22), (50, 25.5), (55, 23)], 3.4, SKIN)
    Tube(c, [(28, 22), (23.5, 19.5), (22, 14)], 3.4, SKIN)
    for ex, ey in ((50, 25.5), (23.5, 19.5)):  # elbows
        c.Ellipse(ex, ey, 1.9, 1.7, 6)
        c.Set(ex - 1, ey - 1, 12)
    c.Poly([(54, 21), (59, 21.5), (60, 23), (57, 24.5), (54, 25)], K)   # the open hand out over the wave
    c.Poly([(55, 22), (58.5, 22.4), (58.8, 23), (56.5, 23.8), (55, 24)], 6)
    c.Rect(55, 22, 57, 22, 12)
    # The cutlass: a curved blade up from the fist, a brass guard.
    blade = [(22.0 + 4.5 * (i / 10.0) ** 1.6, 11.0 - 10.0 * i / 10.0) for i in range(11)]
    for (x0, y0), (x1, y1) in zip(blade, blade[1:]):
        c.Line(x0, y0, x1, y1, K, width=3.4)
    for (x0, y0), (x1, y1) in zip(blade, blade[1:]):
        c.Line(x0, y0, x1, y1, 7, width=1.8)
    for x, y in blade[:-1]:
        c.Set(x - 1, y, 15)
    c.Ellipse(22, 14.5, 2.8, 2.3, K)   # the fist on the grip
    c.Ellipse(22, 14.5, 1.9, 1.4, 6)
    c.Rect(21, 14, 21, 15, 12)
    c.Rect(19, 12, 25, 12, 14)
    c.Rect(20, 13, 24, 13, 6)

    # The head last, over the neck.
    c.Rect(34, 21, 38, 22, lambda x, y: 6 if x < 37 else SKIN_SHADOW)
    Sprite(c, HEAD_AT, HEAD, HEAD_COLOURS)
    for i, (x1, y1) in enumerate(((53, 7), (52, 11))):  # hair streaming back in the wind
        x0, y0 = 47, 7 + 2 * i
        c.Line(x0, y0, x1, y1, K, width=2.6)
        c.Line(x0, y0, x1, y1, 14 if i < 2 else 6, width=1.2)

    OneBrightPerCell(c)
    portrait.Nameplate(c, "Wavecut", [15, 11, 3], 0)
    return c


def Make():
    portrait.Finish(Draw(), "wavecut", 16, "Wavecut", 9,
                    ["Fifth of the ten: a surfer-swordsman riding away from a wave at sunset."])
