"""Lantern Keeper, the ninth opponent: an old hooded keeper in the night, his
lantern held up beside his face. The lantern is the one light: its glow lies
on the dark air in clean rings of one warm hue, and it lights his face, beard,
hood and sleeve from our left; the far side of him falls into shadow. Far
behind him stands his lighthouse."""

import math

import portrait
from canvas import Canvas, Mix

LAMP = (20, 23)  # the flame, where the light comes from

# One char per pixel; a space leaves what lies below.
LEGEND = {"o": Mix(6, 0, 2), "K": 0, "u": 1, "r": 4, "b": 6, "g": 7, "G": 8, "B": 9, "Y": 14, "W": 15}


def Paint(c, x0, y0, rows):
    for dy, line in enumerate(rows):
        for dx, ch in enumerate(line):
            if ch not in " .":
                c.Set(x0 + dx, y0 + dy, LEGEND[ch])


# The lantern, hung from its ring: an iron cap and foot, yellow glass behind
# black bars, the white flame in whole cells so it never shares a cell with
# the glass.
LANTERN = [
    "     KGK     ",  # y 12: the iron ring
    "    KGKGK    ",
    "    KgGGK    ",  # the cap, lit grey on the side of the light
    "   KgGGGGK   ",
    "  KgGGGGGGK  ",
    " KKKKKKKKKKK ",
    " KYYYYKYYYYK ",  # y 19: the glass
    " KYYYYKYYYYK ",
    " KYYYWWWYYYK ",
    " KYYYWWWYYYK ",
    " KYYWWWWWYYK ",
    " KYYWWWWWYYK ",
    " KYYWWWWWYYK ",
    " KYYWWWWWYYK ",
    " KYYYYKYYYYK ",
    " KYYYYKYYYYK ",
    " KKKKKKKKKKK ",  # y 29
    "  KgGGGGGGK  ",
    "   KKKKKKK   ",
]

# His fist: knuckles along the top in the shade, the finger joints black,
# the fingertips and the thumb's underside yellow in the lamplight; the wrist
# goes into the sleeve on our right.
FIST = [
    "...KKK.KK.KK....",  # y 3: the knuckles
    "..KbbbKbbKbbK...",
    ".KbbbbKbbKbbbK..",
    "KbbbbbKbbKbbbbK.",
    "KYYbbbKbbKbbbbbK",  # y 7: the thumb's edge, the fingers' middle joints
    "KKKYYbbbbbbbbbbK",
    ".KYYYYYbYYbYYbbK",
    "..KKYYYKYYKYYbK.",  # y 10: the fingertips, lit
    "....KKK.KKK.KK..",
]

# The face in the hood's opening, lit from our left: yellow on the planes
# that face the lamp, brown between, black where it turns away; white brows
# and moustache, deep-set eyes with a glint on the lamp's side.
FACE = [
    "KKKKKKKKKKKKKKKKKK",  # y 12: the hood's shadow on the brow
    "KKbbbbbbbbbbbbKKKK",
    "KYYbbbbbbbbbboKKKK",  # y 14: the forehead
    "KYYbbbbbbbbbboKKKK",
    "KWWWWWbbbbWWgggKKK",  # y 16: bushy brows
    "KKWWWWbbbbbgggKKKK",
    "KYKKKKYbbKKKKoKKKK",  # y 18: the eye sockets
    "KYKWKKYbbbKgKoKKKK",
    "KYYbbbYYbbbbboKKKK",  # y 20: cheeks and the nose's ridge
    "KYYbbYYYbbbbboKKKK",
    "KYbbYYYYYbbboKKKKK",  # y 22: the nose
    "KYbbYYYYYbbboKKKKK",
    "KbbbbKKbKKbooKKKKK",  # y 24: under the nose
    "KWWWbbbbbbbbgGKKKK",  # y 25: the moustache
    "WWWWWWWbbWWggGGKKK",
    "WWWWWWWWggggGGGGKK",
]


def EllipsePixels(cx, cy, rx, ry):
    """The pixels of a one-pixel ellipse line, stepping along x where it runs
    flat and along y where it runs steep, so its steps are even."""
    pts = set()
    for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
        u = (x - cx) / rx
        if abs(u) > 1:
            continue
        h = ry * math.sqrt(1 - u * u)
        if abs(u) <= rx / math.hypot(rx, ry):  # flat: slope under one
            pts.add((x, int(round(cy - h))))
            pts.add((x, int(round(cy + h))))
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        v = (y - cy) / ry
        if abs(v) > 1:
            continue
        w = rx * math.sqrt(1 - v * v)
        if abs(v) <= ry / math.hypot(rx, ry):
            pts.add((int(round(cx - w)), y))
            pts.add((int(round(cx + w)), y))
    return sorted(pts)


def BeardAt(x, y):
    """White where it faces the lamp, grey, then dark grey away from it;
    a few dark strands."""
    if x in (42, 48) and y > 29:
        return 7 if x == 42 else 8
    if x < 45:
        return 15
    if x < 50:
        return 7
    return 8


def Draw():
    c = Canvas(0)
    # The night: flat black, a few faint stars.
    for x, y in ((4, 8), (36, 6), (58, 2), (29, 1), (73, 22), (9, 38), (77, 30)):
        c.Set(x, y, 8)

    # His lighthouse, far off on its rock just behind his shoulder: white and
    # red bands a cell high, lit on our left; the lamp room burning, its beam
    # reaching out to our right; a dark red cap.
    c.Poly([(55, 40), (58, 37), (68, 36), (73, 38), (76, 40)], 8)  # the rock
    c.Poly([(59, 38), (61, 37), (64, 38)], 7)  # its lit face
    for y in range(20, 38):
        half = 2.0 + (y - 20) * 1.5 / 17.0
        for x in range(int(round(63 - half)), int(round(63 + half)) + 1):
            red = (y // 2) % 2 == 1
            far = x >= 63 + half - 1.0
            c.Set(x, y, (4 if far else 12) if red else (7 if far else 15))
    c.Rect(60, 18, 66, 19, lambda x, y: 8 if y == 19 else 0)  # the gallery and its rail
    for x in (60, 62, 64, 66):
        c.Set(x, 18, 8)
    c.Rect(61, 14, 65, 17, 14)  # the lamp room, burning
    c.Rect(63, 14, 63, 17, 15)
    c.Set(61, 14, 6)
    c.Set(65, 14, 6)
    c.Rect(61, 12, 65, 13, 4)  # the cap
    c.Set(63, 11, 4)
    # The beam: a faint wedge widening away from the lamp, its core light
    # grey by the lamp and dark grey beyond.
    for x in range(66, 80):
        spread = (x - 66) * 0.2
        top, bottom = int(round(14.5 - spread)), int(round(16.5 + spread))
        for y in range(top, bottom + 1):
            c.Set(x, y, 7 if x < 70 and 15 <= y <= 16 else 8)

    # The glow: two thin broken rings of warm light on the night round the
    # lamp, on the side away from him, stepped evenly in whole pixels.
    for radius, gaps in ((12.0, (2.2, 3.9)), (15.0, (2.9, 4.6))):
        for x, y in EllipsePixels(LAMP[0], LAMP[1], radius * 1.05, radius):
            a = math.atan2(y - LAMP[1], (x - LAMP[0]) / 1.05)
            if any(abs((a - g + math.pi) % (2 * math.pi) - math.pi) < 0.28 for g in gaps):
                continue
            if x < 27:
                c.Set(x, y, 6)

    # The cloak and hood: blue, lit on the lamp's side (our left), black
    # folds, the far side dark.
    cloak = [(28, 40), (30, 28), (32, 18), (36, 9), (42, 4), (48, 3), (55, 5), (59, 12), (60, 24), (60, 40)]

    left_side = cloak[:5]  # bottom to top

    def LeftEdge(y):
        for (xa, ya), (xb, yb) in zip(left_side, left_side[1:]):
            if yb <= y <= ya:
                return xa + (xb - xa) * (ya - y) / float(ya - yb)
        return 43

    def Cloth(x, y):
        return 9 if x < LeftEdge(y) + 3 else 1
    c.Poly(cloak, Cloth)
    for y in range(7, 40):  # the lamp's warm light along the hood's edge towards it
        x = next((x for x in range(20, 45) if c.Get(x, y) == 9), None)
        if x is not None:
            c.Set(x, y, 6)
    c.Poly([(55, 5), (59, 12), (60, 24), (60, 40), (56, 40), (56, 20), (54, 9)], 0)  # the shadowed side
    c.Line(56, 6, 59, 13, 1)  # its rim, just caught
    c.Line(59, 13, 60, 25, 1)
    c.Line(60, 25, 60, 40, 1)
    for x0, x1 in ((37, 36), (53, 54)):
        c.Line(x0, 31, x1, 40, 0)  # folds
    # The hood's opening, deep black, and the face inside it.
    c.Ellipse(46.5, 21, 10, 11, 0)
    c.Line(37, 15, 36, 26, 6)  # the opening's rim, warm in the lamplight
    Paint(c, 38, 12, FACE)
    c.Poly([(38, 28), (55, 28), (54, 32), (50, 37), (47, 40), (44, 37), (39, 32)], BeardAt)
    c.Rect(44, 28, 49, 28, 0)  # the mouth

    # The raised arm: a blue sleeve from the shoulder up to the hand, lit
    # along its underside where it faces the lamp.
    c.Line(33, 31, 26, 9, 1, width=6)
    c.Line(31, 32, 24, 11, 9, width=2)
    c.Line(27, 19, 24, 11, 6)  # the lamp's warm light along it, nearest the lamp
    c.Line(35, 29, 28, 7, 0, width=1)  # its top edge
    # His fist round the lantern's ring, seen from the front: four fingers
    # curled over it under their knuckles, the thumb pressed down on their
    # side, all lit from below where the lamp shines up at them; the ring goes
    # up between the last two fingertips.
    Paint(c, 14, 3, FIST)
    Paint(c, 14, 12, LANTERN)
    for row in range(25):  # the glow gives way wherever it would share a cell with a brighter colour
        for x in range(40):
            t, b = c.px[2 * row][x], c.px[2 * row + 1][x]
            if t == 14 and isinstance(b, int) and b > 7 and b != 14:
                c.px[2 * row][x] = 6
            elif b == 14 and isinstance(t, int) and t > 7 and t != 14:
                c.px[2 * row + 1][x] = 6

    portrait.Nameplate(c, "Lantern Keeper", [15, 14, 6], 0)
    return c


def Make():
    portrait.Finish(Draw(), "lantern-keeper", 21, "Lantern Keeper", 7,
                    ["Ninth of the ten: a hooded keeper lit by his lantern."])
