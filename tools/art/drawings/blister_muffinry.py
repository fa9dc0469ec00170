"""Blister Muffinry, the second opponent: a baker who is himself a muffin, a
puffed and blistered crown over a pleated paper case, a baker's toque on
top and a balloon whisk raised in one fist.

Cel art on a calm ground: black, with one flat blue disc behind him and a
grey shelf under the case. The light comes from the upper left: every
material has a lit tone, a mid tone and a shadow tone of its own hue, split
by one curved terminator, and a black outline wherever two bright colours
would meet."""

import portrait
from canvas import Canvas, Mix

# Baked crust: yellow where the light falls, brown, ▒ of brown in the shadow.
CRUST_LIT, CRUST, CRUST_DARK = 14, 6, Mix(6, 0, 3)
# The paper case: light magenta, magenta, ▓ of magenta into the dark.
CASE_LIT, CASE, CASE_DARK = 13, 5, Mix(5, 0, 3)
# The toque: white, grey, dark grey.
HAT_LIT, HAT, HAT_DARK = 15, 7, 8
WALL, DISC, SHELF = 0, 1, 8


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
    Cel(c, lambda x, y: InEllipse(x + 0.5, y + 0.5, 40, 20, 29, 19.5) and y < 38, DISC, DISC, DISC,
        lambda x, y: False, lambda x, y: False)
    c.Rect(0, 38, 79, 38, SHELF)
    c.Rect(0, 39, 79, 39, 0)


def Lit(cx, cy, r):
    """Lit within r of a point up and to the left of a form."""
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def Shaded(cx, cy, r):
    """In shadow beyond r of that point: the far, lower right side only."""
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 > r * r


def Case(c):
    """The paper case, narrowing to its foot, with pleats that follow the taper."""
    top, foot = 27, 37

    def Half(y):
        return 17 - 4.0 * (y - top) / (foot - top)

    def Inside(x, y):
        return top <= y <= foot and abs(x + 0.5 - 40) <= Half(y)

    Cel(c, Inside, CASE_LIT, CASE, CASE_DARK,
        lambda x, y: (x + 0.5 - 40) / Half(y) < -0.1,
        lambda x, y: (x + 0.5 - 40) / Half(y) > 0.5)
    for k in range(-3, 4):  # pleats: dark lines on the lit paper, darker in the shadow
        for y in range(top, foot + 1):
            x = int(round(40 + k * Half(y) / 3.6 - 0.5))
            if c.px[y][x] == CASE_LIT:
                c.px[y][x] = CASE
            elif c.px[y][x] == CASE:
                c.px[y][x] = CASE_DARK
            elif c.px[y][x] == CASE_DARK:
                c.px[y][x] = 0
    c.Rect(24, 27, 56, 27, 0)  # the shadow under the crown's lip


def Crown(c):
    """The muffin top: a dome with baked lobes round its top, overhanging the case."""
    lobes = [(40, 18, 22, 9), (24, 15.5, 8, 6.5), (32, 11.5, 7, 4.5), (48, 11.5, 7, 4.5), (56, 15.5, 8, 6.5)]

    def Inside(x, y):
        return y <= 26 and any(InEllipse(x + 0.5, y + 0.5, *e) for e in lobes)

    Cel(c, Inside, CRUST_LIT, CRUST, CRUST_DARK, Lit(24, 5, 13), Shaded(24, 5, 32))
    # Blisters: little round domes baked up on the shadow side, each lit on its upper left.
    for bx, by in ((54, 12), (58, 17), (52, 20)):
        c.Rect(bx, by, bx + 2, by + 2, CRUST)
        c.Rect(bx - 1, by + 1, bx + 3, by + 1, CRUST)
        c.Set(bx, by, CRUST_LIT)
        c.Set(bx - 1, by + 1, CRUST_LIT)
        c.Set(bx + 2, by + 2, CRUST_DARK)
        c.Set(bx + 3, by + 1, CRUST_DARK)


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
    c.Rect(40, 20, 41, 20, CRUST_DARK)
    c.Set(39, 19, CRUST_LIT if c.px[19][39] == CRUST_LIT else CRUST)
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
    """The baker's toque: a band and three puffs spilling over it, lit from the left."""
    puffs = [(34.5, 4, 5, 3.2), (40, 2.8, 5.2, 2.8), (45.5, 4, 5, 3.2)]

    def Puff(x, y):
        return y <= 6 and any(InEllipse(x + 0.5, y + 0.5, *p) for p in puffs)

    Cel(c, Puff, HAT_LIT, HAT, HAT_DARK, Lit(31, -2, 10), Shaded(31, -2, 16))
    for x in range(29, 52):  # the fold between the puffs and the band
        if c.px[6][x] not in (DISC, WALL):
            c.px[6][x] = 0
    c.px[5][40] = HAT  # the puffs' seams
    c.px[5][45] = HAT_DARK
    Cel(c, lambda x, y: 7 <= y <= 9 and 32 <= x <= 48, HAT_LIT, HAT, HAT_DARK,
        lambda x, y: x < 38, lambda x, y: x >= 45)
    c.Rect(32, 10, 48, 10, 0)  # and the band's shadow on the crown


def Arms(c):
    """Stubby dough arms: one fist on the case's hip, one raising the whisk."""
    for pts in (((25, 29), (17, 31), (21, 35)), ((55, 28), (63, 25))):
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            c.Line(x0, y0, x1, y1, 0, width=4.4)
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            c.Line(x0, y0, x1, y1, CRUST, width=2.6)
        (x0, y0), (x1, y1) = pts[0], pts[1]
        c.Line(x0 + (x1 - x0) * 0.45, y0 + (y1 - y0) * 0.45 - 1, x1, y1 - 1, CRUST_LIT, width=1)
    # The whisk's handle: grey, lit on its left edge, in the right fist.
    c.Rect(64, 14, 66, 25, 0)
    c.Rect(65, 15, 65, 25, 7)
    # The balloon of wires: four wires from the handle's tip to a round top.
    import math
    for y in range(1, 16):
        t = (y - 1) / 14.0
        hw = 5.2 * math.sin(math.pi * max(0.04, t) ** 0.55)
        for f, lit in ((-1, 15), (-0.4, 15), (0.4, 7), (1, 7)):
            c.Set(65 + f * hw, y, lit)
    c.Rect(63, 1, 67, 1, 15)
    c.Set(66, 1, 7)
    c.Set(67, 1, 7)
    for fx, fy in ((21, 35), (64, 25)):  # the fists, round and lit from the left
        c.Ellipse(fx, fy, 2.6, 2.4, 0)
        c.Ellipse(fx, fy, 1.8, 1.6, CRUST)
        c.Set(fx - 1, fy - 1, CRUST_LIT)
        c.Set(fx, fy - 1, CRUST_LIT)


def Draw():
    c = Canvas(WALL)
    Backdrop(c)
    Arms(c)
    Case(c)
    Crown(c)
    Face(c)
    Hat(c)
    portrait.Nameplate(c, "Blister Muffinry", [15, 14, 6], None)
    return c


def Make():
    portrait.Finish(Draw(), "blister-muffinry", 18, "Blister Muffinry", 9,
                    ["Second of the ten: a muffin baker in his paper case, whisk raised."])
