"""Amber Tusk, the sixth opponent: an amber boar warrior, seen from the front,
with a bristled crest, small fierce eyes, the flat upturned disc of a boar's
snout and great tusks curving up from his lower jaw; a bearded axe rests on
his right shoulder.

Cel art on a calm ground: a black dusk sky, one flat red sun going down
behind him and a flat blue ridge. The light comes from the upper left: the
fur has a lit, a mid and a shadow tone of its own hue, split by curved
terminators; black outlines part bright colours that meet."""

import math

import portrait
from canvas import Canvas

# The fur's shadow is not a tone of its own: black eats the form's far edge.
FUR_LIT, FUR, SHADE = 14, 6, 0
SNOUT_LIT, SNOUT = 12, 4
TUSK_LIT, TUSK = 15, 7
IRON_EDGE, IRON, IRON_DARK = 15, 7, 8
HAFT_LIT, HAFT = 14, 6
SKY, RIDGE = 0, 1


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


def Backdrop(c):
    ridge = [(0, 31), (8, 27), (15, 29), (24, 24), (33, 28), (44, 25), (55, 29), (64, 23), (72, 27), (80, 25),
             (80, 40), (0, 40)]
    Cel(c, lambda x, y: InPoly(x, y, ridge), RIDGE, RIDGE, RIDGE, Lit(0), Shaded(999))


# The shoulders: a cape of fur falling in rounded locks, each overlapping the
# one below it; (centre x, centre y, radius), from the neck outwards.
LOCKS = [(25, 29.5, 4.6), (17.5, 32, 4.8), (10, 35, 5.0), (3, 38.5, 5.0)]


def Shoulders(c):
    # The body under the locks, so no sky shows between them.
    c.Poly([(40, 28), (25, 29), (3, 37), (-1, 40), (81, 40), (77, 37), (55, 29)], FUR)
    for d in (-1, 1):
        for cx, cy, r in reversed(LOCKS):
            x0 = 40 + d * (40 - cx)
            c.Ellipse(x0, cy, r + 0.9, r + 0.9 * 0.8, 0)
            c.Ellipse(x0, cy, r, r * 0.8, FUR)
            for y in range(int(cy - r - 1), int(cy + r + 2)):
                for x in range(int(x0 - r - 1), int(x0 + r + 2)):
                    if not InEllipse(x, y, x0, cy, r, r * 0.8):
                        continue
                    if d < 0 and not InEllipse(x - 1, y - 1, x0, cy, r, r * 0.8) and x < x0 + 1 and y < cy + 1:
                        c.Set(x, y, FUR_LIT)  # the near locks catch the light on their upper left
                    if d > 0 and not InEllipse(x + 1.8, y + 1.2, x0, cy, r, r * 0.8) and x > x0 - 1:
                        c.Set(x, y, SHADE)  # the far locks turn away on their lower right


# The head, from the front: a broad skull, cheek tufts, a heavy muzzle.
EAR = [(25, 13), (15, 1.5), (35, 6)]
EAR_IN = [(26.5, 9.5), (20.5, 5), (30.5, 7.2)]
CHEEK = [(24, 16), (15, 26), (21, 25.5), (19, 31), (30, 28)]


def Skull(x, y):
    return (InEllipse(x, y, 40, 14, 15, 9) or InEllipse(x, y, 40, 21, 17, 8) or InEllipse(x, y, 40, 27, 10, 6)
            or InPoly(x, y, CHEEK) or InPoly(x, y, Mirror(CHEEK)))


def InShadow(x, y):
    """The skull's far side: one thin crescent cut out of its right edge, a curved terminator."""
    return x > 41 and not InEllipse(x, y, 36, 15, 19.5, 19)


def Head(c):
    # Ears: pointed, brown, the dark inner ear facing us; the near one lit along its upper edge.
    for ear, inner, near in ((EAR, EAR_IN, True), (Mirror(EAR), Mirror(EAR_IN), False)):
        for y in range(c.H):
            for x in range(c.W):
                px, py = x + 0.5, y + 0.5
                if not InPoly(px, py, ear):
                    continue
                if near and not InPoly(px - 0.8, py - 1.2, ear) and py < 11:
                    c.px[y][x] = FUR_LIT
                elif not near and not InPoly(px + 1.2, py + 1.0, ear):
                    c.px[y][x] = SHADE
                else:
                    c.px[y][x] = FUR
                if InPoly(px, py, inner):
                    c.px[y][x] = 0
    for y in range(c.H):
        for x in range(c.W):
            px, py = x + 0.5, y + 0.5
            if Skull(px, py):
                if InShadow(px, py):
                    c.px[y][x] = SHADE
                elif not Skull(px - 1.0, py - 1.3) and px < 37 and py < 21:
                    c.px[y][x] = FUR_LIT  # a thin lit rim along the upper left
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
                c.px[y][x] = SHADE if x > 45 else FUR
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
    haft = ((56, 39), (62, 1 + drop))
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
    for i in range(80):  # lit along its left edge, below the head
        t = i / 79.0
        x, y = haft[0][0] + (haft[1][0] - haft[0][0]) * t - 0.6, haft[0][1] + (haft[1][1] - haft[0][1]) * t
        if y > 19 + drop:
            c.Set(x, y, HAFT_LIT)
    c.Rect(61, 4 + drop, 63, 5 + drop, IRON_DARK)  # the socket's bands round the haft
    c.Rect(60, 11 + drop, 62, 12 + drop, IRON_DARK)


def Draw():
    c = Canvas(SKY)
    Backdrop(c)
    Axe(c)
    Shoulders(c)
    Head(c)
    Collar(c)
    portrait.Nameplate(c, "Amber Tusk", [15, 14, 6], 0)
    return c


def Make():
    portrait.Finish(Draw(), "amber-tusk", 19, "Amber Tusk", 9,
                    ["Sixth of the ten: an amber boar warrior with great tusks and an axe."])
