"""Amber Tusk, the sixth opponent: an amber boar warrior, seen from the front,
with a bristled crest, small fierce eyes, the flat upturned disc of a boar's
snout and great tusks curving up from his lower jaw; a bearded axe rests on
his right shoulder.

Cel art on a calm black ground. The light comes from the upper left: the
fur is modelled as a round form in three warm tones, a lit yellow plane on
the upper left, brown for the body and one deep red shadow along the lower
right and under the jaw; black only outlines and fills the deepest places."""

import math

import portrait
from canvas import Canvas

FUR_LIT, FUR, FUR_DARK, SHADE = 14, 6, 4, 0
SNOUT_LIT, SNOUT = 12, 4
TUSK_LIT, TUSK = 15, 7
IRON_EDGE, IRON, IRON_DARK = 15, 7, 8
HAFT_LIT, HAFT = 14, 6
SKY = 0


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


# The shoulders: one broad mass of fur under the head, its top edge rising
# to the neck in three deliberate tufts; listed from the screen edge inwards.
SHOULDER = [(-1, 34), (3, 31.5), (5, 27.5), (8.5, 30), (13, 28.5), (15.5, 24.5), (19, 27.5), (24, 26), (30, 25),
            (40, 25), (40, 41), (-1, 41)]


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
                    # the far one lies in the head's shadow where it meets the neck
                    c.px[y][x] = FUR_DARK if InEllipse(px, py, 58, 33, 11, 9) else FUR


# The head, from the front: a broad skull, cheek tufts, a heavy muzzle.
EAR = [(25, 13), (15, 1.5), (35, 6)]
EAR_IN = [(26.5, 9.5), (20.5, 5), (30.5, 7.2)]
CHEEK = [(24, 16), (15, 26), (21, 25.5), (19, 31), (30, 28)]


def Skull(x, y):
    return (InEllipse(x, y, 40, 14, 15, 9) or InEllipse(x, y, 40, 21, 17, 8) or InEllipse(x, y, 40, 27, 10, 6)
            or InPoly(x, y, CHEEK) or InPoly(x, y, Mirror(CHEEK)))


def InShadow(x, y):
    """The skull's far side and underside: one crescent of warm shadow cut out of its lower right."""
    return (x > 38 and not InEllipse(x, y, 33, 11, 21, 19)) or (y > 29 and 30 < x < 50)


def InDeep(x, y):
    """The deepest turn of the far edge, where the shadow goes black."""
    return x > 46 and not InEllipse(x, y, 36, 14, 20.5, 19.5)


def InLight(x, y):
    """The lit plane of brow and cheek: the part of the skull that faces the upper left."""
    return x < 39 and y < 19 and not Skull(x - 2.6, y - 3.2)


def Head(c):
    # Ears: pointed, brown, the dark inner ear facing us; the near one lit along its upper edge.
    for ear, inner, near in ((EAR, EAR_IN, True), (Mirror(EAR), Mirror(EAR_IN), False)):
        for y in range(c.H):
            for x in range(c.W):
                px, py = x + 0.5, y + 0.5
                if not InPoly(px, py, ear):
                    continue
                if near and not InPoly(px - 2.0, py - 2.4, ear) and py < 11.5:
                    c.px[y][x] = FUR_LIT
                elif not near and py > 8.5 and not InPoly(px + 2.2, py + 2.6, ear):
                    c.px[y][x] = FUR_DARK
                else:
                    c.px[y][x] = FUR
                if InPoly(px, py, inner):
                    c.px[y][x] = 0
    for y in range(c.H):
        for x in range(c.W):
            px, py = x + 0.5, y + 0.5
            if Skull(px, py):
                continue
            if any(Skull(px + dx, py + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                c.px[y][x] = 0  # the head's contour parts it from the shoulders
    for y in range(c.H):
        for x in range(c.W):
            px, py = x + 0.5, y + 0.5
            if Skull(px, py):
                if InDeep(px, py):
                    c.px[y][x] = SHADE
                elif InShadow(px, py):
                    c.px[y][x] = FUR_DARK
                elif InLight(px, py):
                    c.px[y][x] = FUR_LIT
                else:
                    c.px[y][x] = FUR
    # The mane: a dark ridge of bristles along the crown, toothed against the
    # sky, its teeth brown, parted by black notches.
    teeth = [0, 1, 2, 1]
    for x in range(30, 51):
        top = 5.0 + ((x - 40) / 10.0) ** 2 * 5.0
        tip = int(round(top)) - 1 - teeth[x % 4]
        for y in range(tip, int(round(top)) + 1):
            if 0 <= y < c.H:
                c.px[y][x] = FUR
        c.Set(x, tip - 1, 0)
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
    """A bearded axe over the right shoulder: the haft runs through the head's socket;
    the blade flares to a curved edge, its beard sweeping back down to the haft."""
    drop = 3  # the blade stands clear of the top edge
    haft = ((58.1, 26.5), (62, 1 + drop))  # from behind the shoulder
    blade = [(x, y + drop) for x, y in
             [(62, 3.5), (65, 2), (67.5, 0), (69.5, 3), (70.2, 8), (69.5, 13), (67.5, 18), (65, 15), (62, 12)]]
    rim = [(x, y + drop) for x, y in
           [(61, 2.5), (65, 0.5), (67.5, -1.5), (70.5, 2.5), (71.2, 8), (70.5, 13.5), (68, 19.5), (64.5, 16.5),
            (61, 13)]]
    c.Line(*haft[0], *haft[1], 0, width=3.6)
    Cel(c, lambda x, y: InPoly(x, y, rim), 0, 0, 0, Lit(0), Shaded(999))
    Cel(c, lambda x, y: InPoly(x, y, blade), IRON, IRON, IRON_DARK, Lit(0),
        lambda x, y: x < 65 and y > 8 + drop)
    for y in range(1 + drop, 18 + drop):  # the bright cutting edge, one pixel in from the rim
        for x in range(70, 60, -1):
            if InPoly(x + 0.5, y + 0.5, blade):
                c.Set(x, y, IRON_EDGE)
                break
    c.Line(*haft[0], *haft[1], HAFT, width=1.8)
    for i in range(60):  # lit along its left edge, below the blade
        t = i / 59.0
        x, y = haft[0][0] + (haft[1][0] - haft[0][0]) * t - 0.6, haft[0][1] + (haft[1][1] - haft[0][1]) * t
        if 14 + drop < y < 26:
            c.Set(x, y, HAFT_LIT)
    c.Rect(61, 4 + drop, 63, 5 + drop, IRON_DARK)  # the socket's bands round the haft
    c.Rect(60, 11 + drop, 62, 12 + drop, IRON_DARK)


def Draw():
    c = Canvas(SKY)
    Shoulders(c)
    Head(c)
    Collar(c)
    Axe(c)
    portrait.Nameplate(c, "Amber Tusk", [15, 14, 6], 0)
    return c


def Make():
    portrait.Finish(Draw(), "amber-tusk", 19, "Amber Tusk", 9,
                    ["Sixth of the ten: an amber boar warrior with great tusks and an axe."])
