"""Halbertine, the third opponent: a red-haired castle guard in a plumed morion
and breastplate, her halberd upright in her gauntlet, the battlements of her
wall black against a calm blue dusk. One light, from the upper left."""

import house
import portrait
from canvas import Canvas, Ramp

# Her skin, lit plane to shadow: light red over brown, brown, brown over black.
SKIN_LIT = Ramp("12/6:1")[0]
SKIN_DARK = Ramp("6/0:2")[0]

# Hand-placed pixels: one letter a pixel, '.' leaves what lies beneath.
SHADOW = 0   # the skin's shadow: one solid shape
INK = {
    "k": 0, "B": 1,
    "H": 12, "h": 4,                        # hair: lit, red shadow
    "L": 12, "S": 6, "r": 4, "d": SHADOW,   # skin: lit, mid, turning, dark
    "W": 15, "b": 9, "n": 1,                # eye white, iris, its dark
    "R": 4, "P": 12,                        # brows and lips
    "w": 15, "g": 7, "G": 8,                # steel: lit, mid, shadow
    "Y": 14, "y": 6,                        # the halberd's ash shaft
}

# Her face and neck over the hair, pixel x 29-48, y 15-35: the light from
# the upper left, one shadow shape down her right cheek into the jaw and
# under the chin, the lit planes of forehead, cheekbone and nose ridge.
FACE = [
    # 01234567890123456789
    ".kkkkkkkkkkkkkkkkk..",   # y15 the brim's shadow across the brow
    ".SSSSSSSSSSSSSSrrd..",   # 16
    ".SSSSSSSSSSSSSSrrd..",   # 17 forehead, in the brim's shade
    ".SRRRRRSSSSRRRRrrd..",   # 18 brows
    ".SkSSSSSSSSSSSkrrd..",   # 19
    ".SSkkkkSSSSkkkkrrd..",   # 20 lashes
    ".SSWbnWSSSSWbnWrrd..",   # 21 eyes
    ".SSSSSSSLSSSSSSrrd..",   # 22 nose ridge
    ".SSSSSSSLSSSSSrrdd..",   # 23
    ".SLLLSSSLrSSSSrrdd..",   # 24 cheekbone, the nose's shadow
    ".SLLSSSddSSSSrrddd..",   # 25
    "..SSSSSSSSSSSrrddd..",   # 26 under the cheekbone
    "..SSSSSSSSSSrrrddd..",   # 27
    "..SSSRRRRRSSrrdd....",   # 28 mouth
    "..SSSSRPPRSrrdd.....",   # 29
    "...SSSSSSSSrrd......",   # 30
    "...SSSSSSSrrdd......",   # 31
    "....SSSSSrrdd.......",   # 32 chin
    ".....kkkkkkkk.......",   # 33 the shadow under the chin
    "......SSSrdd........",   # 34 the neck
]

# Her hair: four long locks, two each side, one highlight each; the lit side
# (our left) bright with a red shadow edge, the far side red with one lit
# streak. Each: centre points (x, y), half-width, lit?, highlight rows.
LOCKS = [
    ([(26.0, 14), (23.0, 20), (23.5, 27), (27.0, 33), (31.0, 38)], 2.6, True, (15, 33)),
    ([(30.0, 14), (28.0, 20), (28.5, 26), (31.5, 31), (34.0, 35)], 2.2, True, (15, 31)),
    ([(51.0, 14), (54.0, 20), (53.5, 27), (50.0, 33), (46.0, 38)], 2.6, False, (16, 32)),
    ([(47.0, 14), (49.0, 20), (48.5, 26), (45.5, 31), (43.0, 35)], 2.2, False, (17, 30)),
]


FACE_EDGE = 47   # the first column of hair beside her shadowed cheek


def Along(pts, y):
    """The x of a lock's centre line at row y: a smooth curve through its points."""
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(pts, pts[1:])):
        if y0 <= y <= y1:
            xa = pts[i - 1][0] if i > 0 else 2 * x0 - x1
            xb = pts[i + 2][0] if i + 2 < len(pts) else 2 * x1 - x0
            t = (y - y0) / float(y1 - y0)
            return 0.5 * (2 * x0 + (x1 - xa) * t + (2 * xa - 5 * x0 + 4 * x1 - xb) * t * t
                          + (3 * x0 - xa - 3 * x1 + xb) * t ** 3)
    return None


def Hair(c):
    """Each lock lit on its upper-left side: light red from its left edge to a
    terminator that slants in as the lock falls, red beyond it, the tip all
    red; black in the gaps between the locks and round the hair."""
    mask = {}
    for i, (pts, half, lit, shine) in enumerate(LOCKS):
        top, bottom = pts[0][1], pts[-1][1]
        for y in range(top, bottom + 1):
            cx = Along(pts, y)
            w = half * min(1.0, (bottom - y + 0.5) / 4.0)   # the tip tapers
            x0, x1 = int(round(cx - w)), int(round(cx + w))
            fall = (y - top) / float(bottom - top)
            litw = (0.55 if lit else 0.4) * (x1 - x0 + 1) * (1.0 - 0.5 * fall)
            seen = x0 if lit else max(x0, FACE_EDGE)   # the face hides the rest
            for x in range(x0, x1 + 1):
                lit_here = shine[0] <= y <= shine[1] and 0 <= x - seen < litw
                mask[(x, y)] = 12 if lit_here else 4
            if i % 2:   # the inner lock: a dark gap where it lies over the outer one
                gap = x0 if lit else x1
                mask[(gap, y)] = 0
    rows = {}
    for (x, y) in mask:   # black behind and between the locks
        lo, hi = rows.get(y, (x, x))
        rows[y] = (min(lo, x), max(hi, x))
    for y, (lo, hi) in rows.items():
        for x in range(lo, hi + 1):
            c.Set(x, y, 0)
    for (x, y), col in mask.items():   # a black edge round the hair
        for nx, ny in ((x - 1, y), (x + 1, y), (x, y + 1)):
            if (nx, ny) not in mask:
                c.Set(nx, ny, 0)
    for (x, y), col in mask.items():
        c.Set(x, y, col)


def Hat(c):
    """A broad black felt hat, its left brim pinned up, lit along its rims
    from the upper left; a white plume springs from the pinned brim and arches
    over the crown, its barbs scalloped underneath."""
    cx = 38.5
    crown = {2: 6.0, 3: 8.5, 4: 9.5, 5: 10.0, 6: 10.5, 7: 10.5, 8: 11.0, 9: 11.0}
    for y, hw in crown.items():
        x0, x1 = int(round(cx - hw)), int(round(cx + hw))
        c.Set(x0 - 1, y, 0)
        c.Set(x1 + 1, y, 0)
        for x in range(x0, x1 + 1):
            c.Set(x, y, 7 if x - x0 < 3 - (y - 2) // 4 else 8)
    for x in range(28, 50):   # the hatband
        c.Set(x, 8, 0)
        c.Set(x, 9, 0)
    for x in range(int(cx - 6), int(cx + 7)):
        c.Set(x, 1, 0)
    # the plume: between two elliptic arcs, so its edges step evenly; white
    # above, its grey underside below, a black rim
    import math
    band = {}
    for x in range(19, 57):
        k = math.sqrt(max(0.0, 1.0 - ((x - 38.0) / 18.5) ** 2))
        top, under, mid = 9.0 - 8.8 * k, 9.0 - 6.6 * k, 9.0 - 7.9 * k
        y0, y1 = int(round(top)), int(round(under))
        for y in range(y0, max(y0, y1) + 1):
            band[(x, y)] = 15 if y <= mid else 7
    for (x, y) in band:
        for nx, ny in ((x, y - 1), (x, y + 1), (x - 1, y), (x + 1, y)):
            if (nx, ny) not in band:
                c.Set(nx, ny, 0)
    for (x, y), col in band.items():
        c.Set(x, y, col)
    # the brim: its lit rim, the felt, the black underside; the left end
    # pinned up in even steps of one cell a column, over the plume's root
    for x in range(19, 58):
        top = 10 if x >= 22 else 10 - 2 * (22 - x)
        c.Set(x, top - 1, 0)
        for y in range(top, 13):
            rim = y == top or (x < 22 and y == top + 1)
            c.Set(x, y, 7 if rim and x < 50 else 8)
        c.Set(x, 13, 0)
    for y in range(4, 14):
        c.Set(18, y, 0)
    c.Set(58, 10, 0), c.Set(58, 11, 0), c.Set(58, 12, 0)


# The bust: gorget, breastplate with its middle ridge, the two pauldrons and
# her right arm (our right) bent up to the shaft. x 16-62, y 33-39.
BUST = [
    # 0         1         2         3         4
    # 01234567890123456789012345678901234567890123456
    "......kkkkkk.....kwwgggGGk......kkkkkk..........",   # y33 gorget
    "....kkwwwwggkk..kwwwggggGGk...kkggggGGkk.....kkk",   # 34 pauldrons
    "...kwwwwwgggggk.kkkkkkkkkkk..kgggggGGGGGk..kggGk",   # 35
    "..kwwwwwggggggGkwwwwggkgggGGkggggGGGGGGGGkkgGGk.",   # 36 breastplate
    ".kwwwwwgggggGGGkwwwwggkggGGGkgggGGGGGGGGGkgGGk..",   # 37
    ".kkkkkkkkkkkkkkkwwwwggkggGGGkkkkkkkkkkkkkkGGk...",   # 38 plate edges
    "kwwwwggggggGGGGkwwwggkgggGGGkgggGGGGGGGGGGGk....",   # 39
]


# The neck under the chin's shadow and the gorget's curved plate round it.
GORGET = [
    # x 31-45
    "...kSSSrrddk...",   # y34 the neck
    "kkkwwwgggGGGkkk",   # 35 the gorget's upper plate
    "kwwwggggggGGGGk",   # 36
    ".kkkkkkkkkkkkk.",   # 37
]


def Sky(c):
    """Black night above, one flat blue of dusk below it, the wall black."""
    for y in range(50):
        for x in range(80):
            c.px[y][x] = 0 if y < 13 else 1
    for x in range(80):  # the battlements: merlons and crenels, one height each
        top = 27 if (x // 7) % 2 == 0 else 31
        for y in range(top, 50):
            c.px[y][x] = 0
    house.Dots(c, [(6, 10), (73, 11), (76, 3)], 9)


def Halberd(c):
    """The ash shaft at x 60-61 from the spike down past her fist; on its head
    a steel socket with langets, a spike on top, the axe blade's back set on
    the shaft with its bright curved edge to the right, the hook behind."""
    for y in range(6, 40):
        c.Set(59, y, 0)
        c.Set(60, y, 14)
        c.Set(61, y, 6)
        c.Set(62, y, 0)
    head = [
        # x 53-70; the shaft runs in x 60-61
        ".......kk.........",   # y0  the spike's point
        "......kwgk........",   # 1
        "......kwgk........",   # 2
        "......kwgk........",   # 3
        "......kwgGk...kk..",   # 4              the blade's upper horn
        ".....kwwgGk..kwwk.",   # 5
        ".....kkkkkk.kwwgk.",   # 6  socket ring
        "......kwgGkkwwggk.",   # 7
        "..kkkkkwgGwwwgggk.",   # 8  the hook springs from the socket
        ".kwwwwkwgGwggggwk.",   # 9
        "kwggGGkwgGwggggwk.",   # 10
        "kgGkkkkwgGwgggGwk.",   # 11
        "kGk...kwgGwgggGwk.",   # 12
        "kk....kwgGwggGGwk.",   # 13
        "......kwgGwgGGGwk.",   # 14
        "......kwgGwGGGGwk.",   # 15
        "......kwgGkGGGGwk.",   # 16
        "......kkkkkkkGGwk.",   # 17 socket ring
        "......kYykk..kkwk.",   # 18
        "......kgGk.....kk.",   # 19 the langets down the shaft
        "......kgGk........",   # 20
        "......kYyk........",   # 21
        "......kgGk........",   # 22
        "......kYyk........",   # 23
    ]
    house.Sprite(c, 53, 0, head, INK)


def Gauntlet(c):
    """Her gloved fist round the shaft at chest height: the thumb over the
    front, three fingers wrapped across it, the shaft above and below."""
    hand = [
        # x 56-64
        "..kkkkkk.",   # y28
        ".kwwwwwgk",   # 29 the thumb over the fingers
        "kwwggggGk",   # 30
        "kkkkkkgGk",   # 31
        "kwggggGGk",   # 32 fingers
        "kkkkkkGGk",   # 33
        "kgggggGGk",   # 34
        ".kkkkGGGk",   # 35
        "..kggGGk.",   # 36 the cuff
        "..kggGGk.",   # 37
    ]
    house.Sprite(c, 56, 28, hand, INK)


def Draw():
    c = Canvas(0)
    Sky(c)
    Halberd(c)
    house.Sprite(c, 16, 33, BUST, INK)
    Hair(c)
    for x in range(30, 48):   # the brim's shadow between the locks
        c.Set(x, 14, 0)
    house.Sprite(c, 29, 15, FACE, INK)
    house.Sprite(c, 31, 34, GORGET, INK)
    Gauntlet(c)
    Hat(c)
    portrait.Nameplate(c, "Halbertine", [15, 12, 4], 0)
    return c


def Make():
    portrait.Finish(Draw(), "halbertine", 14, "Halbertine", 9,
                    ["Third of the ten: a red-haired guard with a halberd."])
