"""Lantern Keeper, the ninth opponent: an old hooded keeper in the night, his
lantern held up beside his face. The lantern is the one light: its glow lies
on the dark air in clean rings of one warm hue, and it lights his face, beard,
hood and sleeve from our left; the far side of him falls into shadow. Far
behind him stands his lighthouse."""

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
    for x, y in ((4, 8), (36, 6), (58, 2), (74, 9), (29, 1), (73, 22), (9, 38), (77, 30)):
        c.Set(x, y, 8)

    # His lighthouse, far off on its rock just behind his shoulder: white and
    # red bands a cell high, lit on our left; the lamp room burning, its beam
    # reaching out to our right; a dark red cap.
    c.Poly([(57, 40), (60, 37), (70, 36), (75, 38), (78, 40)], 8)  # the rock
    c.Poly([(61, 38), (63, 37), (66, 38)], 7)  # its lit face
    for y in range(20, 38):
        half = 2.0 + (y - 20) * 1.5 / 17.0
        for x in range(int(round(65 - half)), int(round(65 + half)) + 1):
            red = (y // 2) % 2 == 1
            far = x >= 65 + half - 1.0
            c.Set(x, y, (4 if far else 12) if red else (7 if far else 15))
    c.Rect(62, 18, 68, 19, lambda x, y: 8 if y == 19 else 0)  # the gallery and its rail
    for x in (62, 64, 66, 68):
        c.Set(x, 18, 8)
    c.Rect(63, 14, 67, 17, 14)  # the lamp room, burning
    c.Rect(65, 14, 65, 17, 15)
    c.Set(63, 14, 6)
    c.Set(67, 14, 6)
    c.Rect(63, 12, 67, 13, 4)  # the cap
    c.Set(65, 11, 4)
    beam = Mix(14, 0, 1)  # whole cells, so the shade shows
    c.Rect(68, 14, 72, 17, beam)
    c.Rect(73, 12, 79, 19, beam)

    # The glow: two thin broken rings of warm light on the night round the
    # lamp, on the side away from him.
    import math
    for radius, gaps in ((12.0, (2.2, 3.9)), (15.0, (2.9, 4.6))):
        for step in range(720):
            a = step * math.pi / 360.0
            if any(abs((a - g + math.pi) % (2 * math.pi) - math.pi) < 0.28 for g in gaps):
                continue
            x, y = LAMP[0] + radius * 1.05 * math.cos(a), LAMP[1] + radius * math.sin(a)
            if x < 27:
                c.Set(x, y, 6)

    # The cloak and hood: blue, lit on the lamp's side (our left), black
    # folds, the far side dark.
    cloak = [(28, 40), (30, 28), (32, 18), (36, 9), (42, 4), (48, 3), (55, 5), (60, 12), (62, 24), (63, 40)]

    left_side = cloak[:5]  # bottom to top

    def LeftEdge(y):
        for (xa, ya), (xb, yb) in zip(left_side, left_side[1:]):
            if yb <= y <= ya:
                return xa + (xb - xa) * (ya - y) / float(ya - yb)
        return 43

    def Cloth(x, y):
        return 9 if x < LeftEdge(y) + 3 else 1
    c.Poly(cloak, Cloth)
    c.Poly([(55, 5), (60, 12), (62, 24), (63, 40), (58, 40), (58, 20), (55, 9)], 0)  # the shadowed side
    c.Line(56, 6, 60, 13, 1)  # its rim, just caught
    c.Line(60, 13, 62, 25, 1)
    c.Line(62, 25, 63, 40, 1)
    for x0, x1 in ((37, 36), (53, 54)):
        c.Line(x0, 31, x1, 40, 0)  # folds
    # The hood's opening, deep black, and the face inside it.
    c.Ellipse(46.5, 21, 10, 11, 0)
    c.Line(37, 15, 36, 26, 9)  # the opening's lit rim
    Paint(c, 38, 12, FACE)
    c.Poly([(38, 28), (55, 28), (54, 32), (50, 37), (47, 40), (44, 37), (39, 32)], BeardAt)
    c.Rect(44, 28, 49, 28, 0)  # the mouth

    # The raised arm: a blue sleeve from the shoulder up to the hand, lit
    # along its underside where it faces the lamp.
    c.Line(33, 31, 26, 9, 1, width=6)
    c.Line(31, 32, 24, 11, 9, width=2)
    c.Line(27, 19, 24, 11, 6)  # the lamp's warm light along it, nearest the lamp
    c.Line(35, 29, 28, 7, 0, width=1)  # its top edge
    # His fist round the lantern's ring, lit from below where the lamp
    # shines up at his fingers; the loop of the ring goes up into it.
    Paint(c, 15, 4, ["..KKKKKK..",
                     ".KbbbbbboK",
                     "KYbbbbbboK",
                     "KKKKKKbboK",  # the fingers curled round it, lit at their
                     "KYbbbbbboK",  # knuckles from below
                     "KKKKKbbooK",
                     "KYYbbbboK.",
                     ".KKKKKKK.."])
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
