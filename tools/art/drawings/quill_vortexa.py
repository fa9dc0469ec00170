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


# Her great quill, a long white feather leaning over her left shoulder, held
# up in her hand: the vane widest a third from its tip, lit on the side towards
# the light and grey beyond its dark rachis, split at the edges between barbs;
# a bare shaft runs down through her fingers to the nib. Rows of (rachis x,
# pixels of vane on its left, on its right) from the tip down.
QUILL_TOP = 2
QUILL_ROWS = [(57, 0, 0), (57, 1, 0), (58, 2, 1), (58, 3, 1), (59, 3, 2), (59, 4, 2), (59, 4, 2),
              (60, 4, 2), (60, 4, 2), (60, 3, 2), (61, 3, 2), (61, 3, 2), (61, 2, 1), (62, 2, 1),
              (62, 2, 1), (62, 1, 1), (62, 1, 0)]
QUILL_NOTCHES = [(6, -2), (11, -2), (14, -1), (8, 1), (12, 1)]  # (row, pixels cut from the left/right edge)
QUILL_SHAFT = [(63, 19), (63, 20), (63, 21)]  # bare, down into her hand
QUILL_NIB = [(66, 31), (66, 32), (67, 33)]  # out of her fist, dark


# Her hand round the shaft, pale as her face and lit from the upper left:
# the thumb laid over the shaft where it goes in, three fingers wrapped round
# it below, knuckled on the side of the light; the wrist goes down into a gold
# cuff and her violet sleeve, the nib comes out below her little finger.
HAND_TOP = 19
HAND = [
    "....KgK....",  # y 19: the shaft goes in under the thumb
    "..KKKgKKK..",
    ".KWWWWWWgK.",  # y 21: the thumb
    "KWWWWWWggGK",
    "KKKKKggggGK",
    ".KWWWWWggGK",  # y 24: the first finger
    "KWWWWWWggGK",
    "KgggggggGGK",
    "KKKKKgggGK.",
    ".KWWWWWgGK.",  # y 28: the second
    "KWWWWWggGK.",
    ".KKggggGK..",  # y 30: the heel of the hand over the wrist
]
SLEEVE = [
    "..KYbbK..",  # y 31: the cuff
    ".KmvvvvK.",
    ".KmvvvvK.",
    "KmvvvvvK.",
    "KmvvvvK..",
    "KmvvvvK..",
    "KmvvvK...",
]
HAND_LEGEND = {"K": 0, "W": 15, "g": 7, "G": 8, "Y": 14, "b": 6, "v": 5, "m": 13}

# Her face, pale and lit from the upper left: white where it faces the light,
# light grey on the far cheek, the shadow a narrow shape down the side of the
# nose, under the cheekbone and along the jaw; brows rising to the outside, lined lids, violet irises.
FACE_TOP = 12
FACE = [
    ".WWWWWWWWWWWWggG.",  # y 12
    ".WWWWWWWWWWWWggG.",
    ".KKWWWWWWWWWWgKK.",  # y 14: the brows
    ".WWKKKKWWWKKKKgG.",
    ".KWWWWWWWWWWgggK.",
    ".WKKKKKWWWKKKKKG.",  # y 17: the lids
    ".gWmKmWgWgWmKmWG.",
    ".WgvKvgWWggvKvgG.",
    ".WWWWWWWWgWWWggG.",  # y 20: the nose's ridge
    ".WWWWWWWWGWWgggG.",
    ".WWWWWWWWGWgggGG.",  # y 22: under the cheekbone
    "..WWWWWWgGgggGG..",
    "..WWWWWWWggggGG..",
    "..WWWvvvvvvgggG..",  # y 25: the lips
    "...WWmmmmvggggG..",
    "...WWgggggggGG...",
    "....WWWgggGG.....",
    ".....WWggGG......",  # y 29: the chin
]
FACE_LEGEND = {"K": 0, "W": 15, "g": 7, "G": 8, "m": 13, "v": 5}


def Quill(c):
    pix = {}
    for k, (rx, left, right) in enumerate(QUILL_ROWS):
        y = QUILL_TOP + k
        for x in range(rx - left, rx + right + 1):
            pix[(x, y)] = 15 if x < rx else (7 if x > rx else 8)
    pix[(QUILL_ROWS[0][0], QUILL_TOP)] = 15  # the tip
    for row, cut in QUILL_NOTCHES:
        rx, left, right = QUILL_ROWS[row]
        for i in range(abs(cut)):
            x = rx - left + i if cut < 0 else rx + right - i
            del pix[(x, QUILL_TOP + row)]
    for x, y in QUILL_SHAFT:
        pix[(x, y)] = 7
    for x, y in QUILL_NIB:
        pix[(x, y)] = 8
    for (x, y), v in pix.items():  # a black outline round it all
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if (x + dx, y + dy) not in pix:
                    c.Set(x + dx, y + dy, 0)
    for (x, y), v in pix.items():
        c.Set(x, y, v)
    # Where the rachis steps over, the white beside it goes grey, so no cell
    # holds dark grey on white.
    for (x, y), v in pix.items():
        oy = y + 1 if y % 2 == 0 else y - 1
        if v == 8 and c.Get(x, oy) == 15:
            c.Set(x, oy, 7)


def Paint(c, x0, y0, rows, legend):
    for dy, line in enumerate(rows):
        for dx, ch in enumerate(line):
            if ch not in " .":
                c.Set(x0 + dx, y0 + dy, legend[ch])


def Draw():
    c = Canvas(0)
    # The vortex: three strands swept round her, the first pouring from the nib.
    Strand(c, -0.55, 3.6, 24, 31, 5.0)
    Strand(c, 2.15, 3.3, 20, 33, 4.2)
    Strand(c, 4.0, 3.1, 17, 30, 3.6)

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

    # Her neck in the chin's shadow, then her face.
    c.Rect(37, 27, 43, 33, lambda x, y: 8 if x >= 40 or y == 30 else 7)
    Paint(c, 32, FACE_TOP, FACE, FACE_LEGEND)
    # The hair's crown, parted in the middle over the circlet.
    c.Ellipse(40, 11, 8.8, 5.5, lambda x, y: (9 if x < 37 and y < 10 else (1 if x < 46 else 0)) if y < 11 else None)
    c.Set(40, 6, 0)
    c.Set(40, 7, 0)
    for k, line in enumerate(FACE):  # locks falling past her cheeks
        y = FACE_TOP + k
        lo, hi = 32 + len(line) - len(line.lstrip(".")), 31 + len(line.rstrip("."))
        c.Set(lo - 1, y, 1)
        c.Set(lo - 2, y, 1)
        c.Set(hi + 1, y, 0)
        c.Set(hi + 2, y, 1)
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

    # Her raised hand with the quill, from her sleeve, and the ink running
    # from the nib into the vortex.
    Paint(c, 59, 31, SLEEVE, HAND_LEGEND)
    Quill(c)
    Paint(c, 58, HAND_TOP, HAND, HAND_LEGEND)
    for x, y, col in ((68, 34, 13), (68, 35, STRAND_BODY), (69, 36, STRAND_BODY)):
        c.Set(x, y, col)
    for x, y in ((65, 37), (65, 38), (66, 38), (65, 39)):  # black where the sleeve meets the strand
        c.Set(x, y, 0)
    for col in (37, 45):  # a glint in each eye
        c.Cell(col, 10, "\u00b7", 15, 0)
    portrait.Nameplate(c, "Quill Vortexa", [15, 13, 5], 0)
    return c


def Make():
    portrait.Finish(Draw(), "quill-vortexa", 20, "Quill Vortexa", 8,
                    ["The strongest of the ten: a sorceress in an ink vortex."])

