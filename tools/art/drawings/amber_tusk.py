"""Amber Tusk, the sixth opponent: an amber boar warrior, seen from the front,
with a bristled crest, small fierce eyes, the flat upturned disc of a boar's
snout and great tusks curving up from his lower jaw; a bearded axe rests on
his right shoulder.

Cel art on a calm black ground. The light comes from the upper left: a thin
yellow rim on the near ear and a lit plane along the upper left of the skull, brown for
the body, and black eating the far edge of the head where it turns away."""

import math

import portrait
from canvas import Canvas

FUR_LIT, FUR, SHADE = 14, 6, 0
SNOUT_LIT, SNOUT = 12, 4
TUSK_LIT, TUSK = 15, 7
IRON_EDGE, IRON, IRON_DARK = 15, 7, 8
HAFT_LIT, HAFT, HAFT_DARK = 14, 6, 4
SKY = 1  # a flat dark blue behind him, so the black outline and the shade side read


def InEllipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def InPoly(x, y, pts):
    inside = False
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        if (y0 <= y < y1) or (y1 <= y < y0):
            if x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
    return inside


def Mirror(pts):
    return [(80 - x, y) for x, y in pts]


def Cel(c, inside, lit, mid, dark, light, shade):
    """Paints the pixels inside with three flat tones: lit where light(x, y),
    dark where shade(x, y), mid elsewhere. Points are pixel centres."""
    for y in range(c.H):
        for x in range(c.W):
            px, py = x + 0.5, y + 0.5
            if inside(px, py):
                c.px[y][x] = lit if light(px, py) else (dark if shade(px, py) else mid)


# One light for the whole figure: near this point lies in light, far from it in shadow.
LIGHT = (24, 2)


def Lit(r):
    return lambda x, y: (x - LIGHT[0]) ** 2 + (y - LIGHT[1]) ** 2 <= r * r


def Shaded(r):
    return lambda x, y: (x - LIGHT[0]) ** 2 + (y - LIGHT[1]) ** 2 > r * r


# The shoulders: one broad mass of fur under the head, its top edge a smooth
# curve rising from the screen edge to the neck; listed from the screen edge inwards.
SHOULDER = [(x, 26 + 7.5 * ((30 - x) / 31.0) ** 1.6) for x in range(-1, 31, 2)] + [(40, 25.5), (40, 41), (-1, 41)]


def Shoulders(c):
    for d, near in ((-1, True), (1, False)):
        pts = SHOULDER if near else Mirror(SHOULDER)
        inside = lambda x, y, pts=pts: InPoly(x, y, pts)  # noqa: E731
        for y in range(c.H):
            for x in range(c.W):
                px, py = x + 0.5, y + 0.5
                if not inside(px, py):
                    if any(inside(px + dx, py + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                        c.px[y][x] = 0  # a black contour against the sky
                    continue
                if near:
                    # the near shoulder's top catches the light in a band two pixels deep
                    lit = not inside(px - 0.5, py - 2.2)
                    c.px[y][x] = FUR_LIT if lit else FUR
                else:
                    c.px[y][x] = FUR


# The head, from the front: one smooth silhouette, its half-width row by row
# from the crown down to the jaw; pointed ears on either side.
EAR = [(24.5, 13.5), (14, 1), (36, 5)]
EAR_IN = [(25, 9.8), (19.5, 4.2), (30, 6.2)]
HALF = {4: 7, 5: 10, 6: 12, 7: 13.5, 8: 14.5, 9: 15.3, 10: 15.9, 11: 16.3, 12: 16.6, 13: 16.8, 14: 17, 15: 17,
        16: 17, 17: 17, 18: 16.8, 19: 16.6, 20: 16.2, 21: 15.8, 22: 15.2, 23: 14.6, 24: 14, 25: 13.3, 26: 12.5,
        27: 11.6, 28: 10.6, 29: 9.4, 30: 8, 31: 6, 32: 3.5}


def Skull(x, y):
    y0 = math.floor(y)
    return y0 in HALF and abs(x - 40) < HALF[y0]


def NearHead(x, y):
    return Skull(x, y) or InPoly(x, y, EAR)


FAR_EAR = [(55.5, 12.5), (55.5, 1.5), (44.5, 5)]  # its tip standing clear of the axe haft
FAR_EAR_IN = [(54.2, 10), (54.2, 4.3), (47.5, 5.6)]


def FarHead(x, y):
    return Skull(x, y) or InPoly(x, y, FAR_EAR)


def InLight(x, y):
    """A lit plane along the upper-left edge of the skull, from the near ear's base over the brow
    towards the crown, and a thin lit rim along the near ear's upper edge; a one-pixel checker of
    yellow and brown softens their edge into the fur."""
    return Tone(x, y) == 2


def Brow(x, y):
    """The skull where the near ear does not cover it: its upper-left outline runs from the ear's
    base along the ear's lower edge and on over the crown."""
    return Skull(x, y) and not InPoly(x, y, EAR)


def LitDepth(x, y):
    """How far the skull's upper-left outline lies to the left or above left of a point on the
    skull's upper left, or None off it."""
    if not (23 <= x <= 41 and 3 <= y <= 17) or not Brow(x, y):
        return None
    depth = 99.0
    for a in range(240, 271, 15):
        dx, dy = math.cos(math.radians(a)), math.sin(math.radians(a))
        t = 0.25
        while t < 6 and Brow(x + dx * t, y + dy * t):
            t += 0.25
        depth = min(depth, t)
    return depth


LENS_X = 37.0  # the middle of the lit plane on the upper left of the skull


def LitWidth(x, half=4.3, deep=3.0):
    """The lit plane is a rounded lens lying along the skull's outline: three pixels deep at its
    middle, rounding off to nothing about four pixels to either side."""
    t = (x - LENS_X) / half
    return deep * math.sqrt(1.0 - t * t) if abs(t) < 1.0 else 0.0


LENS = (36.0, 7.0)  # the lit lens on the upper left of the crown


def Tone(x, y):
    """2 lit, 1 the checker bridge, 0 plain fur (near side only). The crown holds a small smooth
    lens of light, about six pixels by two, ringed by a single pixel of checker."""
    if Brow(x, y) or (y < 7 and 33 <= x <= 47):
        if InEllipse(x, y, LENS[0], LENS[1], 3.3, 1.0):
            return 2
        if InEllipse(x, y, LENS[0], LENS[1], 4.4, 2.0):
            return 1
    if InPoly(x, y, EAR) and not Skull(x, y) and x < 29:
        if not InPoly(x - 1.2, y - 1.2, EAR):
            return 2
        if not InPoly(x - 2.3, y - 2.3, EAR):
            return 1
    return 0


def HalfAt(y):
    """The skull's half-width, smoothly between rows."""
    y0 = math.floor(y - 0.5)
    a, b = HALF.get(y0, 0), HALF.get(y0 + 1, 0)
    t = y - 0.5 - y0
    return a + (b - a) * t


def ShadeEdge(y):
    """The inner edge of the shade: a smooth curve following the skull, about a quarter of the
    head in from its right outline, from under the far ear down to the jaw."""
    return 40 + 10.5 * math.sqrt(max(0.0, 1.0 - ((y - 17) / 17.0) ** 2))


def RightEdge(y):
    """The head's right outline, row by row, stepping at most a pixel from the row above."""
    return RIGHT.get(int(y), 0)


RIGHT = {}
for _y in range(6, 30):
    _r = int(round(40 + HalfAt(_y + 0.5)))
    if _y - 1 in RIGHT:
        _r = max(RIGHT[_y - 1] - 1, min(RIGHT[_y - 1] + 1, _r))
    RIGHT[_y] = _r


def ShadeSide(x, y):
    """The far side of the skull turning away from the light: solid black from the shade's edge
    out to the outline."""
    return 6 <= y < 30 and x >= ShadeEdge(y)


def Outline(c):
    """A one-pixel black outline round the head and ears against the sky."""
    inside = lambda x, y: NearHead(x, y) or FarHead(x, y)  # noqa: E731
    for y in range(c.H):
        for x in range(c.W):
            px, py = x + 0.5, y + 0.5
            if not inside(px, py) and any(inside(px + dx, py + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                c.px[y][x] = 0


def Head(c):
    for y in range(c.H):
        for x in range(c.W):
            px, py = x + 0.5, y + 0.5
            if not (NearHead(px, py) or FarHead(px, py)):
                continue
            tone = Tone(px, py)
            checker = (x + y) % 2 == 0
            colour = FUR_LIT if tone == 2 or (tone == 1 and checker) else FUR
            if ShadeSide(px, py):
                colour = SHADE
            c.px[y][x] = colour
            if InPoly(px, py, EAR_IN) or InPoly(px, py, FAR_EAR_IN):
                c.px[y][x] = 0
    # The shade side: black from its smooth inner edge out to a smooth outline, a checker between.
    for y in range(6, 30):
        edge = ShadeEdge(y + 0.5)
        for x in range(44, RightEdge(y) + 1):
            if x + 0.5 >= edge:
                c.px[y][x] = SHADE
            elif x + 1.5 >= edge and (x + y) % 2 == 0 and c.px[y][x] == FUR:
                c.px[y][x] = SHADE
    # The far ear: one solid triangle, a brown rim round a black inside.
    ear = lambda x, y: InPoly(x + 0.5, y + 0.5, FAR_EAR)  # noqa: E731
    body = lambda x, y: ear(x, y) or Skull(x + 0.5, y + 0.5) or (6 <= y < 30 and x <= RightEdge(y))  # noqa: E731
    for y in range(0, 14):
        for x in range(43, 57):
            if ear(x, y):
                rim = not all(ear(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
                c.px[y][x] = FUR if rim and not Skull(x + 0.5, y + 0.5) else SHADE
    # and a clean black outline round it all against the sky
    for y in range(0, 30):
        for x in range(44, 57):
            if body(x, y):
                continue
            touch = any(body(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            c.px[y][x] = 0 if touch or y < 4 else SKY
    # The mane: a crest of bristles along the crown, toothed against the sky, lit where the crown is.
    teeth = [0, 1, 2, 1]
    for x in range(34, 47):
        top = 5.0 + ((x - 40) / 10.0) ** 2 * 5.0
        tip = int(round(top)) - 1 - teeth[x % 4]
        for y in range(tip, int(round(top)) + 1):
            if 0 <= y < c.H:
                tone = Tone(x + 0.5, y + 0.5)
                c.px[y][x] = FUR_LIT if tone == 2 or (tone == 1 and (x + y) % 2 == 0) else FUR
    # The snout's disc, flat and tipped up: light red, its lower right in red, a black rim below.
    Cel(c, lambda x, y: InEllipse(x, y, 40, 25, 8.5, 5), 0, 0, 0, Lit(0), Shaded(999))
    Cel(c, lambda x, y: InEllipse(x, y, 40, 24.5, 7.5, 4.2), SNOUT_LIT, SNOUT_LIT, SNOUT,
        Lit(0), lambda x, y: (x - 37) ** 2 / 1.6 + (y - 22) ** 2 > 30)
    for nx in (37, 42):  # nostrils
        c.Rect(nx, 24, nx + 1, 26, 0)

    # Small fierce eyes high on the skull under heavy brows.
    for ex, d in ((31, 1), (48, -1)):
        c.Rect(ex, 15, ex + 1, 16, 0)
        c.Set(ex + (1 if d > 0 else 0), 15, 12)
        c.Line(ex - 3 * d + (1 if d < 0 else 0), 12, ex + 3 * d + (1 if d < 0 else 0), 14, 0)
    # The mouth under the disc, and the lower jaw.
    c.Line(33, 30, 36, 31, 0)
    c.Line(36, 31, 44, 31, 0)
    c.Line(44, 31, 47, 30, 0)

    # Tusks: great ivory hooks up from the lower jaw, curving out and up past the
    # snout; white, a grey edge on their shadow side, outlined black.
    for d in (-1, 1):
        p0, p1, p2 = (40 + d * 5.5, 30), (40 + d * 14, 32), (40 + d * 15, 20)
        path = []
        for i in range(24):
            t = i / 23.0
            x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
            y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
            path.append((x, y, 4.0 - 3.2 * t))
        for x, y, w in path:
            c.Line(x, y, x, y, 0, width=w + 1.8)
        for x, y, w in path:
            c.Line(x, y, x, y, TUSK_LIT, width=w)
        for x, y, w in path[2:-2]:  # the shadow edge along the inner, lower side
            c.Set(x - d * w * 0.35, y + w * 0.35, TUSK)


def Collar(c):
    """An iron collar round the thick neck, parting the head from the chest, with three studs."""
    band = lambda x, y: InEllipse(x, y, 40, 30, 21, 7) and not InEllipse(x, y, 40, 28, 21, 6.2) and y > 32  # noqa: E731
    Cel(c, lambda x, y: band(x, y) or (band(x, y - 1) or band(x, y + 1)), 0, 0, 0, Lit(0), Shaded(999))
    Cel(c, band, IRON, IRON, IRON_DARK, Lit(0), lambda x, y: x > 50)
    for sx in range(24, 57, 4):  # rivets along its middle, lit on the light side
        y = next((y for y in range(30, 40) if band(sx + 0.5, y + 0.5)), None)
        if y is not None:
            c.Set(sx, y + 1, 15 if sx < 44 else 0)
    for sx in (30, 40, 50):  # and three iron spikes below it
        y = max(y for y in range(30, 40) if band(sx + 0.5, y + 0.5))
        c.Rect(sx - 1, y + 1, sx + 1, y + 1, 0)
        c.Set(sx, y + 1, IRON if sx < 45 else IRON_DARK)
        c.Set(sx, y + 2, 0)


def Axe(c):
    """A bearded axe over the right shoulder: a stout haft, two pixels thick and lit on its
    left edge, rises from behind the shoulder; the blade sits on its top, bound by two iron bands,
    flaring to a curved edge whose beard sweeps back down to the haft."""
    drop = 3  # the blade stands clear of the top edge
    blade = [(x, y + drop) for x, y in
             [(61, 3.5), (65, 2), (67.5, 0), (69.5, 3), (70.2, 8), (69.5, 13), (67.5, 18), (65, 15), (61, 12)]]
    rim = [(x, y + drop) for x, y in
           [(60, 2.5), (65, 0.5), (67.5, -1.5), (70.5, 2.5), (71.2, 8), (70.5, 13.5), (68, 19.5), (64.5, 16.5),
            (60, 13)]]

    def HaftX(y):
        return int(round(58 + (27 - y) * 2.0 / 24))

    Cel(c, lambda x, y: InPoly(x, y, rim), 0, 0, 0, Lit(0), Shaded(999))
    Cel(c, lambda x, y: InPoly(x, y, blade), IRON, IRON, IRON, Lit(0), Shaded(999))
    for y in range(c.H):  # lit from the upper left: a bright rim there, dark grey down its right edge
        for x in range(c.W):
            px, py = x + 0.5, y + 0.5
            if not InPoly(px, py, blade):
                continue
            if not InPoly(px - 1, py, blade) or not InPoly(px, py - 1, blade) or x <= HaftX(y) + 3:
                c.Set(x, y, IRON_EDGE)
            elif not InPoly(px + 1, py, blade):
                c.Set(x, y, IRON_DARK)
    for y in range(c.H):  # where the rim turns the tip, a cell holds one bright colour: grey the dark half
        for x in range(c.W):
            if c.px[y][x] == IRON_DARK and c.px[y ^ 1][x] == IRON_EDGE:
                c.Set(x, y, IRON)
    for y in range(drop, 28):  # the haft, lit, grain and shade, outlined black against the sky and the blade
        x = HaftX(y)
        c.Set(x - 2, y, 0)
        c.Set(x - 1, y, HAFT_LIT)
        c.Set(x, y, HAFT)
        c.Set(x + 1, y, HAFT_DARK)
        c.Set(x + 2, y, 0)
    c.Rect(HaftX(drop) - 1, drop - 1, HaftX(drop) + 1, drop - 1, 0)  # its rounded butt above the blade
    for by in (5 + drop, 11 + drop):  # the socket's iron bands lock the blade onto the haft
        x = HaftX(by)
        c.Rect(x - 2, by, x + 3, by, 0)
        c.Rect(x - 1, by, x + 2, by, IRON)
    # The fist gripping the haft low, by the shoulder: curled brown fingers, lit on the left,
    # black creases between them, and a grey iron cuff at the wrist sinking into the fur.
    legend = {"K": 0, "Y": FUR_LIT, "B": FUR, "g": IRON, "d": IRON_DARK}
    x0, y0 = HaftX(26) - 4, 22
    for dy, row in enumerate(FIST):
        for dx, ch in enumerate(row):
            if ch in legend:
                c.Set(x0 + dx, y0 + dy, legend[ch])


FIST = [
    "..KKKKK...",
    ".KYYYBBKK.",
    "KYBBBBBBKK",
    "KBBKKKBKKK",
    "KYBBBBBBKK",
    "KBBKKKBKKK",
    "KYBBBBBBKK",
    ".KBBBBBKK.",
    ".KgggggdK.",
    ".KgggggdK.",
]


def Draw():
    c = Canvas(0)
    for y in range(4, 41):  # the caption's rows above stay black, the name band below is blacked
        for x in range(c.W):
            c.px[y][x] = SKY
    Outline(c)
    Shoulders(c)
    Head(c)
    Collar(c)
    Axe(c)
    portrait.Nameplate(c, "Amber Tusk", [15, 14, 6], 0)
    return c


def Make():
    portrait.Finish(Draw(), "amber-tusk", 19, "Amber Tusk", 9,
                    ["Sixth of the ten: an amber boar warrior with great tusks and an axe."])
