"""Sir Lumpy Kettle, the first and weakest opponent: a dented red kettle in a
tin bucket helm, steam puffing from his spout, a soup ladle raised for a mace.

Cel-shaded under the one light from the upper left: each material has a lit,
a mid and a shadow tone with one curved edge between them, on a black ground
with one flat blue halo behind him."""

import math

import lettering
import portrait
import shading
from canvas import Canvas, Mix

RED_SHADOW = Mix(4, 0, 2)        # ▒ red into the dark
KETTLE = (RED_SHADOW, 4, 12)     # shadow, mid, lit
TIN = (8, 7, 15)
STEAM = (7, 7, 15)  # no dark grey: it cannot share a cell with the white
HALO = 1

CX, CY, RX, RY = 40, 29, 18.5, 10.0  # the kettle's belly
LUMPS = [(31, 25, 3.0), (47, 31, 2.6), (36, 34, 2.2)]  # dents: x, y, radius


def Tone(ramp, lam, cuts=(0.32, 0.78)):
    """Cel shading: one of three tones, the light measured against two cuts."""
    return ramp[0] if lam < cuts[0] else ramp[1] if lam < cuts[1] else ramp[2]


def Belly(x, y):
    """Half-width test and cel tone of the lumpy kettle body; None outside."""
    dx, dy = (x - CX) / RX, (y - CY) / RY
    lump = 0.05 * math.sin(y * 1.1 + 0.6)  # an uneven, hand-beaten rim
    if abs(dx) ** 2.4 + abs(dy) ** 2.4 > 1.0 + lump or y < 19:
        return None
    nz = math.sqrt(max(0.0, 1.0 - min(1.0, dx * dx + dy * dy)))
    nx, ny = dx, dy * 0.8
    for lx, ly, r in LUMPS:  # a dent tips the surface away from the light on its upper-left side
        d = math.hypot(x - lx, (y - ly) * 1.3)
        if d < r:
            k = (1 - d / r) * 0.9
            nx -= k * (x - lx) / (r + 0.1)
            ny -= k * (y - ly) / (r + 0.1)
    return Tone(KETTLE, shading.Lambert(nx, ny, nz + 0.15), (0.32, 0.86))


def Disc(c, cx, cy, rx, ry, ramp, cuts=(0.32, 0.78)):
    """A round form (steam puff, fist, bowl) in three cel tones."""
    def f(x, y):
        dx, dy = (x - cx) / rx, (y - cy) / ry
        nz = math.sqrt(max(0.0, 1.0 - dx * dx - dy * dy))
        return Tone(ramp, shading.Lambert(dx, dy, nz), cuts)
    c.Ellipse(cx, cy, rx, ry, f)


def Tube(c, pts, width, ramp):
    """A limb or a shaft along pts: its lit edge on the side facing the light."""
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        ln = math.hypot(x1 - x0, y1 - y0) or 1.0
        ux, uy = (x1 - x0) / ln, (y1 - y0) / ln
        px, py = -uy, ux  # the normal across the tube
        if px * -0.55 + py * -0.65 < 0:
            px, py = -px, -py  # it points to the light
        c.Line(x0, y0, x1, y1, 0, width=width + 1.6)  # outline
        c.Line(x0, y0, x1, y1, ramp[0], width=width)
        c.Line(x0 + px * width * 0.15, y0 + py * width * 0.15, x1 + px * width * 0.15, y1 + py * width * 0.15,
               ramp[1], width=width * 0.65)
        c.Line(x0 + px * width * 0.3, y0 + py * width * 0.3, x1 + px * width * 0.3, y1 + py * width * 0.3,
               ramp[2], width=max(1.0, width * 0.25))


def Outline(c, inside, colour=0):
    """A one-pixel rim of colour round every pixel inside() where it meets the halo."""
    rim = []
    for y in range(50):
        for x in range(80):
            if not inside(x, y) and c.px[y][x] == HALO:
                if any(inside(x + a, y + b) for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    rim.append((x, y))
    for x, y in rim:
        c.px[y][x] = colour


def Draw():
    c = Canvas(0)
    # The halo: one flat dark-blue disc behind him, clear of the caption.
    c.Ellipse(40, 18, 27, 21, HALO)
    c.Ellipse(40, 38.5, 20, 1.6, 0)  # his shadow on the floor

    # Stubby tin legs.
    for lx in (33, 47):
        c.Rect(lx - 3, 35, lx + 3, 38, lambda x, y, lx=lx: TIN[2] if x == lx - 2 else TIN[1] if x < lx + 2 else TIN[0])
        c.Rect(lx - 4, 38, lx + 4, 39, lambda x, y, lx=lx: TIN[1] if x < lx + 2 else TIN[0])

    # The spout: rising to the right from his belly, lit along its top edge.
    spout = []
    for i in range(0, 31):
        t = i / 30.0
        x, y = 52 + 11 * t, 32 - 12 * t - 2.5 * math.sin(t * math.pi)
        spout.append((x, y, 6.0 - 3.2 * t))
    for x, y, w in spout:
        c.Line(x, y, x, y, 0, width=w + 1.6)
    for x, y, w in spout:
        c.Line(x, y, x, y, RED_SHADOW, width=w)
    for x, y, w in spout:
        c.Line(x - 0.3, y - w * 0.18, x - 0.3, y - w * 0.18, 4, width=w * 0.62)
    for x, y, w in spout[:-3]:
        c.Set(x - 0.6, y - w * 0.38, 12)
    c.Rect(61, 17, 64, 18, 0)  # the spout's mouth
    c.Set(62, 17, 4)

    # The belly, over the spout's root, with a clean dark rim on the halo.
    c.Rect(18, 18, 62, 40, Belly)
    Outline(c, lambda x, y: 0 <= x < 80 and 0 <= y < 50 and Belly(x, y) is not None)
    for gx, gy in ((27, 22), (28, 22), (27, 23), (28, 23)):  # the glint on the lit shoulder, one whole cell
        c.Set(gx, gy, 15)

    # The lid under the helm: a red rim, lit on the left.
    c.Rect(30, 18, 50, 19, lambda x, y: 12 if x < 36 else 4 if x < 46 else RED_SHADOW)
    c.Rect(29, 20, 51, 20, 0)

    # Steam puffing from the mouth, each puff sitting on the one below.
    for x, y, r in ((63.0, 14.8, 2.0), (62.0, 10.6, 2.6), (63.5, 5.6, 3.0)):
        Disc(c, x, y, r * 1.25, r, STEAM, (0.3, 0.7))

    # The tin helm: a bucket with a domed top, a visor slit, rivets and a plume.
    def Helm(x, y):
        if y < 2 or y > 17:
            return None
        half = 9.5 if y > 5 else 9.5 - (5 - y) ** 1.7 * 0.55
        dx = (x - 40) / half
        if abs(dx) > 1:
            return None
        nz = math.sqrt(max(0.0, 1 - dx * dx))
        ny = -0.6 if y < 5 else 0.1
        return Tone(TIN, shading.Lambert(dx, ny, nz), (0.45, 0.86))
    c.Rect(29, 1, 51, 17, Helm)
    Outline(c, lambda x, y: 0 <= x < 80 and 0 <= y < 50 and 1 < y < 18 and Helm(x, y) is not None)
    c.Rect(31, 16, 49, 17, lambda x, y: 7 if x < 44 else 8)   # the brim band
    c.Rect(31, 15, 49, 15, lambda x, y: 8)
    c.Rect(31, 9, 49, 9, lambda x, y: 15 if x < 37 else 7 if x < 45 else 8)  # the visor's lit lip
    c.Rect(31, 10, 49, 11, 0)                                 # the eye slit
    c.Set(36, 10, 14)
    c.Set(37, 10, 14)
    c.Set(43, 10, 14)
    c.Set(44, 10, 14)
    for bx in (33, 47):
        c.Set(bx, 13, 8 if bx < 40 else 0)  # rivets
    for by in range(12, 14):  # the visor's ridge
        c.Set(40, by, 8)
        c.Set(39, by, 15)
    # Plume, drooping back over to the right.
    for i in range(18):
        t = i / 17.0
        x, y = 41 + 13 * t, 2 - 3.4 * math.sin(t * 2.6) + 4.5 * t * t
        w = 3.4 - 1.8 * t
        c.Line(x, y, x, y, 4, width=w)
        c.Line(x - 0.3, y - w * 0.3, x - 0.3, y - w * 0.3, 12, width=max(1.0, w * 0.45))

    # A soup ladle raised like a mace in a stubby tin arm.
    Tube(c, [(19, 26), (16.5, 10)], 2.2, TIN)                   # the ladle's handle
    c.Ellipse(15.5, 8, 5.2, 3.6, 0)                           # the bowl's dark rim
    bowl = lambda x, y: (Tone(TIN, shading.Lambert((x - 15.5) / 4.5, (y - 7) / 3.0,
                                                    math.sqrt(max(0.0, 1 - ((x - 15.5) / 4.5) ** 2))), (0.4, 0.8))
                         if y >= 8 else None)
    c.Ellipse(15.5, 8, 4.5, 3.0, bowl)
    c.Rect(12, 7, 19, 7, 7)                                  # its lip, the hollow facing up
    c.Rect(11, 8, 20, 8, lambda x, y: 8 if 12 < x < 19 else 7)
    Tube(c, [(25, 29), (21, 24)], 3.6, TIN)                   # the arm
    Disc(c, 20.5, 23.5, 2.6, 2.2, TIN)                        # the tin fist round the handle
    c.Set(19, 23, 0)

    # His long name lettered with a tight word space, so the gallery keeps it
    # whole with air before the panel.
    portrait.Nameplate(c, "Sir", [15, 11, 3], 1, x=portrait.NAME_X)
    for word, x in (("Lumpy", portrait.NAME_X + 11), ("Kettle", portrait.NAME_X + 34)):
        lettering.DrawSmall(c, x, portrait.NAME_Y, word, [15, 11, 3], 1)
    return c


def Make():
    portrait.Finish(Draw(), "sir-lumpy-kettle", 17, "Sir Lumpy Kettle", 8,
                    ["The weakest of the ten: a dented kettle in a tin helmet."])
