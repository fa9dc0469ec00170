"""Blister Muffinry, the second opponent: a baker who is himself a muffin, a
puffed and blistered crown over a pleated paper case, a chef's toque on top,
one mitt on his hip and a balloon whisk raised in the other fist.

Cel art on a calm ground: black, with one small blue disc behind the toque
and a grey counter under the case. The light comes from the upper left: every
material has a lit, a mid and a shadow tone of its own hue in solid colours,
split by one curved terminator, and a black outline wherever two bright
colours would meet."""

import math

import portrait
from canvas import Canvas

# Baked crust: yellow where the light falls, brown, and black for its shadow.
CRUST_LIT, CRUST, CRUST_DARK = 14, 6, 0
# The paper case: light magenta, magenta, black in the deepest folds.
CASE_LIT, CASE, CASE_DARK = 13, 5, 0
# The toque: white, grey, dark grey.
HAT_LIT, HAT, HAT_DARK = 15, 7, 8
WALL, DISC, COUNTER = 0, 1, 8


def InEllipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def Cel(c, inside, lit, mid, dark, light, shade):
    """Paints the pixels inside with three flat tones: lit where light(x, y),
    dark where shade(x, y), mid elsewhere."""
    for y in range(c.H):
        for x in range(c.W):
            if inside(x, y):
                c.px[y][x] = lit if light(x, y) else (dark if shade(x, y) else mid)


def Backdrop(c):
    """A small disc behind the toque, wholly inside the frame and clear of the caption."""
    Cel(c, lambda x, y: InEllipse(x + 0.5, y + 0.5, 40, 16, 29, 14.5), DISC, DISC, DISC,
        lambda x, y: False, lambda x, y: False)


def Lit(cx, cy, r):
    """Lit within r of a point up and to the left of a form."""
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def Shaded(cx, cy, r):
    """In shadow beyond r of that point: the far, lower right side only."""
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 > r * r


def Case(c):
    """The paper case, narrowing to its foot: pleats of solid stripes, each pleat
    a face turned to the light and one turned away, light magenta and magenta on
    the lit side, magenta and black on the shadow side."""
    top, foot = 28, 37

    def Half(y):
        return 16.5 - 4.0 * (y - top) / (foot - top)

    pleats = 6
    for y in range(top, foot + 1):
        h = Half(y)
        for x in range(80):
            u = (x + 0.5 - 40) / h
            if abs(u) > 1:
                continue
            k, f = divmod((u + 1) / 2 * pleats, 1.0)
            if k < 4:  # the wider face of each pleat is turned to the light
                tone = CASE_LIT if f < 0.62 else CASE
            else:
                tone = CASE if f < 0.8 or k == pleats - 1 else CASE_DARK
            c.px[y][x] = tone
    c.Rect(22, 27, 58, 27, 0)  # the shadow under the crown's lip


def Crown(c):
    """The muffin top: one round dome with baked lobes round its top,
    overhanging the case, lit from the upper left: a small shine hugging the
    upper-left curve, a brown body and a red crescent of shadow that is widest
    at the lower right and thins away towards the top and the face, black only
    at its rim."""
    lobes = [(40, 18, 22, 9), (24, 15.5, 8, 6.5), (32, 11.5, 7, 4.5), (48, 11.5, 7, 4.5), (56, 15.5, 8, 6.5)]

    def Inside(x, y):
        return y <= 26 and any(InEllipse(x + 0.5, y + 0.5, *e) for e in lobes)

    inside = [(x, y) for y in range(c.H) for x in range(c.W) if Inside(x, y)]
    outside = [(x, y) for y in range(c.H) for x in range(c.W) if not Inside(x, y) and
               any(Inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]

    def Depth(x, y):
        """How far in from the crust's edge."""
        return min(math.hypot(x - ox, y - oy) for ox, oy in outside)

    def Towards(x, y, cx, cy, angle, spread, below=None):
        """1 facing the angle (degrees, screen y down) from the point, 0 at
        spread away (or at below away on the downward side)."""
        a = math.degrees(math.atan2(y + 0.5 - cy, x + 0.5 - cx))
        off = (a - angle + 180) % 360 - 180
        return max(0.0, 1 - abs(off) / (below if below and off > 0 else spread))

    shadow, shine = set(), {}
    for x, y in inside:
        depth = Depth(x, y)
        # The shadow's width: about seven pixels at the lower right, none by
        # the top of the dome or beside the grin.
        g = 0.6 * (x + 0.5 - 40) + 0.8 * (y + 0.5 - 16)
        w = 7.0 * min(1.0, max(0.0, (g - 9) / 4.5), max(0.0, (x - 47) / 6.0))
        if depth < w:
            shadow.add((x, y))
        # The shine: a thin crescent just inside the upper-left curve.
        s = Towards(x, y, 26, 16, 222, 40)
        if s > 0.45 and 2.5 < depth < 4.2:
            shine[x, y] = CRUST_LIT
        elif s > 0.1 and 1.9 < depth < 5.3 and (x + y) % 2 == 0:
            shine[x, y] = CRUST_LIT
    for x, y in inside:
        c.px[y][x] = 4 if (x, y) in shadow else shine.get((x, y), CRUST)
    # A checkered step from the brown into the shadow, one or two pixels wide
    # where the shadow is wide enough to need it.
    for x, y in inside:
        if (x, y) in shadow or (x + y) % 2:
            continue
        near = [(x + dx, y + dy) in shadow for dx in (-2, -1, 0, 1, 2) for dy in (-1, 0, 1)]
        if sum(near) >= 2 and 14 <= y <= 23:
            c.px[y][x] = 4
    # Black at the rim only, where the crust meets the ground.
    rim = [(x, y) for x, y in inside if
           not all(Inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    for x, y in rim:
        c.px[y][x] = 0


def Face(c):
    # Eyes: black rims round white, pupils looking at the player.
    for ex in (33, 47):
        for y in range(13, 22):
            for x in range(ex - 4, ex + 4):
                if InEllipse(x + 0.5, y + 0.5, ex, 17.5, 3.6, 3.6):
                    c.px[y][x] = 0
                if InEllipse(x + 0.5, y + 0.5, ex, 17.5, 2.6, 2.6):
                    c.px[y][x] = 15
        px = ex - 1 if ex < 40 else ex
        c.Rect(px, 17, px + 1, 19, 0)
    # Brows raised and worried, thick black strokes.
    c.Line(29, 12, 35, 11, 0)
    c.Line(45, 11, 51, 12, 0)
    # A small nose bump: the crust's own shadow under it.
    c.Rect(40, 20, 41, 20, 0)
    # A wide grin: black lips round a red mouth and a light red tongue.
    c.Line(33, 21, 36, 23, 0)
    c.Line(36, 24, 44, 24, 0)
    c.Line(44, 23, 47, 21, 0)
    c.Rect(36, 23, 44, 23, 4)
    c.Line(35, 22, 36, 22, 4)
    c.Line(44, 22, 45, 22, 4)
    c.Set(41, 23, 12)
    c.Set(42, 23, 12)


def Hat(c):
    """The chef's toque: a pleated band and three round puffs spilling over it,
    each puff lit on its own upper left, the far one in shadow."""
    # The band, narrower than the puffs: one length of light grey gathered
    # into soft pleats, white creases on the lit side, and past the middle the
    # creases turned away into dark grey, longest where the band rounds away.
    c.Rect(33, 8, 47, 10, HAT)
    for x, y0, colour in ((33, 8, HAT_LIT), (35, 8, HAT_LIT), (38, 8, HAT_LIT), (41, 9, HAT_LIT),
                          (44, 9, HAT_DARK), (46, 9, HAT_DARK), (47, 8, HAT_DARK)):
        c.Rect(x, y0, x, 10, colour)
    c.Set(41, 8, HAT_LIT)
    c.Set(36, 8, HAT_LIT)
    c.Rect(33, 11, 47, 11, 0)  # and its shadow on the crown
    # The crown of the toque: one soft top whose outline swells into three puffs,
    # lit on the left, grey on the right, a seam running down from each dip.
    bumps = [(34.5, 4.4, 4.6, 3.6), (40, 3.6, 5.2, 3.0), (45.5, 4.4, 4.6, 3.6), (40, 5.4, 10.2, 2.3)]

    def Top(x, y):
        return y <= 7 and any(InEllipse(x + 0.5, y + 0.5, *e) for e in bumps)

    Cel(c, Top, HAT_LIT, HAT, HAT, lambda x, y: x + 0.6 * y < 44.5, lambda x, y: False)
    for sx, y0, y1 in ((37, 1, 5), (43, 1, 5)):
        for y in range(y0, y1 + 1):
            if Top(sx, y):
                c.px[y][sx] = HAT if c.px[y][sx] == HAT_LIT else 0
    for x in range(28, 53):  # the top's soft underside where it meets the crown
        if Top(x, 7) or Top(x, 6):
            if not 33 <= x <= 47:
                c.px[7][x] = 0
    c.Rect(33, 7, 47, 7, 0)  # the fold between the top and the band


def Tube(c, pts, width):
    """A dough arm along pts: black outline round a brown body."""
    for colour, w in ((0, width + 1.8), (CRUST, width)):
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            c.Line(x0, y0, x1, y1, colour, width=w)


def Mitt(c, cx, cy, rx, ry):
    """A round dough paw, lit on its upper left like the arms, its outline
    heavier on the far lower right."""
    c.Ellipse(cx + 0.3, cy + 0.3, rx + 1.0, ry + 1.0, 0)
    c.Ellipse(cx - 0.3, cy - 0.3, rx, ry, CRUST)


def LitEdge(c, x0, y0, x1, y1, up=True, left=True):
    """Lights the brown pixels in the box that face the light across the black
    outline, above or to the left, as one unbroken edge: a pixel with no lit
    neighbour is left brown."""
    edge = {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)
            if c.px[y][x] == CRUST and ((up and c.px[y - 1][x] == 0) or (left and c.px[y][x - 1] == 0))}
    for x, y in edge:
        if any((x + dx, y + dy) in edge for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy):
            c.px[y][x] = CRUST_LIT


def Arms(c):
    """Two stubby dough arms: a mitt on the hip, and a fist raising the whisk."""
    # His right arm (on the left): out from under the crown to a round elbow,
    # back to a round mitt on his hip.
    c.Ellipse(23.8, 32.8, 4.2, 3.8, 0)
    c.Line(21.5, 27.5, 14.5, 30.5, 0, width=7.2)
    c.Line(14.5, 30.5, 22, 33, 0, width=7.2)
    c.Line(21.5, 27.5, 14.5, 30.5, CRUST, width=5.0)
    c.Line(14.5, 30.5, 22, 33, CRUST, width=5.0)
    c.Ellipse(23.5, 32.5, 3.2, 2.8, CRUST)  # the mitt
    c.Rect(20, 32, 20, 34, 0)  # the wrist crease where the mitt meets the arm
    LitEdge(c, 8, 22, 23, 33, left=False)  # along its top and round the elbow
    LitEdge(c, 8, 22, 14, 33, up=False)
    # His left arm: out and up to the fist beside the crown, the whisk's handle
    # passing through the fist.
    Tube(c, ((57.5, 28), (62.5, 31.5), (63.5, 27.5)), 4.2)
    Whisk(c)
    Mitt(c, 65.5, 24.5, 3.1, 2.6)
    c.Rect(65, 28, 67, 29, 0)  # the handle's end below the fist
    LitEdge(c, 55, 23, 58, 27, left=False)
    LitEdge(c, 61, 21, 66, 32, up=False)
    c.Rect(65, 28, 66, 28, 7)
    c.Set(65, 28, 15)


def Whisk(c):
    """The whisk: a grey handle and a balloon of wires lit on the left."""
    c.Rect(64, 15, 67, 23, 0)
    c.Rect(65, 16, 66, 23, 7)
    c.Rect(65, 16, 65, 21, 15)
    for y in range(2, 17):
        t = (y - 2) / 14.0
        hw = 4.6 * math.sin(math.pi * max(0.05, t) ** 0.6)
        for f, lit in ((-1, 15), (-0.35, 15), (0.35, 7), (1, 7)):
            x = 65.5 + f * hw
            c.Set(x - 0.5, y, lit)
    c.Rect(63, 2, 68, 2, 15)
    c.Rect(66, 2, 68, 2, 7)


def Draw():
    c = Canvas(WALL)
    Case(c)
    Crown(c)
    Face(c)
    Hat(c)
    Arms(c)
    c.Rect(0, 38, 79, 38, COUNTER)
    c.Rect(0, 39, 79, 39, 0)
    portrait.Nameplate(c, "Blister Muffinry", [15, 14, 6], None)
    return c


def Make():
    portrait.Finish(Draw(), "blister-muffinry", 18, "Blister Muffinry", 9,
                    ["Second of the ten: a muffin baker in his paper case, whisk raised."])
