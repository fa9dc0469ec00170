"""Wavecut, the fifth opponent: a surfer-swordsman riding his board away from
a curling wave at sunset, his cutlass raised.

A calm sky in two flat zones (black over dusk magenta) and a low sun on the
horizon; the wave is one cel-shaded shape with a single foam lip; the rider
and his board are placed by hand, pixel by pixel, lit from the sun's side."""

import portrait
from canvas import Canvas

HORIZON = 24

# The rider and his board, pixel by pixel (top-left at RIDER_AT): one light
# from the sun on the left, so every form has a light-red edge on that side,
# brown in the middle and a black cut on the far side; red board shorts with
# one fold; the hair and the bandana's tails streaming back in the wind.
RIDER_AT = (8, 0)
RIDER = [
    "............KWK...........KKKKKK..........................",  # 0
    "............KWBK.........KYYYYYYKKK.......................",  # 1
    "............KWBK.......KYYYYYYYYYYYKKK....................",  # 2
    ".............KWBK......KYYYYYYYYYYYYYYKK..................",  # 3
    ".............KWBK......KGGGGGGGGgKYYYYYYYK................",  # 4
    "..............KWBK.....KGGGGGGGGgKKKYYYYYYYK..............",  # 5
    "..............KWBK......KLKKSKKSKGGGKK...KYYYK............",  # 6
    ".............KKWBKK.....KLPWSPWSSKGGGGK...................",  # 7
    "...........KYYYYYYSK....KLLSKSSSSKKKKK....................",  # 8
    "............KLSSSSK.....KLKWWWKSK.........................",  # 9
    "............KLLLLSK......KLSSSSKK.........................",  # 10
    "............KLSSSSK.......KLSSK...........................",  # 11
    "............KKLSSKK...KKKKKLSSKKKKKK......................",  # 12
    ".............KLSSK..KKLLLLLSSSSSSSSSSSKK..................",  # 13
    ".............KLSSKKKLLLLLSSSSSSSSSSSSSSKK.................",  # 14
    ".............KLSSKKKLLLLLSSSSSSSSSSSSSSKK.................",  # 15
    ".............KLSSLLLLLLLLLSSSSSSSSSKSSSSSKKK..............",  # 16
    ".............KLSSSSSSKLLLLLSSSSSSKKKLLSSSSSSKK.KK.........",  # 17
    ".............KSSSSSSSKLLLLLSSSSSKK..KKSSSSSSSSKLLKKKK.....",  # 18
    ".............KKKKKKKKKLLLLSSSKKKK.....KKKSSSSSSLSKLLLK....",  # 19
    "......................KLLSSSSSSKK........KKKSSSSSSSSSK....",  # 20
    ".......................KLSSSKSSKK........KKKKSSSSKKKK.....",  # 21
    ".......................KLSSSSSSKK...........KKKKK.........",  # 22
    ".......................KKKKKKKKKK.........................",  # 23
    "......................KLLRRRRRRRRRK.......................",  # 24
    "......................KLRRRRRRRRRRK.......................",  # 25
    ".....................KLLRRRKRRRRRRK.......................",  # 26
    ".....................KLRRRRRKRRRRRK.......................",  # 27
    "....................KLLRRRRRKKRRRRRK......................",  # 28
    "...................KKLLSSSSKKKKSSSSSKK....................",  # 29
    ".................KKLLSSSSSKK..KKSSSSSSKK..................",  # 30
    "...............KLLLSSSSKK......KKSSSSSK...................",  # 31
    "...............KLSSSSKK.........KKSSSSK...................",  # 32
    "................KLSSSK...........KLSSSSK..................",  # 33
    "..........KKKLLLSSSSK............KLLSSSSSK................",  # 34
    ".....KKKKLLLLSSSSSSSKKKKKKKKKKKKKLLSSSSSSSKKKKKKKKK.......",  # 35
    "...KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYKK......",  # 36
    "....KKSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSKK......",  # 37
    "......KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK........",  # 38
    "..........................................................",  # 39
]
RIDER_COLOURS = {"K": 0, "L": 12, "S": 6, "Y": 14, "G": 10, "g": 2, "W": 15, "P": 0, "B": 7, "R": 4}


def Sprite(c, at, rows, colours):
    x0, y0 = at
    for dy, line in enumerate(rows):
        for dx, ch in enumerate(line):
            if ch != ".":
                c.Set(x0 + dx, y0 + dy, colours[ch])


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
    for x, y in ((52, 12), (50, 8), (54, 4)):             # spray, whole cells
        c.Rect(x, y, x, y + 1, 15)

    Sprite(c, RIDER_AT, RIDER, RIDER_COLOURS)

    OneBrightPerCell(c)
    portrait.Nameplate(c, "Wavecut", [15, 11, 3], 0)
    return c


def Make():
    portrait.Finish(Draw(), "wavecut", 16, "Wavecut", 9,
                    ["Fifth of the ten: a surfer-swordsman riding away from a wave at sunset."])
