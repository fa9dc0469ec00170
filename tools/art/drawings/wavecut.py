"""Wavecut, the fifth opponent: a surfer-swordsman riding his board away from
a curling wave at sunset, his cutlass raised.

A calm sky in two flat zones (black over dusk magenta) and a low sun on the
horizon; the wave is one cel-shaded shape with a single foam lip; the rider
and his board are placed by hand, pixel by pixel, lit from the sun's side."""

import math

import house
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
    ".............KLSSKKKLLLLLLSSSSSSSSSSSSSKK.................",  # 15
    ".............KLSSLLLLLLLLLLSSSSSSSDKSSSSSKKK..............",  # 16
    ".............KLSSSSSSKLLLLLSSSSDDKKKLLSSSSSSKK.KK.........",  # 17
    ".............KSSSSSSSKLLLLLSSSDDKK..KKSSSSSSSSKLLKKKK.....",  # 18
    ".............KKKKKKKKKLLLLSSDKKKK.....KKKSSSSSSLSKLLLK....",  # 19
    "......................KLLSSSSDDKK........KKKSSSSSSSSSK....",  # 20
    ".......................KLSSSKDDKK........KKKKSSSSKKKK.....",  # 21
    ".......................KLSSSDDDKK...........KKKKK.........",  # 22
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
RIDER_COLOURS = {"K": 0, "L": 12, "S": 6, "Y": 14, "G": 10, "g": 2, "W": 15, "P": 0, "B": 7, "R": 4, "D": 4}


def OneBrightPerCell(c, order=(15, 14, 12, 11, 10, 8)):
    """Where a cell's two pixels are different bright colours (the foam on the
    lit water, a strand of hair on the foam), the one first in order fills it."""
    for y in range(0, 50, 2):
        for x in range(80):
            t, b = c.px[y][x], c.px[y + 1][x]
            if isinstance(t, int) and isinstance(b, int) and t != b and t >= 8 and b >= 8:
                c.px[y][x] = c.px[y + 1][x] = min((t, b), key=order.index)


SUN_X, SUN_R = 18, 7.5


def Sun(c):
    """A half disc on the horizon, yellow at the top through light red to red
    where it meets the sea: the bands are arcs about a point under the horizon,
    so they follow the disc's curve."""
    for y in range(HORIZON - 9, HORIZON):
        for x in range(SUN_X - 8, SUN_X + 9):
            dx, dy = x - SUN_X, HORIZON - y - 0.5
            if (dx / SUN_R) ** 2 + (dy / 8.4) ** 2 > 1.0:
                continue
            d = math.hypot(dx, dy + 9.0)
            c.Set(x, y, 14 if d > 15.2 else 12 if d > 12.6 else 4)


CURL = (61.0, 11.0)      # the centre of the barrel
LIP_IN, LIP_OUT = 5.2, 8.6


def FaceEdge(y):
    """The left edge of the wave's face under the curl: steep under the lip,
    flattening into the sea."""
    return 44.0 + 12.0 * max(0.0, (40.0 - y) / 23.0) ** 1.6


def Wave(c):
    """The wave as one cel-shaded form: a cyan face with a light band; the lip
    rolls over the top from the right and curls down to a tip on the left, a
    white scalloped foam line along its crest; under it the barrel's dark-blue
    inside is a crescent, the face showing through its lower right."""
    cx, cy = CURL
    for y in range(0, 40):
        for x in range(40, 80):
            px, py = x + 0.5, y + 0.5
            dx, dy = px - cx, py - cy
            r = math.hypot(dx, dy)
            a = math.degrees(math.atan2(-dy, dx))
            if a < -60:
                a += 360          # 0 right, 90 up, 180 left, on round to 240 at the tip
            crest = cy - LIP_OUT + 0.3 - 0.06 * max(0.0, px - cx)
            col = None
            # The lip: a thick arc, tapering to its tip.
            taper = LIP_OUT - max(0.0, a - 150.0) / 60.0 * (LIP_OUT - LIP_IN - 1.2)
            inLip = LIP_IN <= r <= taper and 90.0 <= a <= 212.0 and px < cx
            inBarrel = r < LIP_IN and (a <= 212.0 or r < 3.0)
            back = px >= cx and py >= crest
            face = py >= cy + 4.0 and px >= FaceEdge(py)
            if not (inLip or inBarrel or back or face):
                continue
            col = 3
            if inBarrel:
                # The hollow: dark where the lip shades it, the face beyond it in the lower right.
                inner = math.hypot(px - (cx + 2.4), py - (cy + 2.6))
                col = 1 if inner > 4.4 else 3
            elif inLip:
                edge = taper - r
                scallop = 0.7 + 0.7 * (math.sin(math.radians(a) * 9.0) > 0)
                col = 15 if edge < scallop else 11 if edge < scallop + 1.6 else 3
            elif back:
                edge = py - crest
                scallop = 0.7 + 0.7 * (math.sin(math.radians(90.0 + (px - cx) * 6.7) * 9.0) > 0)
                col = 15 if edge < scallop else 11 if edge < scallop + 1.6 else 3
            if face or (back and not inLip and r > LIP_OUT):
                # The light band across the face, following its edge and
                # running on under the curl.
                fe = FaceEdge(py) if py >= cy + 4.0 else 44.0
                if py >= cy + LIP_OUT + 1.0 and (2.0 <= px - fe <= 4.5 and py >= 21.0
                                                 or 21.0 <= py <= 23.0 and px - fe > 2.0):
                    col = 11
            if py >= 35.0:
                col = 1           # the foot, into the sea
            c.Set(x, y, col)


def Draw():
    c = Canvas(0)
    # The sky: black, then one flat dusk band down to the horizon.
    c.Rect(0, 14, 79, HORIZON - 1, 5)
    Sun(c)
    c.Rect(0, HORIZON, 79, 39, 1)  # the sea
    for y, x0, x1 in ((26, 13, 23), (28, 15, 21), (30, 16, 20), (32, 17, 19)):  # the sun's road on the water
        c.Rect(x0, y, x1, y, 12 if y > 26 else 14)
    Wave(c)
    for x, y in ((50, 8), (53, 3)):             # spray off the lip, whole cells
        c.Rect(x, y, x, y + 1, 15)

    house.Sprite(c, *RIDER_AT, RIDER, RIDER_COLOURS)

    OneBrightPerCell(c)
    portrait.Nameplate(c, "Wavecut", [15, 11, 3], 0)
    return c


def Make():
    portrait.Finish(Draw(), "wavecut", 16, "Wavecut", 9,
                    ["Fifth of the ten: a surfer-swordsman riding away from a wave at sunset."])
