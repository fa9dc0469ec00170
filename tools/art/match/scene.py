"""Backdrops and small helpers shared by the portraits."""

import math

import pixels
from pixels import Mix, Pick


def Bands(c, ramp, rows, start=0):
    """A backdrop shaded row by row (one value per cell row)."""
    for row in range(start, start + rows):
        v = Pick(ramp, (row - start) / float(rows))
        for x in range(80):
            c.px[2 * row][x] = c.px[2 * row + 1][x] = v


def Under(c, col, row):
    """Background colour of a cell's top pixel, for text drawn over it."""
    v = c.px[2 * row - 2][col - 1]
    if isinstance(v, Mix):
        return v.bg
    return v if v < 8 else 0


def Stars(c, spots, fg=9):
    for col, row in spots:
        c.Cell(col, row, "\u00b7", fg, Under(c, col, row))


def Shaded(ramp, cx, cy, rx, ry, bumps=(), ambient=0.06, gain=0.8):
    """Ellipsoid shading with optional bumps (x, y, r, h)."""
    def f(x, y):
        dx, dy = (x - cx) / rx, (y - cy) / ry
        nz = math.sqrt(max(0.02, 1.0 - dx * dx - dy * dy))
        nx, ny = dx, dy
        for bx, by, r, h in bumps:
            d2 = ((x - bx) ** 2 + (y - by) ** 2) / (r * r)
            if d2 < 1.0:
                k = h * math.exp(-2.5 * d2) * 2.0
                nx += k * (x - bx) / r
                ny += k * (y - by) / r
        n = math.sqrt(nx * nx + ny * ny + nz * nz)
        return pixels.PickD(ramp, pixels.Lit(pixels.Lambert(nx / n, ny / n, nz / n), ambient, gain), x, y)
    return f


def Flat(ramp, t):
    return Pick(ramp, t)
