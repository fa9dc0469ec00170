"""Sir Lumpy Kettle, the first and weakest opponent: a dented red kettle in a
tin great helm that doubles as his lid, steam puffing from his spout, a soup
ladle raised for a mace.

Cel-shaded in solid tones under the one light from the upper left: light red
on the lit shoulder, red for the rest of the belly, a black crescent eating
into its lower-right silhouette for the shadow;
white, light grey and dark grey for the tin. A round dark-blue disc behind
him, wholly inside the picture, on a black ground."""

import math

import lettering
import house
import portrait
from canvas import Canvas

K, HALO = 0, 1
TIN = (8, 7, 15)          # shadow, mid, lit

# The great helm, pixel by pixel: its top-left at HELM_AT. The kettle's lid
# knob sits on its crown; the visor's cross leaves two eye slits with the
# eyes glowing in them; rivets along the brim, breaths on the shadow side.
HELM_AT = (30, 0)
HELM = [
    ".......KKKKKK........",
    "......KrrrrRRK.......",
    "....KKKKrRRKKKKK.....",
    "...KWWWLLWLLLDDDK....",
    "..KLWWWLLWLLLDDDDK...",
    ".KLLWWLLLWLLLLDDDDK..",
    "KLLLWWLLLWLLLLDDDDDK.",
    "KLLLWWLLLWLLLLDDDDDK.",
    "KWWWWWWWWWWLLLLDDDDK.",
    "KLLLLLLLLWLLLLDDDDDK.",
    "KLKKKKKKKWLDKKKKKKDK.",
    "KLKKYYKKKWLDKKYYKKDK.",
    "KLLLWWLLLWLDLLLDDDDK.",
    "KLLLWWLLLWLDLLLDDDDK.",
    "KLLLWWLLLWLDLLKDKDDK.",
    "KKKKKKKKKKKKKKKKKKKK.",
    "KWWWWWWLLLLLLLDDDDDK.",
    "KLKLLLKLLLLKLLLKDDDK.",
    ".KKKKKKKKKKKKKKKKKKK.",
]
HELM_COLOURS = {"K": 0, "W": 15, "L": 7, "D": 8, "Y": 14, "r": 12, "R": 4}

# The soup ladle raised like a mace, pixel by pixel from LADLE_AT: a long
# straight handle, lit on its left, up to a deep round bowl that hangs off
# its end. The rim is lit on the upper left round a dark hollow (its far
# inside wall catching a little light), the outside bottom in shadow with
# one glint.
LADLE_AT = (15, 2)
LADLE = [
    "....KKKKKKKK..",
    ".KKKKWWWWLLK..",
    "KLLLWKKKKKDLK.",
    "KLDWKKKKKKDDLK",
    "KLDWKKKKKKKDLK",
    "KLDLWWLLLLLLLK",
    "KLDLLLDDDDDDDK",
    "KLDLLDDDDDDDDK",
    "KLDKLDWDDDDDK.",
    "KLDKKDWDDDDK..",
    "KLDK...DDD....",
    "KLDK..........",
    "KLDK..........",
    "KLDK..........",
    "KLDK..........",
]

# The fist gripping the ladle's handle; the arm below it is drawn as
# forearm, elbow knob and upper arm in ArmDraw.
ARM_AT = (12, 17)
ARM = [
    "..KKKKKKK..",
    ".KWWWWLLDK.",
    ".KWLLLLLDK.",
    ".KKKKKKKDK.",
    ".KWLLLLLDK.",
    "..KLLLLLDK.",
]

ELBOW = (17.0, 29.0)
FIST = (17.0, 21.5)
SHOULDER = (29.0, 25.5)


def SegDistance(x, y, a, b):
    """Distance from (x, y) to the segment a-b, and the signed offset across it
    (positive on the side facing the light, upper left)."""
    (x0, y0), (x1, y1) = a, b
    vx, vy = x1 - x0, y1 - y0
    ln = math.hypot(vx, vy)
    t = max(0.0, min(1.0, ((x - x0) * vx + (y - y0) * vy) / (ln * ln)))
    d = math.hypot(x - x0 - vx * t, y - y0 - vy * t)
    px, py = -vy / ln, vx / ln
    if px * -0.55 + py * -0.65 < 0:
        px, py = -px, -py
    return d, (x - x0) * px + (y - y0) * py


def ArmDraw(c):
    """The tin arm: a forearm straight down from the fist to a round elbow knob,
    the upper arm rising from it to the pauldron; lit edge light grey, underside
    dark grey, black outline."""
    limbs = ((FIST, ELBOW, 2.0), (ELBOW, SHOULDER, 2.1))
    for y in range(15, 36):
        for x in range(10, 36):
            if any(SegDistance(x, y, a, b)[0] <= r + 1.0 for a, b, r in limbs):
                c.Set(x, y, K)
    for y in range(15, 36):
        for x in range(10, 36):
            for a, b, r in limbs:
                d, o = SegDistance(x, y, a, b)
                if d <= r:
                    c.Set(x, y, 7 if o > -0.6 else 8)
    Round(c, ELBOW[0], ELBOW[1], 3.0, 2.8, TIN)
    Round(c, 30.0, 26.5, 3.4, 3.6, TIN)  # the pauldron on his shoulder


# His tin sabatons peeping out under the belly.
FOOT = [
    "KWLLLDK..",
    "KWLLLLDDK",
    "KKKKKKKKK",
]

CX, CY, RX, RY = 40, 28.0, 16.5, 9.0  # the kettle's belly


def InBelly(x, y):
    """The belly: a squat rounded pot, hand-beaten lumps on its outline."""
    if y < 19.5:
        return False
    dx, dy = (x - CX) / RX, (y - CY) / RY
    a = math.atan2(dy, dx)
    lump = 0.06 * max(0.0, math.sin(a * 5 + 0.8))  # a few bumps, not a wobble
    return abs(dx) ** 2.3 + abs(dy) ** 2.3 <= 1.0 + lump


def BellyTone(x, y):
    """A round pot under the light from the upper left: light red on the lit
    shoulder, a one-pixel checker where it turns into red, red for the body;
    the shadow is cut out of the silhouette afterwards by Crescent."""
    lx, ly = (x - 31.0) / 10.0, (y - 22.5) / 6.0
    d = lx * lx + ly * ly
    if d < 0.85:
        return 12
    if d < 1.08:
        return 12 if (x + y) % 2 == 0 else 4
    return 4


def Crescent(c):
    """The belly's shadow: black eating into its lower-right silhouette where
    the belly, moved up and left, no longer covers it. A crescent widest at the
    lower right, thinning to nothing towards the top and the bottom left. Not
    where the spout grows out of it, so the spout stays joined."""
    cut = [(x, y) for y in range(19, 40) for x in range(18, 63)
           if InBelly(x, y) and not InBelly(x + 2.8, y + 1.2) and c.Get(x, y) == 4 and
           not (x > 51 and y < 30)]
    for x, y in cut:
        c.px[y][x] = K


def Tube(c, pts, width, ramp):
    """A limb or a shaft along pts: outline, shadow, mid, and a lit edge on the
    side facing the light."""
    segs = list(zip(pts, pts[1:]))
    for (x0, y0), (x1, y1) in segs:
        c.Line(x0, y0, x1, y1, K, width=width + 1.6)
    for (x0, y0), (x1, y1) in segs:
        c.Line(x0, y0, x1, y1, ramp[0], width=width)
    for (x0, y0), (x1, y1) in segs:
        ln = math.hypot(x1 - x0, y1 - y0) or 1.0
        px, py = -(y1 - y0) / ln, (x1 - x0) / ln
        if px * -0.55 + py * -0.65 < 0:
            px, py = -px, -py  # it points to the light
        o = width * 0.16
        c.Line(x0 + px * o, y0 + py * o, x1 + px * o, y1 + py * o, ramp[1], width=width * 0.66)
        o = width * 0.34
        c.Line(x0 + px * o, y0 + py * o, x1 + px * o, y1 + py * o, ramp[2], width=1.0)


def Round(c, cx, cy, rx, ry, ramp, outline=True):
    """A round tin form (pauldron, elbow, fist): lit upper left, shadow lower right."""
    if outline:
        c.Ellipse(cx, cy, rx + 1, ry + 1, K)

    def f(x, y):
        dx, dy = (x - cx) / rx, (y - cy) / ry
        d = (dx + 0.45) ** 2 + (dy + 0.45) ** 2
        return ramp[2] if d < 0.35 else ramp[1] if dx + dy < 0.55 else ramp[0]
    c.Ellipse(cx, cy, rx, ry, f)


def Puff(c, cx, cy, r):
    """A round puff of steam: white, its lower right light grey."""
    rx = r * 0.95

    def f(x, y):
        dx, dy = (x - cx) / rx, (y - cy) / r
        return 15 if (dx + 0.3) ** 2 + (dy + 0.3) ** 2 < 0.8 else 7
    c.Ellipse(cx, cy, rx, r, f)


def Rim(c, inside, colour=K):
    """A one-pixel rim round every pixel inside() where it meets the halo."""
    rim = [(x, y) for y in range(50) for x in range(80)
           if not inside(x, y) and c.px[y][x] == HALO and
           any(inside(x + a, y + b) for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    for x, y in rim:
        c.px[y][x] = colour


def OneBrightPerCell(c, order=(15, 14, 12, 7, 8)):
    """Where a cell's two pixels are different bright colours (white tin on dark
    grey, the plume over the helm), the one first in order fills it."""
    order = (15, 14, 12, 11, 10, 9, 13, 8)
    for y in range(0, 50, 2):
        for x in range(80):
            t, b = c.px[y][x], c.px[y + 1][x]
            if t != b and t >= 8 and b >= 8:
                c.px[y][x] = c.px[y + 1][x] = min((t, b), key=order.index)


def Draw():
    c = Canvas(0)
    # A flat black ground; only his shadow on the floor in dark blue.

    # The spout: rising to the right from his belly, tapering to an open mouth.
    spout = []
    for i in range(41):
        t = i / 40.0
        spout.append((53 + 8.5 * t, 29 - 12.5 * t - 2.2 * math.sin(t * math.pi), 5.6 - 2.8 * t))
    for x, y, w in spout:
        c.Line(x, y, x, y, K, width=w + 1.8)
    for x, y, w in spout:
        c.Line(x, y, x, y, 4, width=w)
    for x, y, w in spout[4:-2]:
        c.Set(x - 0.4, y - w * 0.42, 12)  # its lit top edge
    c.Rect(60, 15, 63, 15, 12)  # the mouth's lit lip
    c.Rect(61, 16, 63, 16, K)   # and its dark opening

    # The belly, over the spout's root, with a clean dark rim on the halo.
    c.Rect(18, 19, 62, 39, lambda x, y: BellyTone(x, y) if InBelly(x, y) else None)
    Rim(c, lambda x, y: 0 <= x < 80 and 0 <= y < 50 and InBelly(x, y))
    Crescent(c)
    c.Rect(34, 22, 35, 23, 15)  # the glint on the lit shoulder, clear of the pauldron
    # The lid ring he wears the helm on.
    c.Rect(29, 18, 51, 19, lambda x, y: 12 if x < 36 else 4)
    c.Rect(28, 20, 52, 20, K)

    # Tin sabatons under the belly.
    house.Sprite(c, 30, 36, FOOT, HELM_COLOURS)
    house.Sprite(c, 42, 36, FOOT, HELM_COLOURS)

    # The helm and its plume, flowing back over to the right.
    house.Sprite(c, *HELM_AT, HELM, HELM_COLOURS)
    plume = [(44.0, 2.0), (47.0, 1.6), (50.5, 2.4), (53.5, 4.2), (55.6, 7.0), (56.6, 10.4)]
    for (x0, y0), (x1, y1) in zip(plume, plume[1:]):
        w = 4.0 - 2.6 * (x0 - 44) / 12.4
        c.Line(x0, y0, x1, y1, K, width=w + 1.6)
    for (x0, y0), (x1, y1) in zip(plume, plume[1:]):
        w = 4.0 - 2.6 * (x0 - 44) / 12.4
        c.Line(x0, y0, x1, y1, 4, width=w)
        c.Line(x0 - 0.3, y0 - w * 0.3, x1 - 0.3, y1 - w * 0.3, 12, width=max(1.0, w * 0.45))
    house.Sprite(c, *HELM_AT, HELM[:3], HELM_COLOURS)  # the knob stays on top

    # The steam: three round puffs rising from the mouth and growing.
    for x, y, r in ((61.8, 12.4, 1.8), (63.0, 8.2, 2.3), (61.4, 3.4, 2.8)):
        Puff(c, x, y, r)

    # The ladle raised like a mace in a tin arm: the elbow out, the fist
    # round the handle, the pauldron on his shoulder.
    house.Sprite(c, *LADLE_AT, LADLE, HELM_COLOURS)
    ArmDraw(c)
    house.Sprite(c, *ARM_AT, ARM, HELM_COLOURS)
    OneBrightPerCell(c)
    # His long name: a narrow E and L so the words keep a clear space and the
    # gallery still shows the whole name with air on both sides.
    portrait.Nameplate(c, "", [15, 11, 3], 1)
    x = NAME_X
    for word in ("SIR", "LUMPY", "KETTLE"):
        x = lettering.DrawSmall(c, x, NAME_Y, word, [15, 11, 3], 1, face=NARROW) + WORD_GAP
    return c


NAME_X, NAME_Y, WORD_GAP = 11, 40, 3  # a row above the usual: air over the prompt
NARROW = dict(lettering.SMALL, E=["##", "#.", "##", "#.", "##"], L=["#.", "#.", "#.", "#.", "##"])


def Make():
    portrait.Finish(Draw(), "sir-lumpy-kettle", 17, "Sir Lumpy Kettle", 8,
                    ["The weakest of the ten: a dented kettle in a tin great helm."])
