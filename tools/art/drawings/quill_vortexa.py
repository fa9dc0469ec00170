"""Quill Vortexa, the tenth and strongest opponent: a pale sorceress at the
heart of a whirling ink vortex, quills circling her like blades."""

import math

import canvas
import portrait
import shading
from canvas import Canvas, Ramp

CX, CY = 40, 19  # the eye of the vortex
SKIN = Ramp(8, 8, 7, 7, 7, 7, 15)
NECK = Ramp(8, 8, 7, 7)
HAIR = Ramp(0, 0, 1, 1, 9)
ROBE = Ramp("5/0:2", 5, 5, 5, "13/5:2", 13, 13)
# The vortex: four swept arms, each one hue from its bright leading edge
# through its own dark into black, with black between the arms.
ARMS = [Ramp(13, 5, 5, 5), Ramp(5, 5, "5/0:2", "5/0:2")]


def FaceWidth(y):
    """Half width of her face: a high brow narrowing to a pointed chin."""
    if y < 9 or y > 28:
        return 0
    if y <= 16:
        return 7
    return 1 + 6 * math.sqrt(max(0.0, 1 - ((y - 16) / 12.5) ** 2))


def HairAt(x, y):
    """Ink-black hair with a blue sheen on the strands that face the light."""
    if y < 11 and x < 38 and abs((x - 36) + 0.8 * (y - 9)) < 1.0:
        return 9
    return 0


def Vortex(x, y):
    if y < 4 and x < 20:  # the caption's margin
        return 0
    dx, dy = (x - CX) / 1.6, (y + 0.5 - CY) * 1.1
    r = math.sqrt(dx * dx + dy * dy) + 0.01
    a = math.atan2(dy, dx)
    turns = (a / (2 * math.pi) + r / 34.0) * 4  # four arms, each turning once over 34 px
    arm, u = int(math.floor(turns)) % 4, turns - math.floor(turns)
    width = 0.3 * max(0.0, min(1.0, (46 - r) / 16.0))
    if r < 8 or u > width:
        return 0
    return canvas.Pick(ARMS[arm % 2], u / width)


def Quill(c, x, y, angle, length, vane=2.2):
    """A feather pen: white vane, dark shaft, an inky nib."""
    ca, sa = math.cos(angle), math.sin(angle)
    for i in range(int(length * 2)):  # a black rim first, so the vane stands off the vortex
        t = i / (length * 2.0)
        px, py = x + ca * t * length, y + sa * t * length
        c.Line(px, py, px, py, 0, width=2 * vane * math.sin(math.pi * min(1.0, t * 1.25)) + 1.5 if t < 0.8 else 2)
    for i in range(int(length * 2)):
        t = i / (length * 2.0)
        px, py = x + ca * t * length, y + sa * t * length
        w = vane * math.sin(math.pi * min(1.0, t * 1.25)) if t < 0.8 else 0
        for k in (-1, 1):
            for s in range(int(w * 2) + 1):
                qx, qy = px - sa * k * s * 0.5, py + ca * k * s * 0.5
                c.Set(qx, qy, 15 if k * (sa - ca) < 0 else 7)
        c.Set(px, py, 0)
    c.Set(x + ca * length, y + sa * length, 1)


def Draw():
    c = Canvas(0)
    c.Rect(0, 0, 79, 49, Vortex)
    # Quills riding the vortex like blades, nib first.
    for x, y, angle in ((6, 30, -1.35), (64, 4, 0.45), (72, 26, 1.9)):
        Quill(c, x, y, angle, 17, vane=1.4)

    # Ink-black hair streaming out into the spiral.
    for k in range(7):
        a0 = math.pi * (0.9 + 0.2 * k)
        for i in range(30):
            t = i / 29.0
            r = 6 + 20 * t
            a = a0 + 1.4 * t
            x, y = CX + 1.2 * r * math.cos(a), CY - 3 + r * math.sin(a) * 0.75
            c.Line(x, y, x, y, canvas.Pick(HAIR, 0.8 - 0.6 * t + 0.1 * (k % 2)), width=3.5 - 2.5 * t)

    # Shoulders in a deep violet robe with a gold collar.
    c.Poly([(16, 50), (22, 36), (33, 31), (47, 31), (58, 36), (64, 50)],
           lambda x, y: shading.Shaded(ROBE, 36, 40, 24, 14)(x, y) if y < 42 else 0)
    c.Line(29, 38, 26, 41, 5)  # folds
    c.Line(51, 38, 53, 41, "5/0:2" and ROBE[0])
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
    for y in range(12, 26):  # the rim light
        x = int(40 + FaceWidth(y))
        if c.Get(x, y) in (8, 7, 5):
            c.Set(x, y, 13)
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
    # Hair parted in the middle, falling past her cheeks.
    c.Ellipse(40, 12, 9.2, 6, lambda x, y: HairAt(x, y) if y < 12 or abs(x - 40) > FaceWidth(y) else None)
    c.Set(40, 8, 0)
    c.Set(40, 9, 0)
    for side in (-1, 1):
        for y in range(10, 34):
            w = FaceWidth(y)
            inner = 40 + side * (max(w, 3.5) + 0.5)
            n = 3 + (y - 10) // 5
            for k in range(n):
                c.Set(inner + side * k, y, 1 if k == n // 2 and y > 14 else 0)
    # A high collar flaring up behind her neck.
    c.Poly([(36, 32), (29, 20), (32, 21), (38, 30)], lambda x, y: 13 if x < 31 + (y - 20) * 0.6 else 5)
    c.Poly([(44, 32), (51, 20), (48, 21), (42, 30)], lambda x, y: 5 if x > 49 - (y - 20) * 0.6 else 0)
    c.Line(33, 31, 40, 42, 14, width=1)
    c.Line(47, 31, 40, 42, 6, width=1)
    # A gold circlet across her brow with a glowing amethyst.
    for x in range(32, 49):
        c.Set(x, 11, 14 if x < 40 else 6)
    c.Rect(39, 10, 41, 11, 13)
    c.Set(40, 10, 15)
    for px in (36, 44):
        c.Set(px, 10, 14 if px < 40 else 6)

    portrait.Nameplate(c, "Quill Vortexa", [15, 13, 5], 0)
    return c


def Make():
    portrait.Finish(Draw(), "quill-vortexa", 20, "Quill Vortexa", 8,
                    ["The strongest of the ten: a sorceress in an ink vortex."])

