"""Grimsoul, the fourth opponent: a tall hooded shape with pale eyes, a scythe
over the shoulder, graves on a dark hill and a low moon behind."""

import house
import portrait
from canvas import Canvas


STONE = [
    "..wwgg..",
    ".wwgggG.",
    "wwggGggG",
    "wwgGGGgG",
    "wwggGggG",
    "wwggGggG",
    "wwggggGG",
    "wwggggGG",
    "wwggggGG",
    "wwggggGG",
    "wwggggGG",
]

INK = {"k": 0, "w": 15, "g": 7, "G": 8, "e": 2, "E": 10}


def Moon(c, cx=15.0, cy=10.5, r=6.3):
    """A round grey disc, its rim lit white on the side away from the hill."""
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
                continue
            lit = (x - cx - 1.6) ** 2 + (y - cy - 1.2) ** 2 > r * r
            c.Set(x, y, 15 if lit else 7)


def Crest(x):
    return 27 + 10.0 * ((x - 40) / 40.0) ** 2


def Backdrop(c):
    """The night one flat black and the hill black under it, only its crest
    drawn as a thin green line with a few tufts; the moon, the light of the
    picture, high on the left; white graves on the hill."""
    for y in range(50):
        for x in range(80):
            c.px[y][x] = 0
    for x in range(80):
        c.Set(x, int(round(Crest(x))), 2)
    Moon(c)
    for gx, gy in ((7, 27), (16, 30), (59, 29)):
        house.Sprite(c, gx, gy, STONE, INK)
        foot = gy + len(STONE)
        for x in range(gx - 2, gx + 10):   # the grass at the stone's foot
            c.Set(x, foot, 2)
        for x, h in ((gx - 2, 2), (gx - 1, 1), (gx + 8, 1), (gx + 9, 2)):
            for y in range(foot - h, foot):
                c.Set(x, y, 2)


# The robe's outline, hood peak to hem, and the hood's black opening.
ROBE = [(40, 7), (44, 8), (47, 11), (49, 15), (51, 19), (54, 22), (56, 28), (57, 34), (58, 39),
        (20, 39), (22, 33), (24, 27), (27, 22), (31, 19), (32, 14), (34, 10), (37, 8)]
OPENING = [(40, 10), (43, 11), (45, 14), (46, 18), (45, 22), (42, 25), (39, 25), (36, 22), (35, 18),
           (36, 14), (38, 11)]
# Folds as clean lines: lit ones from the moon's side, dark creases away from it.
LIT_FOLDS = [((38, 8), (33, 12), (31, 19)),              # the hood's lit shoulder
             ((38, 11), (36, 15), (36, 22), (38, 25)),   # the rim of the opening
             ((29, 21), (25, 30), (22, 38)),
             ((34, 25), (31, 32), (29, 38)),
             ((39, 27), (38, 33), (37, 38))]
DARK_FOLDS = [((46, 25), (48, 32), (49, 38)),
              ((51, 24), (53, 31), (55, 38))]

SNATH_TOP, SNATH_FOOT = (62, 3), (33, 41)


def OnSnath(t):
    return (SNATH_TOP[0] + (SNATH_FOOT[0] - SNATH_TOP[0]) * t,
            SNATH_TOP[1] + (SNATH_FOOT[1] - SNATH_TOP[1]) * t)


def Polyline(c, pts, colour):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.Line(x0, y0, x1, y1, colour)


def Robe(c):
    c.Poly(ROBE, 8)
    Polyline(c, ROBE[9:] + [ROBE[0]], 7)
    for pts in LIT_FOLDS:
        Polyline(c, pts, 7)
    for pts in DARK_FOLDS:
        Polyline(c, pts, 0)
    c.Poly(OPENING, 0)
    for ex in (38, 43):   # pale eyes in the dark
        c.Set(ex, 17, 15)
        c.Set(ex + (-1 if ex < 40 else 1), 17, 11)


def Blade(c):
    """A thin steel crescent from the collar over the hood to a point on the
    left: a grey body, white along its inner curve, a black rim round it. The
    back and the edge are two smooth curves, so the steps run even."""
    band = {}
    for x in range(24, 61):
        u = (60 - x) / 36.0
        back = 2.0 + 8.5 * u ** 2
        edge = 5.4 + 6.0 * u ** 1.5
        y0, y1 = int(round(back)), int(round(edge))
        for y in range(y0, max(y0, y1) + 1):
            band[(x, y)] = 15 if y == max(y0, y1) else 7
    for (x, y) in band:
        for nx, ny in ((x, y - 1), (x, y + 1), (x - 1, y), (x + 1, y)):
            if (nx, ny) not in band:
                c.Set(nx, ny, 0)
    for (x, y), col in band.items():
        c.Set(x, y, col)


def Hand(c, t):
    """A bony hand round the snath: three finger bones crossing it, one pixel
    each with a black gap between, a light knuckle at the front of each and
    the tip hooking down behind the wood."""
    hx, hy = OnSnath(t)
    dx = (SNATH_FOOT[0] - SNATH_TOP[0]) / float(SNATH_FOOT[1] - SNATH_TOP[1])
    cy = int(round(hy))
    for y in range(cy - 3, cy + 4):
        sx = int(round(hx + (y - hy) * dx))
        for x in range(sx - 3, sx + 3):
            c.Set(x, y, 0)
    for y in (cy - 2, cy, cy + 2):
        sx = int(round(hx + (y - hy) * dx))
        for x in range(sx - 2, sx + 2):
            c.Set(x, y, 8)
        c.Set(sx - 2, y, 7)        # the knuckle
        c.Set(sx + 1, y + 1, 8)    # the fingertip curling round behind


def Draw():
    c = Canvas(0)
    Backdrop(c)
    Robe(c)
    c.Line(SNATH_FOOT[0], SNATH_FOOT[1], SNATH_TOP[0], SNATH_TOP[1], 0, width=4)
    c.Line(SNATH_FOOT[0], SNATH_FOOT[1], SNATH_TOP[0], SNATH_TOP[1], 6, width=2)
    Blade(c)
    collar = [
        ".kkkkk.",
        "kwggGGk",
        "kwggGGk",
        "kwggGGk",
        ".kkkkk.",
    ]
    house.Sprite(c, SNATH_TOP[0] - 3, 1, collar, INK)
    for t in (0.42, 0.8):
        Hand(c, t)
    portrait.Nameplate(c, "Grimsoul", [15, 10, 2], 0)
    return c


def Make():
    portrait.Finish(Draw(), "grimsoul", 15, "Grimsoul", 6,
                    ["Fourth of the ten: a hooded shape with pale eyes."])

