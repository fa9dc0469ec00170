"""Shaders for the canvas: functions of (x, y) that pick a ramp colour, so
that Rect, Ellipse and Poly fill a shape as a lit body (light from the upper
left, in front)."""

import math

from canvas import Pick, PickD

LIGHT = (-0.55, -0.65, 0.52)  # from the upper left, in front


def _norm(v):
    n = math.sqrt(sum(a * a for a in v)) or 1.0
    return tuple(a / n for a in v)

def Lambert(nx, ny, nz, light=LIGHT):
    lx, ly, lz = _norm(light)
    return max(0.0, nx * lx + ny * ly + nz * lz)


def CylinderShade(cx, rx, ramp, light=LIGHT, ambient=0.06, gain=0.78):
    """A vertical cylinder around x = cx."""
    def f(x, y):
        dx = max(-1.0, min(1.0, (x - cx) / rx))
        nz = math.sqrt(max(0.0, 1.0 - dx * dx))
        return PickD(ramp, Lit(Lambert(dx, -0.15, nz, light), ambient, gain), x, y)
    return f


def Bumped(nx, ny, nz, x, y, bumps, light=LIGHT):
    """The Lambert term at (x, y) of a surface with normal (nx, ny, nz), tilted
    by bumps (x, y, r, h) that dent (h < 0) or raise it."""
    for bx, by, r, h in bumps:
        d2 = ((x - bx) ** 2 + (y - by) ** 2) / (r * r)
        if d2 < 1.0:
            k = h * math.exp(-2.5 * d2) * 2.0
            nx += k * (x - bx) / r
            ny += k * (y - by) / r
    n = math.sqrt(nx * nx + ny * ny + nz * nz)
    return Lambert(nx / n, ny / n, nz / n, light)


def Lit(lam, ambient=0.06, gain=0.78, specular=0.3, power=14):
    """Ramp position for a Lambert term: diffuse plus a small highlight."""
    return ambient + gain * lam + specular * (lam ** power)


def Shaded(ramp, cx, cy, rx, ry, bumps=(), ambient=0.06, gain=0.8):
    """Ellipsoid shading with optional bumps (x, y, r, h)."""
    def f(x, y):
        dx, dy = (x - cx) / rx, (y - cy) / ry
        nz = math.sqrt(max(0.02, 1.0 - dx * dx - dy * dy))
        nx, ny = dx, dy
        return PickD(ramp, Lit(Bumped(nx, ny, nz, x, y, bumps), ambient, gain), x, y)
    return f


def Flat(ramp, t):
    return Pick(ramp, t)
