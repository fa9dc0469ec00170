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

# Her face and neck over the hair, pixel x 29-48, y 15-34, modelled as one
# round form lit from the upper left: one lit patch curving round the near
# side of forehead, temple and cheekbone, brown over the rest, a red band and
# then black along the far cheek that follows the jaw round under the chin;
# the brim's shade lies across the forehead.
FACE = [
    # 01234567890123456789
    ".kkkkkkkkkkkkkkkkk..",   # y15 the brim's shadow across the brow
    ".rrrrrrrrrrrrrrrrd..",   # 16
    ".LLLLLSSSSSSSSSSrd..",   # 17 the lit near side of the forehead
    ".LRRRRRSSSRRRRRSrd..",   # 18 brows
    ".LkSSSSSSSSSSSkSrd..",   # 19 the temple
    ".LSkkkkSSSkkkkSrrd..",   # 20 lashes
    ".LSWbnWSSSWbnWSrdd..",   # 21 eyes
    ".LLLLSSSSSSSSSSrdd..",   # 22 the cheekbone's lit plane
    ".SLLLLSSSrSSSSrrdd..",   # 23 the nose's shadow on its far side
    ".SSLLSSSSrrSSSrdd...",   # 24
    ".SSSSSSSSSSSSrrdd...",   # 25
    "..SSSSSSSSSSSrdd....",   # 26 under the cheekbone
    "..SSSSSSSSSSrrdd....",   # 27
    "..SSSRRRRRSrrdd.....",   # 28 mouth
    "...SSSRPPRSrdd......",   # 29
    "...SSSSSSSrrd.......",   # 30
    "....SSSSSrrdd.......",   # 31
    ".....SSSrrdd........",   # 32 chin
    ".....kkkkkkkk.......",   # 33 the shadow under the chin
    "......SSSrdd........",   # 34 the neck
]

# Her hair: curled locks falling each side, the biggest under the brim and
# smaller ones below, each set a little out or in from the one above so the
# hair flows down. Each lock: centre (x, y), half-width, half-height, lean
# (x per y), and which way its tail curls (-1 left, +1 right, 0 none).
LOCKS = [
    # the near side (our left), behind the face first
    (28.5, 24.0, 2.8, 10.0, 0.10, 0),
    (24.0, 20.0, 5.6, 6.6, -0.30, 0),
    (22.0, 29.0, 4.0, 4.3, 0.25, 0),
    (24.4, 35.0, 2.8, 3.0, -0.20, 0),
    # the far side (our right)
    (48.5, 24.0, 2.8, 10.0, -0.10, 0),
    (53.0, 20.5, 5.3, 6.8, 0.30, 0),
    (55.0, 30.0, 3.8, 4.2, -0.25, 0),
    (52.6, 35.6, 2.7, 2.9, 0.20, 0),
]


def Hair(c):
    """Each lock lit where it turns to the upper left, red across its middle,
    black into its lower right; a black gap round each lock where it lies on
    the one behind, the bottom locks curling in at their tips."""
    locks = []
    for cx, cy, rx, ry, lean, curl in LOCKS:
        pix = {}
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 3, int(cx + rx) + 4):
                u = (x + 0.5 - cx - lean * (y + 0.5 - cy)) / rx
                v = (y + 0.5 - cy) / ry
                if u * u + v * v > 1.0:
                    continue
                s = -0.62 * u - 0.78 * v     # facing the light
                if s > 0.25 and u < 0.2:
                    col = 12
                elif s > -0.55:
                    col = 4
                else:
                    col = 0
                pix[(x, y)] = col
        if curl:
            # the tip turns in under the lock: a short hook, lit on its top
            bx = int(round(cx)) + (0 if curl > 0 else -1)
            by = int(round(cy + ry))
            for k in range(4):
                pix[(bx + curl * k, by + (1 if k >= 2 else 0))] = 12 if k == 1 else 4
        locks.append(pix)
    # black behind the whole mass, no sky between the locks: each row filled
    # from the outermost lock in to the face
    for side in (range(0, 40), range(40, 80)):
        rows = {}
        for pix in locks:
            for (x, y) in pix:
                if x in side:
                    lo, hi = rows.get(y, (x, x))
                    rows[y] = (min(lo, x), max(hi, x))
        for y, (lo, hi) in rows.items():
            for x in range(lo, hi + 1):
                if y >= 14 and not 30 <= x <= 47:
                    c.Set(x, y, 0)
    owner = {}
    for i, pix in enumerate(locks):
        for (x, y) in pix:   # a black gap where it lies on another lock
            for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                if (nx, ny) not in pix:
                    c.Set(nx, ny, 0)
                    owner[(nx, ny)] = -1
        for (x, y), col in pix.items():
            c.Set(x, y, col)
            owner[(x, y)] = i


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
    house.Outlined(c, band)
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


def Cuirass(c):
    """Her breastplate: one steel curve from shoulder to shoulder under the
    neck, a white rim along its upper left edge, light grey on the near side
    and dark grey on the far, a black outline over it."""
    for x in range(16, 62):
        u = (x - 38.5) / 21.5
        top = 35 + int(round(3.0 * u * u))
        c.Set(x, top - 1, 0)
        for y in range(top, 40):
            if y == top:
                col = 15 if 28 <= x < 40 else 7 if x < 47 else 8
            else:
                col = 7 if x < 45 - (y - top) else 8
            c.Set(x, y, col)
    c.Set(15, 38, 0), c.Set(15, 39, 0)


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
    Cuirass(c)
    Hair(c)
    for x in range(30, 48):   # the brim's shadow between the locks
        c.Set(x, 14, 0)
    house.Sprite(c, 29, 15, FACE, INK)
    c.Set(34, 34, 0), c.Set(41, 34, 0)   # the neck's edges on the steel
    Gauntlet(c)
    Hat(c)
    portrait.Nameplate(c, "Halbertine", [15, 12, 4], 0)
    return c


def Make():
    portrait.Finish(Draw(), "halbertine", 14, "Halbertine", 9,
                    ["Third of the ten: a red-haired guard with a halberd."])
