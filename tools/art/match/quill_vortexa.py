#!/usr/bin/env python3
"""Quill Vortexa, the tenth and strongest opponent: a pale sorceress at the
heart of a whirling ink vortex, quills circling her like blades."""

import math

import common
import pixels
import scene
from pixels import Canvas, Mix, Ramp

CX, CY = 40, 19  # the eye of the vortex
SKIN = Ramp(8, 7, 7, 7, 15)
HAIR = Ramp(0, 0, 1, 1, 9)
ROBE = Ramp(0, 5, 5, 5, 13)


def Vortex(x, y):
    row = y // 2
    yy = row * 2 + 0.5
    dx, dy = (x - CX) / 1.25, yy - CY
    r = math.sqrt(dx * dx + dy * dy) + 0.01
    a = math.atan2(dy, dx)
    arm = math.sin(3 * a + 0.35 * r)
    fade = max(0.0, 1.0 - r / 46.0)
    t = (arm * 0.5 + 0.5) * fade
    return pixels.Pick(Ramp(0, 0, "1/0:1", "5/1:1", "5/1:2", "13/5:1", "13/5:2"), t * 1.2)


def Quill(c, x, y, angle, length):
    """A feather pen: white vane, dark shaft, an inky nib."""
    ca, sa = math.cos(angle), math.sin(angle)
    for i in range(int(length * 2)):
        t = i / (length * 2.0)
        px, py = x + ca * t * length, y + sa * t * length
        w = 2.2 * math.sin(math.pi * min(1.0, t * 1.25)) if t < 0.8 else 0
        for k in (-1, 1):
            for s in range(int(w * 2) + 1):
                qx, qy = px - sa * k * s * 0.5, py + ca * k * s * 0.5
                c.Set(qx, qy, 15 if k * (sa - ca) < 0 else 7)
        c.Set(px, py, 8 if t < 0.8 else 0)
    c.Set(x + ca * length, y + sa * length, 1)


def Draw():
    c = Canvas(0)
    c.Rect(0, 0, 79, 49, Vortex)
    # Quills swirling around her, tangent to the vortex.
    for k in range(7):
        a = k * 2 * math.pi / 7 + 0.3
        r = 26 + 4 * (k % 2)
        x, y = CX + 1.25 * r * math.cos(a), CY + r * math.sin(a) * 0.8
        if y > 40:
            continue
        Quill(c, x, y, a + math.pi / 2 + 0.35, 13)

    # Ink-black hair streaming out into the spiral.
    for k in range(7):
        a0 = math.pi * (0.9 + 0.2 * k)
        for i in range(30):
            t = i / 29.0
            r = 6 + 20 * t
            a = a0 + 1.4 * t
            x, y = CX + 1.2 * r * math.cos(a), CY - 3 + r * math.sin(a) * 0.75
            c.Line(x, y, x, y, pixels.Pick(HAIR, 0.8 - 0.6 * t + 0.1 * (k % 2)), width=3.5 - 2.5 * t)

    # Shoulders in a deep violet robe with a gold collar.
    c.Poly([(16, 50), (22, 36), (33, 31), (47, 31), (58, 36), (64, 50)], scene.Shaded(ROBE, 38, 44, 24, 16))
    c.Poly([(33, 31), (47, 31), (40, 42)], 0)
    c.Line(33, 31, 40, 42, 14, width=1)
    c.Line(47, 31, 40, 42, 6, width=1)
    c.Ellipse(40, 38, 2, 2, 13)  # an amethyst clasp
    c.Set(39, 37, 15)

    # Face: pale, sharp, eyes burning magenta, dark lips.
    c.Rect(38, 24, 42, 31, pixels.CylinderShade(40, 2.5, SKIN))
    c.Ellipse(40, 18, 7, 9.5, scene.Shaded(SKIN, 37, 15, 7, 9.5, ambient=0.3, gain=0.85))
    c.Ellipse(40, 11, 8.5, 4.5, lambda x, y: pixels.Pick(HAIR, 0.6 if x < 38 else 0.2) if y < 12 else None)
    c.Poly([(32, 10), (36, 12), (33, 22)], 0)
    c.Poly([(48, 10), (44, 12), (47, 22)], 0)
    for ex, d in ((36, 1), (44, -1)):
        c.Line(ex - 2 * d, 15, ex + 2 * d, 16, 0)
        c.Rect(ex - 1, 17, ex + 1, 17, 5)
        c.Set(ex, 17, 13)
        c.Set(ex - d, 17, 15)
    c.Line(40, 18, 40.5, 21, 8)
    c.Rect(38, 23, 42, 23, 5)
    c.Set(40, 23, 13)
    # A crown of quills standing up from her brow.
    for k, a in enumerate((-2.0, -1.75, -1.57, -1.39, -1.14)):
        Quill(c, 40 + 2.5 * (k - 2), 9, a, 6 + (2 if k == 2 else 0))

    common.Nameplate(c, "Quill Vortexa", [15, 13, 5], 0)
    c.Text(11, 25, "opponent 10 of 10", 8, 0)
    return c


def Finish():
    common.Finish(Draw(), "quill-vortexa", 20, "Quill Vortexa", 8,
                  ["The strongest of the ten: a sorceress in an ink vortex."])


if __name__ == "__main__":
    Finish()
