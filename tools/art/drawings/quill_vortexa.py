"""Quill Vortexa, the tenth and strongest opponent: a pale sorceress-scribe at
the heart of a whirling ink vortex, which pours from the nib of her great
quill. Three bold strands sweep round her, kept clear of the caption; her
blue-black hair is one mass, outlined in black so it never runs into them."""

import math

import portrait
import shading
from canvas import Canvas, Ramp

CX, CY = 40, 19  # the eye of the vortex
SKIN = Ramp(8, 8, 7, 7, 7, 7, 15)
NECK = Ramp(8, 8, 7, 7)
HAIR = Ramp(0, 0, 1, 1, 9)
ROBE = Ramp("5/0:2", 5, 5, 5, "13/5:2", 13, 13)
STRAND_BODY, STRAND_LIT = 5, 13


def FaceWidth(y):
    """Half width of her face: a high brow narrowing to a pointed chin."""
    if y < 9 or y > 28:
        return 0
    if y <= 16:
        return 7
    return 1 + 6 * math.sqrt(max(0.0, 1 - ((y - 16) / 12.5) ** 2))


def Strand(c, a0, span, r0, r1, width):
    """One swept arm of the vortex: a ribbon of violet that thickens and thins,
    its edge towards the light (upper left) bright."""
    steps = 220
    pts = []
    for i in range(steps + 1):
        t = i / float(steps)
        a = a0 + span * t
        r = r0 + (r1 - r0) * t
        x, y = CX + 1.4 * r * math.cos(a), CY + 0.85 * r * math.sin(a)
        # the strand thins away to nothing before the caption's corner
        room = max(0.0, min(1.0, (math.hypot(max(0.0, x - 26), max(0.0, y - 8)) - 2) / 8.0))
        pts.append((x, y, width * math.sin(math.pi * t) ** 0.7 * room))
    for pass_ in (0, 1, 2):
        for i in range(1, len(pts)):
            x, y, w = pts[i]
            px, py, _ = pts[i - 1]
            tx, ty = x - px, y - py
            n = math.hypot(tx, ty) or 1.0
            nx, ny = -ty / n, tx / n
            if nx + ny > 0:  # the normal that faces the light
                nx, ny = -nx, -ny
            if pass_ == 0:
                Disc(c, x, y, w / 2.0 + 1.0, 0)
            elif pass_ == 1 and w > 0.9:
                Disc(c, x, y, w / 2.0, STRAND_BODY)
            elif pass_ == 2 and w > 2.4:
                Disc(c, x + nx * (w / 2.0 - 0.7), y + ny * (w / 2.0 - 0.7), 0.55, STRAND_LIT)


def Disc(c, x, y, r, colour):
    for yy in range(int(y - r - 1), int(y + r + 2)):
        for xx in range(int(x - r - 1), int(x + r + 2)):
            if (xx - x) ** 2 + (yy - y) ** 2 <= r * r + 0.15:
                c.Set(xx, yy, colour)


# Her great quill, nib down towards her shoulder: a white vane lit from the
# upper left, grey on its far side, a dark shaft, a black outline.
QUILL = [
    "            KKK ",
    "          KKWWgK",
    "         KWWWggK",
    "        KKWWWggK",
    "       KWWKWgggK",
    "      KWWWWgKg K",
    "      KKWWgggKK ",
    "     KWWKWgggK  ",
    "     KWWWgKgK   ",
    "    KKWWWggK    ",
    "    KWWKgggK    ",
    "   KWWWWgKK     ",
    "   KKWWggK      ",
    "   KWWKggK      ",
    "  KWWWggK       ",
    "  KKWWgK        ",
    "  KWWggK        ",
    "  KWggK         ",
    " KgggK          ",
    " KgGK           ",
    " KgK            ",
    "KGK             ",
    "KGK             ",
    "KK              ",
]
QUILL_LEGEND = {"K": 0, "G": 8, "g": 7, "W": 15}


def Paint(c, x0, y0, rows, legend):
    for dy, line in enumerate(rows):
        for dx, ch in enumerate(line):
            if ch != " ":
                c.Set(x0 + dx, y0 + dy, legend[ch])


def Draw():
    c = Canvas(0)
    # The vortex: three strands swept round her, the first pouring from the nib.
    Strand(c, -0.55, 3.6, 24, 31, 5.0)
    Strand(c, 2.15, 3.3, 20, 33, 4.2)
    Strand(c, 4.0, 3.1, 17, 30, 3.6)
    # The quill at her right, whole within the gallery's field.
    Paint(c, 52, 1, QUILL, QUILL_LEGEND)
    c.Set(52, 24, 5)  # a drop of ink at the nib
    c.Set(52, 25, 5)

    # Her hair: one blue-black mass behind her face and shoulders, outlined
    # in black, lit in two strands on our left.
    hair = [(40, 5), (46, 6), (51, 10), (53, 18), (54, 28), (56, 36), (24, 36), (26, 28), (27, 18), (29, 10), (34, 6)]
    grown = [(x + (1.5 if x > 40 else -1.5), y + (1.5 if y > 20 else -1.5)) for x, y in hair]
    c.Poly(grown, 0)
    c.Poly(hair, lambda x, y: 0 if x > 49 else 1)
    for k, x0 in enumerate((29, 32)):
        c.Line(x0 + 2, 9 + k, x0 - 2, 22, 9)
        c.Line(x0 - 2, 22, x0 - 3 + k, 33, 9)
    c.Line(51, 14, 53, 30, 1)  # the far side, just caught

    # Shoulders in a deep violet robe with a gold collar.
    # Flat cel tones: lit on the shoulder towards the light, violet, and a
    # black outline where it meets the vortex of the same hue.
    robe = [(16, 50), (22, 36), (33, 31), (47, 31), (58, 36), (64, 50)]
    c.Poly([(14, 50), (20.5, 35), (32.5, 29.5), (47.5, 29.5), (59.5, 35), (66, 50)], 0)
    c.Poly(robe, lambda x, y: (13 if x < 20 + (y - 36) * 0.1 + 4 or (y < 35 and x < 30) else 5) if y < 42 else 0)
    c.Line(29, 37, 27, 41, 0)  # folds
    c.Line(52, 37, 54, 41, 0)
    c.Poly([(33, 31), (47, 31), (40, 42)], 0)
    c.Ellipse(40, 38, 2, 2, 13)  # an amethyst clasp
    c.Set(39, 37, 15)

    # Face: pale and sharp, lit from the upper left, the vortex's magenta
    # glow catching her right cheek (our right); cat-lined burning eyes.
    c.Rect(37, 24, 43, 33, shading.CylinderShade(39, 3.5, NECK))
    c.Rect(37, 27, 43, 27, 8)  # the chin's shadow
    face = shading.Revolved(40, 9, 29, FaceWidth, SKIN, ambient=0.2, gain=0.85,
                           bumps=((35, 20, 3, 0.25), (45, 20, 3, 0.25), (36, 16, 2.5, -0.15),
                                  (44, 16, 2.5, -0.1), (40, 20, 2, 0.35)))
    c.Rect(32, 9, 48, 29, face)
    for ex, d in ((36, -1), (44, 1)):
        c.Line(ex + 3 * d, 12, ex - 2 * d, 14, 0)  # brows rising to the outside
        c.Rect(min(ex - 2 * d, ex + 2 * d), 16, max(ex - 2 * d, ex + 2 * d), 16, 0)
        c.Set(ex + 3 * d, 15, 0)  # the liner's flick
        for i, col in zip(range(-2, 3), (5, 13, 15, 13, 5)):
            c.Set(ex + i, 17, col)
        c.Rect(ex - 1, 18, ex + 1, 18, 8)
    c.Rect(41, 17, 41, 21, 8)  # the nose's shadow side
    c.Set(40, 22, 5)
    c.Set(39, 22, 8)
    c.Rect(38, 24, 42, 24, 5)  # lips: dark above, lit below, one corner raised
    c.Rect(38, 25, 41, 25, 13)
    c.Set(42, 25, 5)
    c.Set(43, 23, 5)
    c.Set(37, 24, 8)
    # The hair's crown, parted in the middle over the circlet.
    c.Ellipse(40, 11, 8.8, 5.5, lambda x, y: (9 if x < 37 and y < 10 else (1 if x < 46 else 0)) if y < 11 else None)
    c.Set(40, 6, 0)
    c.Set(40, 7, 0)
    for side in (-1, 1):  # locks falling past her cheeks
        for y in range(11, 30):
            w = FaceWidth(y)
            for k in range(2):
                c.Set(40 + side * (max(w, 3.5) + 1 + k), y, 1 if side < 0 or k else 0)
    # A gold neckline.
    c.Line(33, 31, 40, 42, 14, width=1)
    c.Line(47, 31, 40, 42, 6, width=1)
    # A gold circlet across her brow with a glowing amethyst.
    for x in range(32, 49):
        c.Set(x, 11, 14 if x < 40 else 6)
    c.Rect(39, 10, 41, 11, 13)
    c.Rect(40, 10, 40, 11, 15)
    for px in (36, 44):
        c.Set(px, 10, 14 if px < 40 else 6)

    c.Set(35, 19, 7)  # the lit cheek under the eye's shadow
    portrait.Nameplate(c, "Quill Vortexa", [15, 13, 5], 0)
    return c


def Make():
    portrait.Finish(Draw(), "quill-vortexa", 20, "Quill Vortexa", 8,
                    ["The strongest of the ten: a sorceress in an ink vortex."])

