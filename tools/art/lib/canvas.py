"""The pixel canvas and the pixel-to-cell converter: an 80x50 canvas of half-block pixels in the 16 text colours, with shade
mixes, drawing primitives and the conversion to cells.

A pixel is a colour 0-15 or a Mix (a ░▒▓ shade of one colour over a dark
one). Two stacked pixels become one cell: ▀/▄ with the brighter pixel as the
foreground (backgrounds are 0-7 only), █ or a blank when they are equal, a
shade glyph when both carry the same mix.

A cell whose two pixels are both bright (8-15) cannot be shown: one colour
would be lost. Every such cell is an error that stops the generation unless it
is resolved: a cell drawn over it (Canvas.Cell), or a hand finish that gives it
its own glyph or foreground."""

import math
import os

import cells
import sources

from cells import LUMA, RGB  # noqa: F401  (LUMA is also read through this module)


class Mix:
    """level 1-3: ░▒▓ of colour fg over background bg (0-7)."""
    __slots__ = ("fg", "bg", "level")

    def __init__(self, fg, bg, level):
        if bg > 7:  # put the bright one in front
            fg, bg, level = bg, fg, 4 - level
        assert bg <= 7
        self.fg, self.bg, self.level = fg, bg, level

    def Solid(self):
        return self.fg if self.level >= 2 else self.bg

    def __eq__(self, other):
        return isinstance(other, Mix) and (self.fg, self.bg, self.level) == \
            (other.fg, other.bg, other.level)

    def __hash__(self):
        return hash((self.fg, self.bg, self.level))


def Ramp(*steps):
    """A list of pixel values from dark to light; 'a>b' strings make mixes:
    '8/7:1' is ░ of 8 over 7."""
    out = []
    for s in steps:
        if isinstance(s, str):
            pair, lvl = s.split(":")
            a, b = (int(v) for v in pair.split("/"))
            out.append(Mix(a, b, int(lvl)))
        else:
            out.append(s)
    return out


def Pick(ramp, t):
    t = max(0.0, min(0.999, t))
    return ramp[int(t * len(ramp))]


B2 = [[0, 2], [3, 1]]


def PickD(ramp, t, x, y, amount=0.0):
    """Pick with a 2x2 ordered dither, so steps between ramp colours blend."""
    return Pick(ramp, t + (B2[y % 2][x % 2] / 3.0 - 0.5) * amount / len(ramp))




class Canvas:
    W, H = 80, 50

    def __init__(self, fill=0):
        self.px = [[fill] * self.W for _ in range(self.H)]
        self.cells = {}  # (col, row) 1-based -> (glyph, fg, bg) drawn over the pixels

    # --- pixels -----------------------------------------------------------
    def Set(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.W and 0 <= y < self.H and c is not None:
            self.px[y][x] = c

    def Get(self, x, y):
        if 0 <= x < self.W and 0 <= y < self.H:
            return self.px[y][x]
        return None

    def _paint(self, x, y, c):
        if callable(c):
            c = c(x, y)
        if c is not None:
            self.px[y][x] = c

    def Rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.H, y1 + 1)):
            for x in range(max(0, x0), min(self.W, x1 + 1)):
                self._paint(x, y, c)

    def Ellipse(self, cx, cy, rx, ry, c):
        for y in range(max(0, int(cy - ry - 1)), min(self.H, int(cy + ry + 2))):
            for x in range(max(0, int(cx - rx - 1)), min(self.W, int(cx + rx + 2))):
                dx, dy = (x - cx) / rx, (y - cy) / ry
                if dx * dx + dy * dy <= 1.0:
                    self._paint(x, y, c)

    def Poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.H, int(max(ys)) + 1)):
            yc = y + 0.0
            xs = []
            n = len(pts)
            for i in range(n):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(0, int(math.ceil(a - 0.5))), min(self.W, int(math.floor(b - 0.5)) + 1)):
                    self._paint(x, y, c)

    def Line(self, x0, y0, x1, y1, c, width=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            if width <= 1:
                xi, yi = int(round(x)), int(round(y))
                if 0 <= xi < self.W and 0 <= yi < self.H:
                    self._paint(xi, yi, c)
            else:
                r = width / 2.0
                for yy in range(int(y - r), int(y + r) + 1):
                    for xx in range(int(x - r), int(x + r) + 1):
                        if (xx - x) ** 2 + (yy - y) ** 2 <= r * r and 0 <= xx < self.W and 0 <= yy < self.H:
                            self._paint(xx, yy, c)

    def Where(self, pred, c):
        for y in range(self.H):
            for x in range(self.W):
                if pred(x, y, self.px[y][x]):
                    self._paint(x, y, c)

    def Veil(self, cx, cy, rx, ry, fg, level, dither=0.0):
        """A soft shade of fg over whatever lies beneath (steam, smoke, glow),
        whole cells at a time; level fades out towards the rim."""
        for row in range(25):
            for x in range(self.W):
                y = 2 * row + 0.5
                d = math.sqrt(((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2)
                d += Dither(x, row, dither)
                if d > 1.0:
                    continue
                lvl = max(1, min(3, int(round(level * (1.2 - d)))))
                under = self.px[2 * row][x]
                base = under.bg if isinstance(under, Mix) else under
                if base > 7:
                    continue
                self.px[2 * row][x] = self.px[2 * row + 1][x] = Mix(fg, base, lvl)

    def Glint(self, col, row, colour):
        """A whole cell of one colour (a highlight that cannot share its cell)."""
        self.Set(col - 1, 2 * row - 2, colour)
        self.Set(col - 1, 2 * row - 1, colour)

    def Replace(self, old, new, box=None):
        x0, y0, x1, y1 = box or (0, 0, self.W - 1, self.H - 1)
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if self.px[y][x] == old:
                    self.px[y][x] = new

    # --- cells drawn over the pixels --------------------------------------
    def Cell(self, col, row, glyph, fg, bg):
        if isinstance(glyph, str):
            glyph = cells.BYTE_OF[glyph]
        self.cells[(col, row)] = (glyph, fg, bg)

    def Text(self, col, row, text, fg, bg):
        for i, ch in enumerate(text):
            self.Cell(col + i, row, ch, fg, bg)

    def Uncell(self, col, row):
        self.cells.pop((col, row), None)

    # --- conversion -------------------------------------------------------
    def ToScreen(self, name="picture", finish=None):
        """The cells of the canvas. name is the drawing's or picture's name in
        reports; finish is the hand finish
        laid over it, relative to the assets folder: "pictures/11.finish".
        A drawing's finish is found by its name."""
        s = cells.Screen(80, 25)
        conflicts = []
        for row in range(25):
            for col in range(80):
                t, b = self.px[2 * row][col], self.px[2 * row + 1][col]
                cell = CellOf(t, b)
                if cell is None:
                    conflicts.append((col + 1, row + 1, t, b))
                    cell = CellOf(t, Darken(b))
                s.cells[row][col] = cell
        for (col, row), cell in self.cells.items():
            s.Put(col, row, *cell)
        s.Canonical()
        CheckTwoBright(name, conflicts, set(self.cells) | FinishedCells(name, finish))
        return s


class TwoBrightError(Exception):
    """Cells that would need two bright colours, none of them resolved."""


def CheckTwoBright(name, conflicts, resolved):
    """Raises TwoBrightError naming every cell that needs two bright colours
    and is not resolved by a cell drawn over it or the hand finish."""
    errors = [(c, r, t, b) for c, r, t, b in conflicts if (c, r) not in resolved]
    if errors:
        raise TwoBrightError("\n".join(
            "%s: column %d, row %d needs two bright colours (top %s, bottom %s); draw it "
            "with one, draw a cell over it or finish it by hand" % (name, c, r, _s(t), _s(b))
            for c, r, t, b in errors))


def FinishedCells(name, finish):
    """Cells to which a hand finish gives its own glyph or foreground."""
    path = sources.Find(finish or "drawings/%s.finish" % name)
    if not os.path.exists(path):
        return set()
    layers = sources.FinishLayers(path)
    return {(c + 1, r + 1) for r, (glyphs, fgs) in enumerate(zip(layers["glyphs"], layers["fg"]))
            for c, (g, f) in enumerate(zip(glyphs, fgs)) if g != sources.KEEP or f != sources.KEEP}


def _s(v):
    return "m%d.%d.%d" % (v.fg, v.bg, v.level) if isinstance(v, Mix) else str(v)


def Darken(c):
    """Nearest background colour (0-7) to a pixel value."""
    if isinstance(c, Mix):
        return c.bg
    if c < 8:
        return c
    r, g, b = RGB[c]
    return min(range(8), key=lambda k: (RGB[k][0] - r) ** 2 + (RGB[k][1] - g) ** 2 + (RGB[k][2] - b) ** 2)


# A bright colour's own dark, the tone a pixel steps back to.
STEP_BACK = {8: 0, 15: 7, 12: 4, 14: 6, 10: 2, 9: 1, 11: 3, 13: 5}


def StepBackDimmer(c):
    """A drawing's choice where two bright pixels share a cell: the dimmer one
    steps back to its own dark (rock under a leaf goes black, an outline).
    Drawn on the canvas, so the converter sees no such cell."""
    for row in range(25):
        for x in range(80):
            t, b = c.px[2 * row][x], c.px[2 * row + 1][x]
            if CellOf(t, b) is not None:
                continue
            if LUMA[t] >= LUMA[b]:
                c.px[2 * row + 1][x] = STEP_BACK[b]
            else:
                c.px[2 * row][x] = STEP_BACK[t]


def CellOf(t, b):
    if isinstance(t, Mix) and isinstance(b, Mix):
        if (t.fg, t.bg) == (b.fg, b.bg):
            lvl = (t.level + b.level + 1) // 2 if t.level != b.level else t.level
            return (cells.SHADE[lvl], t.fg, t.bg)
    if isinstance(t, Mix):
        t = t.Solid()
    if isinstance(b, Mix):
        b = b.Solid()
    if t == b:
        return (32, 7, t) if t < 8 else (cells.FULL, t, 0)
    if t >= 8 and b >= 8:
        return None
    if t >= 8:
        return (cells.UPPER, t, b)
    if b >= 8:
        return (cells.LOWER, b, t)
    if LUMA[t] >= LUMA[b]:
        return (cells.UPPER, t, b)
    return (cells.LOWER, b, t)

BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def Dither(x, row, amount):
    """Ordered-dither offset for cell (x, row), +-amount/2."""
    return (BAYER[row % 4][x % 4] / 15.0 - 0.5) * amount


def Under(c, col, row):
    """Background colour under a cell (its top pixel), for text or a dot drawn over it."""
    v = c.px[2 * row - 2][col - 1]
    if isinstance(v, Mix):
        return v.bg
    return v if v < 8 else 0
