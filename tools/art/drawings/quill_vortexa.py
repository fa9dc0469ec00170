"""Quill Vortexa, the tenth and strongest opponent: a pale sorceress-scribe at
the heart of a whirling ink vortex, which pours from the nib of her great
quill. Three strands sweep round her, each tapering to a point inside the
field the gallery shows, kept clear of the caption; her blue-black hair is
one mass and her robe sea-green, both outlined in black against them."""

import math

import portrait
from canvas import Canvas, Ramp

CX, CY = 40, 20  # the eye of the vortex
SKIN = Ramp(8, 8, 7, 7, 7, 7, 15)
NECK = Ramp(8, 8, 7, 7)
HAIR = Ramp(0, 0, 1, 1, 9)
STRAND_DARK, STRAND_BODY, STRAND_LIT = 1, 5, 13


def FaceWidth(y):
    """Half width of her face: a high brow narrowing to a pointed chin."""
    if y < 9 or y > 28:
        return 0
    if y <= 16:
        return 7
    return 1 + 6 * math.sqrt(max(0.0, 1 - ((y - 16) / 12.5) ** 2))


def Strand(c, a0, span, r0, r1, width, head=0.0):
    """One swept arm of the vortex: a ribbon that swells and thins to a point
    at both ends (head > 0 leaves its start blunt, where it leaves the nib),
    outlined in black. Three tones across it: light magenta along the edge
    that faces the light (upper left), magenta, and blue along the far edge."""
    pts = []
    steps = int(abs(span) * max(r0, r1) * 3) + 20
    for i in range(steps + 1):
        t = i / float(steps)
        a = a0 + span * t
        r = r0 + (r1 - r0) * t
        x, y = CX + 1.45 * r * math.cos(a), CY + 0.9 * r * math.sin(a)
        prof = math.sin(math.pi * t) ** 0.8
        if t < 0.5:
            prof = max(head, prof)
        pts.append((x, y, width / 2.0 * prof))
    best = {}
    for i in range(1, len(pts)):
        x, y, h = pts[i]
        px_, py_, _ = pts[i - 1]
        tx, ty = x - px_, y - py_
        n = math.hypot(tx, ty) or 1.0
        nx, ny = -ty / n, tx / n
        if nx + ny > 0:  # the normal that faces the light
            nx, ny = -nx, -ny
        for yy in range(int(y - h - 2), int(y + h + 3)):
            for xx in range(int(x - h - 2), int(x + h + 3)):
                d = math.hypot(xx - x, yy - y)
                key = (xx, yy)
                if key not in best or d - h < best[key][0]:
                    best[key] = (d - h, (xx - x) * nx + (yy - y) * ny, h)
    for (xx, yy), (depth, side, h) in best.items():
        if depth <= 0.05:
            if h >= 1.6 and side > h - 1.15:
                colour = STRAND_LIT
            elif h >= 2.0 and side < -(h - 1.15):
                colour = STRAND_DARK
            else:
                colour = STRAND_BODY
        elif depth <= 1.05:
            colour = 0
        else:
            continue
        c.Set(xx, yy, colour)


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
HAND_LEGEND = {"K": 0, "W": 15, "g": 7, "G": 8, "Y": 14, "b": 6, "v": 3, "m": 11, "u": 1}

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


def DropSpecks(c, colours, x0, least=8):
    """Scraps of the vortex left showing between her and the quill read as
    specks: any patch of its colours right of x0 smaller than least pixels
    goes black."""
    seen = set()
    for y in range(c.H):
        for x in range(x0, c.W):
            if (x, y) in seen or c.Get(x, y) not in colours:
                continue
            patch, todo = [], [(x, y)]
            seen.add((x, y))
            while todo:
                px_, py_ = todo.pop()
                patch.append((px_, py_))
                for nx, ny in ((px_ + 1, py_), (px_ - 1, py_), (px_, py_ + 1), (px_, py_ - 1)):
                    if (nx, ny) not in seen and c.Get(nx, ny) in colours:
                        seen.add((nx, ny))
                        todo.append((nx, ny))
            if len(patch) < least:
                for px_, py_ in patch:
                    c.Set(px_, py_, 0)


def Paint(c, x0, y0, rows, legend):
    for dy, line in enumerate(rows):
        for dx, ch in enumerate(line):
            if ch not in " .":
                c.Set(x0 + dx, y0 + dy, legend[ch])


def Draw():
    c = Canvas(0)
    # The vortex: three strands swept round her, the first pouring from the nib.
    Strand(c, 2.0, 2.1, 15.5, 11.0, 4.0)
    Strand(c, -1.3, 1.5, 14.0, 17.3, 3.5)
    Strand(c, 0.6, -3.95, 19.5, 18.5, 5.5, head=0.5)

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

    # Shoulders in a sea-green robe, its own hue against the violet vortex,
    # outlined in black: light cyan where the shoulder turns to the light,
    # cyan, and blue on the far side, each step a pixel checker wide.
    robe = [(16, 50), (22, 36), (33, 31), (47, 31), (58, 36), (64, 50)]
    c.Poly([(14, 50), (20.5, 35), (32.5, 29.5), (47.5, 29.5), (59.5, 35), (66, 50)], 0)

    def RobeAt(x, y):
        if y >= 42:
            return 0
        top = 36 - (x - 22) * 5 / 11.0 if x < 33 else 31
        lit = (y - top) + 0.15 * (x - 22) - 0.3 * max(0, 22 - x)  # along the near shoulder's top
        far = x - 52 + 0.35 * (y - 36)
        chk = (x + y) % 2
        if lit < 2.0 or (lit < 3.0 and chk):
            return 11
        if far > 1 or (far > 0 and chk):
            return 1
        return 3
    c.Poly(robe, RobeAt)
    c.Line(29, 37, 27, 41, 1)  # folds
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
    DropSpecks(c, (STRAND_DARK, STRAND_LIT, STRAND_BODY), 54)
    for col in (37, 45):  # a glint in each eye
        c.Cell(col, 10, "\u00b7", 15, 0)
    portrait.Nameplate(c, "Quill Vortexa", [15, 13, 5], 0)
    return c


def Make():
    portrait.Finish(Draw(), "quill-vortexa", 20, "Quill Vortexa", 8,
                    ["The strongest of the ten: a sorceress in an ink vortex."])

