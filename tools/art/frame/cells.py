"""Cells of an 80x25 text screen, the .pic/.drw source files, .BIN export and
ansilove previews, for drawing the frame pictures (title, menu, credits, closing, kazoo).

Copied from tools/art/match/textart.py so the frame's scripts stand alone.
Dev-time helper only: the game's build never runs it."""

import os
import subprocess

# The twelve block glyphs the pictures may use besides printable ASCII.
BLOCKS = {
    0xB0: "\u2591", 0xB1: "\u2592", 0xB2: "\u2593", 0xC4: "\u2500",
    0xDB: "\u2588", 0xDC: "\u2584", 0xDD: "\u258c", 0xDE: "\u2590",
    0xDF: "\u2580", 0xFA: "\u00b7", 0xFE: "\u25a0", 0xFF: "\u00a0",
}
BYTE_OF = {v: k for k, v in BLOCKS.items()}
for _b in range(32, 127):
    BYTE_OF[chr(_b)] = _b

SHADE = {1: 0xB0, 2: 0xB1, 3: 0xB2}
FULL, LOWER, UPPER, LEFT, RIGHT = 0xDB, 0xDC, 0xDF, 0xDD, 0xDE

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets"))


def GlyphChar(byte):
    if 32 <= byte < 127:
        return chr(byte)
    return BLOCKS[byte]


class Screen:
    """A grid of cells (glyph byte, fg 0-15, bg 0-7)."""

    def __init__(self, width=80, height=25):
        self.width, self.height = width, height
        self.cells = [[(32, 7, 0) for _ in range(width)] for _ in range(height)]

    def Put(self, col, row, glyph, fg, bg):
        """col/row 1-based as the game counts them."""
        if 1 <= col <= self.width and 1 <= row <= self.height:
            if isinstance(glyph, str):
                glyph = BYTE_OF[glyph]
            self.cells[row - 1][col - 1] = (glyph, fg, bg)

    def Get(self, col, row):
        return self.cells[row - 1][col - 1]

    def Text(self, col, row, text, fg, bg):
        for i, ch in enumerate(text):
            self.Put(col + i, row, ch, fg, bg)

    def Canonical(self):
        """Blank cells keep fg 7; half blocks with fg == bg become blanks or full blocks."""
        for r in range(self.height):
            for c in range(self.width):
                g, fg, bg = self.cells[r][c]
                if g in (LOWER, UPPER, LEFT, RIGHT, 0xB0, 0xB1, 0xB2, FULL) and fg == bg:
                    g = 32
                if g == FULL and fg < 8:
                    g, bg = 32, fg
                if g == 32:
                    fg = 7
                self.cells[r][c] = (g, fg, bg)

    def Overlay(self, other, dx, dy, clipLo=1, clipHi=80):
        for r in range(other.height):
            for c in range(other.width):
                sc, sr = c + 1 + dx, r + 1 + dy
                if clipLo <= sc <= clipHi and 1 <= sr <= self.height and 1 <= sc <= self.width:
                    self.cells[sr - 1][sc - 1] = other.cells[r][c]

    def Bin(self):
        out = bytearray()
        for row in self.cells:
            for g, fg, bg in row:
                out += bytes((g, fg + 16 * bg))
        return bytes(out)

    def Layers(self):
        glyphs = ["|" + "".join(GlyphChar(g) for g, _, _ in row) + "|" for row in self.cells]
        fgs = ["|" + "".join("%X" % fg for _, fg, _ in row) + "|" for row in self.cells]
        bgs = ["|" + "".join("%d" % bg for _, _, bg in row) + "|" for row in self.cells]
        return "[glyphs]\n" + "\n".join(glyphs) + "\n[fg]\n" + "\n".join(fgs) + \
            "\n[bg]\n" + "\n".join(bgs) + "\n"


def Check(screen, name):
    """Glyph and attribute rules every picture keeps."""
    problems = []
    for r in range(screen.height):
        for c in range(screen.width):
            g, fg, bg = screen.cells[r][c]
            if not (32 <= g < 127 or g in BLOCKS):
                problems.append("%s: glyph %02X at %d,%d" % (name, g, c + 1, r + 1))
            if not (0 <= fg < 16 and 0 <= bg < 8):
                problems.append("%s: attr %d/%d at %d,%d" % (name, fg, bg, c + 1, r + 1))
            if g not in (32, 0xFF) and fg == bg:
                problems.append("%s: invisible glyph at %d,%d" % (name, c + 1, r + 1))
    return problems


def CheckBlank(screen, name, col, row, count, bg, what):
    problems = []
    for c in range(col, col + count):
        g, _, b = screen.Get(c, row)
        if g != 32 or b != bg:
            problems.append("%s: %s needs blank bg %d at %d,%d" % (name, what, bg, c, row))
    return problems


def WriteSource(path, header, screen, comments=()):
    with open(path, "w", encoding="utf-8") as f:
        for line in comments:
            f.write("# " + line + "\n" if line else "#\n")
        f.write("\n".join(header) + "\n")
        f.write(screen.Layers())


def ReadSource(path):
    """Parses a .pic or .drw and applies its overlays; returns (Screen, title)."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    layers, current, overlays, title = {}, None, [], ""
    for line in lines:
        if current is None and (line.startswith("#") or not line.strip()):
            continue
        if line in ("[glyphs]", "[fg]", "[bg]"):
            current = line[1:-1]
            layers[current] = []
        elif current is not None and line.startswith("|"):
            assert line.endswith("|") and len(line) >= 2, path + ": bad row " + line
            layers[current].append(line[1:-1])
        elif line.startswith("overlay "):
            parts = line.split()
            dx, dy = (int(v) for v in parts[3].split(","))
            lo, hi = 1, 80
            if len(parts) > 4:
                lo, hi = (int(v) for v in parts[5].split("-"))
            overlays.append((parts[1], dx, dy, lo, hi))
        elif line.startswith("title "):
            title = line[6:]
        elif line.startswith("#") or not line.strip():
            current = None
        elif line.startswith("picture ") or line.startswith("drawing "):
            pass
        else:
            raise ValueError(path + ": unexpected line " + line)
    rows = layers["glyphs"]
    screen = Screen(len(rows[0]), len(rows))
    for r in range(screen.height):
        for c in range(screen.width):
            screen.cells[r][c] = (BYTE_OF[rows[r][c]], int(layers["fg"][r][c], 16),
                                  int(layers["bg"][r][c]))
    for rel, dx, dy, lo, hi in overlays:
        drawing, _ = ReadSource(os.path.join(ASSETS, rel))
        screen.Overlay(drawing, dx, dy, lo, hi)
    return screen, title


def RenderPng(screen, pngPath):
    assert screen.width == 80
    binPath = os.path.splitext(pngPath)[0] + ".bin"
    with open(binPath, "wb") as f:
        f.write(screen.Bin())
    subprocess.run(["ansilove", "-q", "-c", "80", "-o", pngPath, binPath], check=True)
