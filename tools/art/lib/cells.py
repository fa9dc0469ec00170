"""Cells of a text screen (glyph byte, foreground 0-15, background 0-7), the
glyphs the pictures may use, the VGA colours, and the checks every picture
keeps (glyph set, free places, contrast).

Dev-time helper only: the game's build never runs it."""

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

# VGA colours, for luma ordering and nearest-colour choices.
RGB = [(0, 0, 0), (0, 0, 0xAA), (0, 0xAA, 0), (0, 0xAA, 0xAA), (0xAA, 0, 0), (0xAA, 0, 0xAA),
       (0xAA, 0x55, 0), (0xAA, 0xAA, 0xAA), (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF),
       (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF), (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF),
       (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF)]
LUMA = [0.299 * r + 0.587 * g + 0.114 * b for r, g, b in RGB]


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


def CheckPrompt(screen, name, col=30, row=25):
    """The continue prompt's 25 cells: blank on black."""
    return CheckBlank(screen, name, col, row, 25, 0, "continue prompt")


def Contrast(screen, name, area):
    """Text glyphs whose luma is too close to their background."""
    problems = []
    c0, r0, c1, r1 = area
    for r in range(r0, r1 + 1):
        for col in range(c0, c1 + 1):
            g, fg, bg = screen.Get(col, r)
            if 33 <= g < 127 and g != 0xFA and abs(LUMA[fg] - LUMA[bg]) < 70:
                problems.append("%s: low contrast %r %d/%d at %d,%d" % (name, chr(g), fg, bg, col, r))
    return problems
