"""Lantern Keeper, the ninth opponent: an old hooded keeper in the night, his
lantern held up beside his face. The lantern is the one light: it shines up
on his fist and lights his face, beard, hood and sleeve from our left; the far
side of him falls into a deep red shadow, then black. Far behind him his
lighthouse stands small and dim."""


import portrait
from canvas import Canvas


# One char per pixel; a space leaves what lies below.
LEGEND = {"o": 4, "K": 0, "u": 1, "r": 4, "b": 6, "g": 7, "G": 8, "B": 9, "Y": 14, "W": 15}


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

# His fist round the lantern's ring, seen from the side: one rounded mass,
# dark on top away from the lamp, its underside lit by it; the thumb's bump
# on the near side with the crease under it, the curled fingers below, the
# ring going up into the grip. The wrist goes on to the right into the cuff.
FIST = [
    "..KKKK..........",  # y 8: the thumb's bump
    ".KbbbbKKKKK.....",
    "KbbbbbbbbrrKK...",
    "KbbbbKbbbbbrr...",  # y 11: the wrist going into the cuff
    "KbbKKbbbbbbrr...",
    "KbbbbbbbbbbbbK..",
    "KYbKKbbbbbbbbK..",  # y 14: a finger's line
    ".KYYYbbbbbbbK...",
    "..KYYYGYYbbK....",
    "...KKKGKKKK.....",  # y 17: the ring in the grip
]

# The sleeve's cuff round his wrist, lit on the lamp's side.
CUFF = [
    ".Buu..",  # y 9
    "BBuuu.",
    "BBuuuu",
    "BBuuuu",
    "BBuuuu",
    ".Buuuu",
]

# The face in the hood's opening, lit from our left and below: a rounded
# patch of lamplight on the near brow and cheekbone, brown between, black
# where it turns away; white brows and moustache, deep-set eyes with a glint
# on the lamp's side, the nose's shadow below it.
FACE = [
    "KKKKKKKKKKKKKKKKKK",  # y 12: the hood's shadow on the brow
    "KbYbbbbbbbbbbKKKKK",
    "KYYYbbbbbbbbbKKKKK",  # y 14: the forehead
    "KYYYbbbbbbbbKKKKKK",
    "KWWWWWbbbbWWggGKKK",  # y 16: bushy brows
    "KKWWWWbbbbbggGKKKK",
    "KbKKKKbbbKKKKKKKKK",  # y 18: the eye sockets
    "KYKWKKbbbbKgKKKKKK",
    "KYYYbbbbbbbbKKKKKK",  # y 20: the cheekbone and the nose
    "KYYYbbbbbbbbKKKKKK",
    "KYYbbbbbbKbKKKKKKK",
    "KbbbbbbbbKbKKKKKKK",
    "KbbbbbKKKbbKKKKKKK",  # y 24: the shadow under the nose
    "KYWWbbbbbbbbgGKKKK",  # y 25: the moustache, warm on the lamp's side
    "YYWWWWWbbWWggGGKKK",
    "YYWWWWWWggggGGGGKK",
]


def BeardAt(x, y):
    """Warm yellow at the edge nearest the lamp, white, grey, then dark grey
    away from it; a few dark strands."""
    if x in (42, 48) and y > 29:
        return 7 if x == 42 else 8
    if x < 40 and y < 36:
        return 14
    if x < 45:
        return 15
    if x < 50:
        return 7
    return 8


def Draw():
    c = Canvas(0)
    # The night: flat black, a few faint stars.
    for x, y in ((36, 6), (58, 2), (30, 1), (9, 38), (72, 12)):
        c.Set(x, y, 8)

    # His lighthouse, small and far off on its rock behind his shoulder, dim
    # beside the lantern: grey and red bands a cell high, lit on our left; its
    # lamp a low ember under a dark red cap.
    c.Poly([(57, 40), (60, 38), (65, 37), (69, 40)], 8)  # the rock
    c.Poly([(59, 40), (61, 38), (63, 38)], 7)  # its lit face
    for y in range(26, 38):
        half = 1.5 + (y - 26) * 1.0 / 11.0
        for x in range(int(round(64 - half)), int(round(64 + half)) + 1):
            red = (y // 2) % 2 == 1
            far = x >= 64 + half - 0.8
            c.Set(x, y, 4 if red else (8 if far else 7))
    c.Rect(62, 25, 66, 25, 8)  # the gallery
    c.Rect(63, 23, 65, 24, 6)  # the lamp room
    c.Set(64, 23, 14)
    c.Rect(63, 22, 65, 22, 4)  # the cap
    c.Set(64, 21, 4)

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
    c.Line(33, 31, 29, 12, 1, width=6)
    c.Line(31, 32, 27, 14, 9, width=2)
    c.Line(35, 29, 32, 11, 0, width=1)  # its top edge
    Paint(c, 15, 8, FIST)
    Paint(c, 27, 9, CUFF)
    Paint(c, 15, 18, LANTERN)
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
